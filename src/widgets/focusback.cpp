// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/focusback.h"

#include <QAccessible>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace {

constexpr const char* watchName = "drillmateFocusBack";

class FocusBack : public QObject
{
public:
    explicit FocusBack(QWidget* window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(watchName));
        window->installEventFilter(this);
        if (window->isActiveWindow())
            tellSoon();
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
    if (window->findChild<QObject*>(QLatin1String(watchName), Qt::FindDirectChildrenOnly))
        return;
    new FocusBack(window);
}
