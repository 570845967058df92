// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/modaldialog.h"

#include "widgets/focusback.h"

#include <QCloseEvent>
#include <QList>
#include <QWidget>
#include <utility>

namespace {

constexpr const char* watchName = "drillmate_dialog_owner_watch";

// Watches a window while dialogs of it are open. Qt would delete a window closed from inside a
// dialog's event loop (File > Exit reached through the accessibility interface) in that same
// loop, under the dialog and the handler that opened it; here the close ends the dialogs and is
// held back until the last has returned, to take effect where the first was opened.
class DialogOwnerWatch final : public QObject
{
public:
    explicit DialogOwnerWatch(QWidget* owner) : QObject(owner), m_owner(owner)
    {
        setObjectName(QLatin1String(watchName));
        owner->installEventFilter(this);
    }

    // By type, not by findChild(): the class has no meta-object of its own to cast with.
    static DialogOwnerWatch* of(const QWidget* owner)
    {
        for (QObject* child : owner->children()) {
            if (auto* watch = dynamic_cast<DialogOwnerWatch*>(child))
                return watch;
        }
        return nullptr;
    }

    void opened(QDialog* dialog) { m_open.append(dialog); }

    void returned(QDialog* dialog)
    {
        m_open.removeAll(dialog);
        m_open.removeAll(nullptr);
        if (m_open.isEmpty() && std::exchange(m_closeHeld, false))
            m_owner->close();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_owner || event->type() != QEvent::Close || m_open.isEmpty())
            return false;
        event->ignore();
        m_closeHeld = true;
        const QList<QPointer<QDialog>> open = m_open;
        for (const QPointer<QDialog>& dialog : open) {
            if (dialog)
                dialog->reject();
        }
        return true;
    }

private:
    QWidget* m_owner;
    QList<QPointer<QDialog>> m_open;
    bool m_closeHeld = false;
};

// The dialogs running in runModal(), the innermost last, and whether the program is ending.
struct ModalDialogs
{
    QList<QPointer<QDialog>> open;
    bool ended = false;
};

ModalDialogs& modalDialogs()
{
    static ModalDialogs dialogs;
    return dialogs;
}

// Runs the dialog's own event loop, known to endModalDialogs() meanwhile.
int execKnown(QDialog* dialog)
{
    ModalDialogs& dialogs = modalDialogs();
    const QPointer<QDialog> guard = dialog;
    dialogs.open.append(guard);
    const int result = dialog->exec();
    dialogs.open.removeAll(guard);
    dialogs.open.removeAll(nullptr);
    return dialogs.ended ? int(QDialog::Rejected) : result;
}

} // namespace

int runModal(QWidget* owner, QDialog* dialog)
{
    if (modalDialogs().ended)
        return QDialog::Rejected;
    if (!owner)
        return execKnown(dialog);
    owner = owner->window();
    if (!owner->isVisible())
        return QDialog::Rejected;
    DialogOwnerWatch* found = DialogOwnerWatch::of(owner);
    const QPointer<DialogOwnerWatch> watch = found ? found : new DialogOwnerWatch(owner);
    const QPointer<QDialog> guard = dialog;
    const QPointer<QWidget> window = owner;
    watch->opened(dialog);
    const int result = execKnown(dialog);
    if (watch)
        watch->returned(guard);
    if (window && window->isVisible())
        tellFocusWhenActiveAgain(window);
    return guard ? result : QDialog::Rejected;
}

void endModalDialogs()
{
    ModalDialogs& dialogs = modalDialogs();
    dialogs.ended = true;
    // The innermost first: each returns to the one that opened it.
    const QList<QPointer<QDialog>> open = dialogs.open;
    for (auto dialog = open.crbegin(); dialog != open.crend(); ++dialog) {
        if (*dialog)
            (*dialog)->reject();
    }
}
