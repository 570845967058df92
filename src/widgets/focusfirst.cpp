// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/focusfirst.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

class FocusFirst : public QObject
{
public:
    explicit FocusFirst(QLineEdit* box) : QObject(box), m_box(box)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_forwarding || event->type() != QEvent::FocusIn ||
            !selectsOnFocus(*static_cast<QFocusEvent*>(event)))
            return QObject::eventFilter(watched, event);
        // Qt tells of the focus once the box has handled this event. The box takes it as
        // focus given by the program, which selects nothing, and selects its text after.
        // A second focus event of its own would not do: Orca takes the first of two for a
        // duplicate and skips it, and the second comes after the selection again.
        {
            const QScopedValueRollback forwarding(m_forwarding, true);
            QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
            QCoreApplication::sendEvent(m_box, &plain);
        }
        QTimer::singleShot(0, this, [this] {
            if (m_box->hasFocus() && !m_box->hasSelectedText())
                m_box->selectAll();
        });
        return true;
    }

private:
    // The reasons for which QLineEdit selects its text as it takes the focus.
    static bool selectsOnFocus(const QFocusEvent& event)
    {
        return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason ||
               event.reason() == Qt::ShortcutFocusReason;
    }

    QLineEdit* m_box;
    bool m_forwarding = false;
};

} // namespace

void tellFocusBeforeSelection(QLineEdit* box)
{
    new FocusFirst(box);
}
