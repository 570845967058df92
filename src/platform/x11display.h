// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <cstdint>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

class QWidget;

// The X server the program's windows are on, through Qt's own connection to it. There is
// none on Wayland or the offscreen platform.
struct X11Display
{
    xcb_connection_t* connection = nullptr;

    static std::optional<X11Display> current();

    xcb_atom_t atom(const char* name) const;
    // A property's 32-bit values; empty where the window has none of that type.
    std::vector<std::uint32_t> values32(xcb_window_t window, xcb_atom_t property,
                                        xcb_atom_t type) const;
    xcb_window_t rootOf(xcb_window_t window) const;
    // Whether a window manager runs that says it supports `hint` (one of _NET_SUPPORTED).
    bool windowManagerSupports(xcb_window_t root, xcb_atom_t hint) const;
};

// The native window of a top-level widget, made now if it is not yet.
xcb_window_t nativeWindow(QWidget* window);
