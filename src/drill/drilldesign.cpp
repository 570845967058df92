// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/drilldesign.h"

#include "model/wording.h"

#include <cstddef>

namespace {

constexpr TwipsBox plainSign{.left = 1920, .top = 1320, .width = 615, .height = 615};
constexpr std::array<FocusStop, 4> enterSecond{FocusStop::Answer, FocusStop::Enter,
                                               FocusStop::Again, FocusStop::Menu};

constexpr std::array<DrillDesign, 4> designs{{
    {
        .operation = Operation::Addition,
        .objectName = "frmAddition",
        .caption = TRANSLATABLE("DrillDesign", "Addition"),
        .sign = "+",
        .signBox = plainSign,
        .spokenSign = TRANSLATABLE("DrillDesign", "plus"),
        .operatorText = " + ",
        .reportCaption = TRANSLATABLE("DrillDesign", "&Results Report"),
        .subject = TRANSLATABLE("DrillDesign", "Subject: Addition"),
        .buttonWidth = 1335,
        .remainingPoints = 9.75,
        .faceLeft = 720,
        .comment = {.left = 240, .top = 3000, .width = 3855, .height = 1335},
        .congrats = {.left = 240, .top = 4560, .width = 4455, .height = 1335},
        .tabOrder = enterSecond,
    },
    {
        .operation = Operation::Subtraction,
        .objectName = "frmSubtraction",
        .caption = TRANSLATABLE("DrillDesign", "Subtraction"),
        .sign = "-",
        .signBox = plainSign,
        .spokenSign = TRANSLATABLE("DrillDesign", "minus"),
        .operatorText = " - ",
        .reportCaption = TRANSLATABLE("DrillDesign", "&Report"),
        .subject = TRANSLATABLE("DrillDesign", "Subject: Subtraction"),
        .buttonWidth = 1335,
        .remainingPoints = 8.25,
        .faceLeft = 720,
        .comment = {.left = 360, .top = 3000, .width = 3735, .height = 1335},
        .congrats = {.left = 120, .top = 4560, .width = 4455, .height = 1335},
        .tabOrder = enterSecond,
    },
    {
        .operation = Operation::Multiplication,
        .objectName = "frmMultiply",
        .caption = TRANSLATABLE("DrillDesign", "Multiplication"),
        .sign = "x",
        .signBox = plainSign,
        .spokenSign = TRANSLATABLE("DrillDesign", "times"),
        .operatorText = " X ",
        .reportCaption = TRANSLATABLE("DrillDesign", "&Results Report"),
        .subject = TRANSLATABLE("DrillDesign", "Subject: Multiplication"),
        .buttonWidth = 1215,
        .remainingPoints = 8.25,
        .faceLeft = 720,
        .comment = {.left = 360, .top = 3000, .width = 3735, .height = 1215},
        .congrats = {.left = 240, .top = 4440, .width = 4335, .height = 1455},
        .tabOrder = {FocusStop::Answer, FocusStop::Again, FocusStop::Menu, FocusStop::Enter},
    },
    {
        .operation = Operation::Division,
        .objectName = "frmDivision",
        .caption = TRANSLATABLE("DrillDesign", "Division"),
        .sign = "-",
        .signBox = {.left = 2280, .top = 1320, .width = 255, .height = 375},
        .spokenSign = TRANSLATABLE("DrillDesign", "divided by"),
        .operatorText = " / ",
        .reportCaption = TRANSLATABLE("DrillDesign", "&Results Report"),
        .subject = TRANSLATABLE("DrillDesign", "Subject: Division"),
        .buttonWidth = 1215,
        .remainingPoints = 8.25,
        .faceLeft = 840,
        .comment = {.left = 120, .top = 3000, .width = 3975, .height = 1215},
        .congrats = {.left = 120, .top = 4440, .width = 4575, .height = 1455},
        .tabOrder = enterSecond,
    },
}};

} // namespace

const DrillDesign& drillDesign(Operation operation)
{
    return designs[static_cast<std::size_t>(operation)];
}
