// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

class QLineEdit;

// A text box reached by Tab, Shift+Tab or a shortcut selects its whole text as it takes the
// focus, and Qt tells a screen reader of that selection before it tells of the focus. Orca
// then moves to the box without a word and drops the focus event that follows as one it
// has, so the learner hears neither the box's name nor its text, or only the part of the
// text it reads as newly selected. Once this is called, such a box selects its text just
// after Qt has told of the focus, so that the screen reader hears of the focus first; the
// box looks as it did, its whole text selected.
void tellFocusBeforeSelection(QLineEdit* box);
