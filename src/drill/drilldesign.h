// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/operation.h"

// The texts that set the four drill windows apart; one design reads them. Where each window
// places its controls is in drilllayout.h.
struct DrillDesign
{
    Operation operation;
    const char* objectName;
    const char* caption;
    // The sign left of the bottom number, a text of the catalogue: each language shows the
    // sign its schools write. Division's "÷" is drawn as a dot above a dash above a dot.
    const char* sign;
    // The sign as a screen reader says it.
    const char* spokenSign;
    // The problem as a sentence: %1 is the top number and %2 the bottom number.
    const char* spokenProblem;
    // Between the two numbers in the comment on a wrong answer; also a text of the catalogue.
    const char* operatorText;
    const char* reportCaption;
    const char* subject;
};

const DrillDesign& drillDesign(Operation operation);

// The division sign as the English window draws it, from three labels; a translation that
// keeps it is drawn the same way, and any other sign stands in one label like the others'.
inline constexpr const char* dottedDivisionSign = "÷";

// The context of the table's texts in the translators' catalogues.
inline constexpr const char* drillDesignContext = "DrillDesign";
