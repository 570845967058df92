// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

// Qt's accessibility bridge holds each key back until the screen reader has looked at it, and
// then hands it to the widget that was to have it when it was pressed. A key pressed while the
// one before is still held goes where that one has not taken effect yet: the second of two
// quick Escapes to the menu that the first has closed by then, so that the menu bar keeps the
// keyboard and swallows the Tab that follows; a key pressed just after the Enter that opens a
// box to the window behind that box. Once this is called, a key that reaches a widget no
// longer shown, or a window behind a modal box, goes to the widget that has the keyboard now,
// as it would have without the bridge.
void sendHeldKeysToTheKeyboard();
