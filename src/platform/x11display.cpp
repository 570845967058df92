// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/x11display.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

// xcb replies are allocated with malloc and left to the caller, so they are released with
// std::free.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

} // namespace

std::optional<X11Display> X11Display::current()
{
    // qGuiApp is null before the application exists, and the X11 interface is null on other
    // platforms such as Wayland.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return std::nullopt;
    return X11Display{x11->connection()};
}

xcb_atom_t X11Display::atom(const char* name) const
{
    // Atoms live as long as the server; one round trip each for the whole run.
    static std::map<std::string, xcb_atom_t> known;
    // Shared by every X11Display; XCB_ATOM_NONE is not kept, so that name is asked again.
    if (const auto found = known.find(name); found != known.end())
        return found->second;
    // only_if_exists is 0, so the server makes the atom when it has none.
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    if (value != XCB_ATOM_NONE)
        known.emplace(name, value);
    return value;
}

std::vector<std::uint32_t> X11Display::values32(xcb_window_t window, xcb_atom_t property,
                                                xcb_atom_t type) const
{
    // Reads at most 1024 values from the start, so a longer property comes back cut short; the
    // property is not deleted.
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return {};
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 12 bytes are three values.
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t X11Display::rootOf(xcb_window_t window) const
{
    const ReplyPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

bool X11Display::windowManagerSupports(xcb_window_t root, xcb_atom_t hint) const
{
    // A window manager that has gone leaves its list on the root window; its check window,
    // which names itself, goes with it.
    const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
    const std::vector<std::uint32_t> checkWindow = values32(root, check, XCB_ATOM_WINDOW);
    // The check window must name itself: root names 42 and 42 names 42 means a running manager; if
    // 42 names nothing, the list is stale.
    if (checkWindow.size() != 1 || values32(checkWindow[0], check, XCB_ATOM_WINDOW) != checkWindow)
        return false;
    const std::vector<std::uint32_t> supported =
        values32(root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM);
    return std::find(supported.begin(), supported.end(), hint) != supported.end();
}

xcb_window_t nativeWindow(QWidget* window)
{
    // winId(), unlike internalWinId(), makes the native window when the widget has none yet.
    return static_cast<xcb_window_t>(window->winId());
}
