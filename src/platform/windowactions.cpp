// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/windowactions.h"

#include "platform/x11display.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
enum : std::uint32_t
{
    // Bits of the first value: which of the next two the window manager reads.
    hintsFunctions = 1u << 0,
    hintsDecorations = 1u << 1,

    // Bits of the second value, one for each action the frame may offer.
    functionResize = 1u << 1,
    functionMove = 1u << 2,
    functionMinimize = 1u << 3,
    functionMaximize = 1u << 4,
    functionClose = 1u << 5,

    decorationBorder = 1u << 1,
    decorationResizeHandle = 1u << 2,
    decorationTitle = 1u << 3,
    decorationMenu = 1u << 4,
    decorationMinimize = 1u << 5,
    decorationMaximize = 1u << 6,
};

// Border and title always stay; each allowed action adds its function and, where it has one, its
// button. Move and Close give functions 4|32 = 36 and decorations 2|8|16 = 26, so the hints are
// {3, 36, 26, 0, 0}.
std::array<std::uint32_t, 5> motifHints(WindowActions allowed)
{
    std::uint32_t functions = 0;
    std::uint32_t decorations = decorationBorder | decorationTitle;
    if (allowed & WindowAction::Move)
        functions |= functionMove;
    if (allowed & WindowAction::Resize) {
        functions |= functionResize;
        decorations |= decorationResizeHandle;
    }
    if (allowed & WindowAction::Minimize) {
        functions |= functionMinimize;
        decorations |= decorationMinimize;
    }
    if (allowed & WindowAction::Maximize) {
        functions |= functionMaximize;
        decorations |= decorationMaximize;
    }
    if (allowed & WindowAction::Close) {
        functions |= functionClose;
        decorations |= decorationMenu;
    }
    return {hintsFunctions | hintsDecorations, functions, decorations, 0, 0};
}

// Qt writes its own hints from the window flags whenever it makes the native window; these
// are written after them, before the window is mapped.
class MotifHintsKeeper : public QObject
{
public:
    // Parented to the window, so it is deleted with it; a window that already has its native
    // window gets the hints now, as no WinIdChange will come for it.
    MotifHintsKeeper(QWidget* window, WindowActions allowed)
        : QObject(window), m_window(window), m_hints(motifHints(allowed))
    {
        window->installEventFilter(this);
        if (window->internalWinId())
            write();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window &&
            (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show) &&
            m_window->internalWinId())
            write();
        // Returning false lets every event go on to the window.
        return false;
    }

private:
    // Does nothing off X11 or when the server gives no atom.
    void write() const
    {
        const std::optional<X11Display> display = X11Display::current();
        if (!display)
            return;
        const xcb_atom_t property = display->atom("_MOTIF_WM_HINTS");
        if (property == XCB_ATOM_NONE)
            return;
        // Five 32-bit values whose type is the hints atom itself, replacing any hints already
        // there.
        xcb_change_property(display->connection, XCB_PROP_MODE_REPLACE,
                            static_cast<xcb_window_t>(m_window->internalWinId()), property,
                            property, 32, static_cast<std::uint32_t>(m_hints.size()),
                            m_hints.data());
        // Flushed at once, so the server holds the hints before the window is mapped.
        xcb_flush(display->connection);
    }

    QWidget* m_window;
    std::array<std::uint32_t, 5> m_hints;
};

} // namespace

void offerOnly(QWidget* window, WindowActions allowed)
{
    // Owned by window, its Qt parent.
    new MotifHintsKeeper(window, allowed);
}
