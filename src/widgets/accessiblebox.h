// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

class QLineEdit;

// Qt 6.4 tells a screen reader that each character of a text box is a run of attributes of
// its own that ends where it starts (offset to offset). Orca joins the runs to split a line
// by language, and ends the line where the last run ends: one character short, so a box
// holding "50" is read as "5" when the focus lands on it, and one holding "3" not at all.
// Once this is called, the box's whole text is one run; all else is told as Qt tells it.
// To be called before the box is shown.
void tellTextAsOneRun(QLineEdit* box);
