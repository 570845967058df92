// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/operation.h"
#include "model/twipsbox.h"

#include <array>

// The controls of a drill window that take the focus.
enum class FocusStop
{
    Answer,
    Enter,
    Again,
    Menu
};

// What sets the four drill windows apart; one design reads it.
struct DrillDesign
{
    Operation operation;
    const char* objectName;
    const char* caption;
    // The sign left of the bottom number; Division adds a dot above and below it.
    const char* sign;
    TwipsBox signBox;
    // The sign as a screen reader says it.
    const char* spokenSign;
    // Between the two numbers in the comment on a wrong answer.
    const char* operatorText;
    const char* reportCaption;
    const char* subject;
    int buttonWidth;
    double remainingPoints;
    int faceLeft;
    TwipsBox comment;
    TwipsBox congrats;
    std::array<FocusStop, 4> tabOrder;
};

const DrillDesign& drillDesign(Operation operation);

// The context of the table's texts in the translators' catalogues.
inline constexpr const char* drillDesignContext = "DrillDesign";
