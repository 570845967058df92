// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/focusback.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace {

constexpr const char* watchName = "drillmateFocusBack";
// Long after a window manager's own hand-over.
constexpr int askAfter = 250;

class FocusBack : public QObject
{
public:
    explicit FocusBack(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(watchName));
        window->installEventFilter(this);
    }

    // A box over the window has just returned.
    void boxReturned()
    {
        if (m_window->isActiveWindow()) {
            tellSoon();
            return;
        }
        // The window manager gives the keyboard back to the window the box stood over, but
        // now and then, on a loaded machine, to no window at all: the learner's keys then go
        // nowhere. Where no shown window has it a moment later, the window asks for it.
        QTimer::singleShot(askAfter, this, [this] {
            const QWidget* active = QApplication::activeWindow();
            if (m_window->isVisible() && (!active || !active->isVisible()) &&
                !QApplication::activeModalWidget())
                m_window->activateWindow();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowActivate)
            tellSoon();
        return false;
    }

private:
    // After the activation has been handled whole, so that the focus is told after what the
    // activation itself tells.
    void tellSoon()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QTimer::singleShot(0, this, [this] {
            if (m_window->isActiveWindow()) {
                if (QWidget* focus = m_window->focusWidget()) {
                    QAccessibleEvent told(focus, QAccessible::Focus);
                    QAccessible::updateAccessibility(&told);
                }
            }
            // Done: the next box gets a watch of its own.
            setObjectName(QString());
            deleteLater();
        });
    }

    QWidget* m_window;
    bool m_scheduled = false;
};

} // namespace

void tellFocusWhenActiveAgain(QWidget* window)
{
    window = window->window();
    auto* watch = dynamic_cast<FocusBack*>(
        window->findChild<QObject*>(QLatin1String(watchName), Qt::FindDirectChildrenOnly));
    if (!watch)
        watch = new FocusBack(window);
    watch->boxReturned();
}
