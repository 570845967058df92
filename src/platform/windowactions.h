// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QFlags>

class QWidget;

// What a window manager may let the learner do with a window through its frame.
enum class WindowAction
{
    Move = 0x1,
    Resize = 0x2,
    Minimize = 0x4,
    Maximize = 0x8,
    // The close box, and the window menu that holds Close.
    Close = 0x10,
};
Q_DECLARE_FLAGS(WindowActions, WindowAction)
Q_DECLARE_OPERATORS_FOR_FLAGS(WindowActions)

// Asks the window manager to offer only `allowed` on the top-level `window`, its title bar
// only their buttons. Qt has no flag for a window that cannot be moved, so on X11 this writes
// the window's Motif hints itself, each time its native window is made or shown. Elsewhere
// (Wayland) the compositor decides and nothing is asked.
void offerOnly(QWidget* window, WindowActions allowed);
