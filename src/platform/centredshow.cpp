// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/centredshow.h"

#include "platform/windowplacement.h"
#include "platform/x11display.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QMargins>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

// How long a window manager that offers to tell its frame may take before the window is shown
// without it. A working one answers within a few milliseconds.
constexpr int answerTimeoutMs = 500;

void showAndActivate(QWidget* window)
{
    window->show();
    // Where no window manager hands out the focus, the menus' shortcuts would stay dead.
    window->activateWindow();
}

// Waits for the window manager's answer to one window's request, then places and shows it.
class FrameExtentsAnswer : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameExtentsAnswer(QWidget* window, X11Display display, xcb_window_t native)
        : QObject(window), m_window(window), m_display(display), m_native(native),
          m_extents(display.atom("_NET_FRAME_EXTENTS"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        QTimer::singleShot(answerTimeoutMs, this, &FrameExtentsAnswer::place);
    }

    ~FrameExtentsAnswer() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // Placed after the event has gone its way, not from inside the event handling.
        if (notify->window == m_native && notify->atom == m_extents)
            QMetaObject::invokeMethod(this, &FrameExtentsAnswer::place, Qt::QueuedConnection);
        return false;
    }

private:
    void place()
    {
        if (m_placed)
            return;
        m_placed = true;
        const std::vector<std::uint32_t> extents =
            m_display.values32(m_native, m_extents, XCB_ATOM_CARDINAL);
        if (extents.size() == 4) {
            // Left, right, top, bottom, in the screen's pixels; rounded up into the program's,
            // so that a frame at the screen's edge does not reach past it by a fraction.
            const qreal ratio = m_window->devicePixelRatioF();
            const auto scaled = [ratio](std::uint32_t pixels) {
                return static_cast<int>(std::ceil(pixels / ratio));
            };
            placeOnScreen(m_window, QMargins(scaled(extents[0]), scaled(extents[2]),
                                             scaled(extents[1]), scaled(extents[3])));
        } else {
            placeOnScreen(m_window);
        }
        showAndActivate(m_window);
        deleteLater();
    }

    QWidget* m_window;
    X11Display m_display;
    xcb_window_t m_native;
    xcb_atom_t m_extents;
    bool m_placed = false;
};

// Asks the window manager what frame it will draw around `window`; false when none offers to.
bool requestFrameExtents(QWidget* window)
{
    const std::optional<X11Display> display = X11Display::current();
    if (!display)
        return false;
    const xcb_atom_t request = display->atom("_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t native = nativeWindow(window);
    const xcb_window_t root = display->rootOf(native);
    if (request == XCB_ATOM_NONE || root == XCB_WINDOW_NONE ||
        !display->windowManagerSupports(root, request))
        return false;

    new FrameExtentsAnswer(window, *display, native);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = native;
    message.type = request;
    xcb_send_event(display->connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(display->connection);
    return true;
}

} // namespace

void showCentred(QWidget* window)
{
    // Its size, and whether it can be resized, go into the frame the window manager chooses.
    window->adjustSize();
    if (requestFrameExtents(window))
        return;
    placeOnScreen(window);
    showAndActivate(window);
}
