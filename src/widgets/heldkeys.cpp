// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/heldkeys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QString>
#include <QWidget>

namespace {

// The widget that a key pressed now goes to, as Qt picks it for a key from the keyboard.
QWidget* keyboardOwner()
{
    if (QWidget* grabber = QWidget::keyboardGrabber())
        return grabber;
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

// Whether `window` is the modal box or one of the windows it opened.
bool within(const QWidget* modal, const QWidget* window)
{
    for (const QWidget* at = window; at;
         at = at->parentWidget() ? at->parentWidget()->window() : nullptr) {
        if (at == modal)
            return true;
    }
    return false;
}

bool outOfReach(const QWidget* widget)
{
    if (!widget->isVisible())
        return true;
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && !QApplication::activePopupWidget() && !within(modal, widget->window());
}

class HeldKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The bridge hands a held key on as an event of the program's own, not as one from
        // the keyboard. Only the first widget a key reaches is looked at: a shown widget's
        // parents are shown too, and a key turned away here goes no further.
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
            event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (!outOfReach(widget))
            return false;
        QWidget* owner = keyboardOwner();
        if (!owner || owner == widget)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QKeyEvent moved(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                        key->nativeVirtualKey(), key->nativeModifiers(), key->text(),
                        key->isAutoRepeat(), key->count());
        QCoreApplication::sendEvent(owner, &moved);
        return true;
    }
};

} // namespace

void sendHeldKeysToTheKeyboard()
{
    QCoreApplication* application = QCoreApplication::instance();
    const auto name = QStringLiteral("drillmateHeldKeys");
    if (application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* watch = new HeldKeys(application);
    watch->setObjectName(name);
    application->installEventFilter(watch);
}
