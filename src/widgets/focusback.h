// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

class QWidget;

// A window that a modal box has just handed the keyboard back to tells a screen reader once
// more where its focus is, as soon as it is the active window again. Qt tells a focus only as
// it moves: where the window's focus widget had it before the box, the window's activation
// alone says where the learner is, and a screen reader busy with the box's own events as it
// closes can miss it; the learner then hears nothing. Told twice, a screen reader says it once.
// Where a moment after the box no shown window is active, the window asks to be.
void tellFocusWhenActiveAgain(QWidget* window);
