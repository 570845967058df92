// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

class QWidget;

// Shows a new top-level window centred on its screen by its frame, and activates it.
//
// A window's frame is the window manager's, known only once it has framed the window. On X11
// a window manager that offers it is asked beforehand what frame it will draw
// (_NET_REQUEST_FRAME_EXTENTS); the window is placed and shown when the answer comes, so it
// opens where it belongs, with no jump. Without one (no window manager, Wayland, the offscreen
// platform) the window is centred as it is and shown at once.
void showCentred(QWidget* window);
