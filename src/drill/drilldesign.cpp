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
        //: The addition sign left of the bottom number, as your pupils write it.
        .sign = TRANSLATABLE("DrillDesign", "+"),
        .signBox = plainSign,
        //: The addition sign as a screen reader says it: "7 plus 3".
        .spokenSign = TRANSLATABLE("DrillDesign", "plus"),
        //: The problem as a screen reader says it: %1 is the top number, %2 the bottom number.
        .spokenProblem = TRANSLATABLE("DrillDesign", "%1 plus %2"),
        //: The addition sign in "You entered 7 + 3 = 11"; keep a space on either side.
        .operatorText = TRANSLATABLE("DrillDesign", " + "),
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
        //: The subtraction sign left of the bottom number, as your pupils write it.
        .sign = TRANSLATABLE("DrillDesign", "-"),
        .signBox = plainSign,
        //: The subtraction sign as a screen reader says it: "7 minus 3".
        .spokenSign = TRANSLATABLE("DrillDesign", "minus"),
        //: The problem as a screen reader says it: %1 is the top number, %2 the bottom number.
        .spokenProblem = TRANSLATABLE("DrillDesign", "%1 minus %2"),
        //: The subtraction sign in "You entered 7 - 3 = 5"; keep a space on either side.
        .operatorText = TRANSLATABLE("DrillDesign", " - "),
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
        //: The multiplication sign left of the bottom number, as your pupils write it, such
        //: as × or ·.
        .sign = TRANSLATABLE("DrillDesign", "x"),
        .signBox = plainSign,
        //: The multiplication sign as a screen reader says it: "7 times 3".
        .spokenSign = TRANSLATABLE("DrillDesign", "times"),
        //: The problem as a screen reader says it: %1 is the top number, %2 the bottom number.
        .spokenProblem = TRANSLATABLE("DrillDesign", "%1 times %2"),
        //: The multiplication sign in "You entered 7 X 3 = 20", as your pupils write it, such
        //: as × or ·; keep a space on either side.
        .operatorText = TRANSLATABLE("DrillDesign", " X "),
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
        //: The division sign left of the bottom number, as your pupils write it. Keep ÷ to
        //: have it drawn as a dot above a dash above a dot, or write another, such as :.
        .sign = TRANSLATABLE("DrillDesign", "÷"),
        .signBox = plainSign,
        //: The division sign as a screen reader says it: "12 divided by 3".
        .spokenSign = TRANSLATABLE("DrillDesign", "divided by"),
        //: The problem as a screen reader says it: %1 is the top number, %2 the bottom number.
        .spokenProblem = TRANSLATABLE("DrillDesign", "%1 divided by %2"),
        //: The division sign in "You entered 12 / 3 = 5", as your pupils write it, such as
        //: : or ÷; keep a space on either side.
        .operatorText = TRANSLATABLE("DrillDesign", " / "),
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
