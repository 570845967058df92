// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/drilldesign.h"

#include "model/wording.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<DrillDesign, 4> designs{{
    {
        .operation = Operation::Addition,
        .objectName = "frmAddition",
        .caption = TRANSLATABLE("DrillDesign", "Addition"),
        //: The addition sign left of the bottom number, as your pupils write it.
        .sign = TRANSLATABLE("DrillDesign", "+"),
        //: The addition sign as a screen reader says it: "7 plus 3".
        .spokenSign = TRANSLATABLE("DrillDesign", "plus"),
        //: The problem as a screen reader says it: %1 is the top number, %2 the bottom number.
        .spokenProblem = TRANSLATABLE("DrillDesign", "%1 plus %2"),
        //: The addition sign in "You entered 7 + 3 = 11"; keep a space on either side.
        .operatorText = TRANSLATABLE("DrillDesign", " + "),
        .reportCaption = TRANSLATABLE("DrillDesign", "&Results Report"),
        .subject = TRANSLATABLE("DrillDesign", "Subject: Addition"),
    },
    {
        .operation = Operation::Subtraction,
        .objectName = "frmSubtraction",
        .caption = TRANSLATABLE("DrillDesign", "Subtraction"),
        //: The subtraction sign left of the bottom number, as your pupils write it; school
        //: books print the minus sign − (U+2212), longer than the keyboard's hyphen.
        .sign = TRANSLATABLE("DrillDesign", "-"),
        //: The subtraction sign as a screen reader says it: "7 minus 3".
        .spokenSign = TRANSLATABLE("DrillDesign", "minus"),
        //: The problem as a screen reader says it: %1 is the top number, %2 the bottom number.
        .spokenProblem = TRANSLATABLE("DrillDesign", "%1 minus %2"),
        //: The subtraction sign in "You entered 7 - 3 = 5", the minus sign − as in the window;
        //: keep a space on either side.
        .operatorText = TRANSLATABLE("DrillDesign", " - "),
        .reportCaption = TRANSLATABLE("DrillDesign", "&Report"),
        .subject = TRANSLATABLE("DrillDesign", "Subject: Subtraction"),
    },
    {
        .operation = Operation::Multiplication,
        .objectName = "frmMultiply",
        .caption = TRANSLATABLE("DrillDesign", "Multiplication"),
        //: The multiplication sign left of the bottom number, as your pupils write it, such
        //: as × or a dot; the middle dot · shows as a speck at this size, the bullet • as a dot.
        .sign = TRANSLATABLE("DrillDesign", "x"),
        //: The multiplication sign as a screen reader says it: "7 times 3".
        .spokenSign = TRANSLATABLE("DrillDesign", "times"),
        //: The problem as a screen reader says it: %1 is the top number, %2 the bottom number.
        .spokenProblem = TRANSLATABLE("DrillDesign", "%1 times %2"),
        //: The multiplication sign in "You entered 7 X 3 = 20", the same as in the window, such
        //: as × or •; keep a space on either side.
        .operatorText = TRANSLATABLE("DrillDesign", " X "),
        .reportCaption = TRANSLATABLE("DrillDesign", "&Results Report"),
        .subject = TRANSLATABLE("DrillDesign", "Subject: Multiplication"),
    },
    {
        .operation = Operation::Division,
        .objectName = "frmDivision",
        .caption = TRANSLATABLE("DrillDesign", "Division"),
        //: The division sign left of the bottom number, as your pupils write it. Keep ÷ to
        //: have it drawn as a dot above a dash above a dot, or write another, such as :.
        .sign = TRANSLATABLE("DrillDesign", "÷"),
        //: The division sign as a screen reader says it: "12 divided by 3".
        .spokenSign = TRANSLATABLE("DrillDesign", "divided by"),
        //: The problem as a screen reader says it: %1 is the top number, %2 the bottom number.
        .spokenProblem = TRANSLATABLE("DrillDesign", "%1 divided by %2"),
        //: The division sign in "You entered 12 / 3 = 5", as your pupils write it, such as
        //: : or ÷; keep a space on either side.
        .operatorText = TRANSLATABLE("DrillDesign", " / "),
        .reportCaption = TRANSLATABLE("DrillDesign", "&Results Report"),
        .subject = TRANSLATABLE("DrillDesign", "Subject: Division"),
    },
}};

} // namespace

const DrillDesign& drillDesign(Operation operation)
{
    return designs[static_cast<std::size_t>(operation)];
}
