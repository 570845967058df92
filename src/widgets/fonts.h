// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QFont>
#include <QString>

// The program's typeface, "MS Sans Serif", at the given size; where the system lacks it, a
// sans-serif face of similar width stands in so that texts keep to their boxes.
QFont programFont(qreal points, bool bold);

// Chinese and Japanese share most of their characters but draw many of them in shapes of
// their own. Shows the characters that the Latin faces lack in the shapes of `language`
// ("zh_CN", "ja"; any other keeps the system's choice), in the program's font and in the
// application's, which the message boxes and the printed page use (where there is a
// window system). A later call replaces what an earlier one chose, for the sizes not drawn
// yet: Qt keeps the fallbacks of a face at a size once it has drawn with it, so the program
// calls this before it shows a window.
void writeCharactersAs(const QString& language);
