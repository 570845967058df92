// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QDialog>
#include <QPointer>
#include <utility>

// Runs `dialog`, a child of `owner` made on the heap, modally and returns its result. The owner
// outlives the dialog by every path: a close of the owner meanwhile rejects the dialog and
// takes effect once the last of its dialogs has returned, so neither the dialog nor the handler
// waiting for it is left with a deleted window (Qt::WA_DeleteOnClose). An owner that is closed
// already gets no dialog: the result is then QDialog::Rejected, as it is when the dialog went
// away while it ran.
int runModal(QWidget* owner, QDialog* dialog);

// The program is ending (a signal, its last window closed): every dialog open in runModal()
// is rejected, and none opens any more, so that no box holds up the end. For good: nothing
// is shown once the program has begun to end.
void endModalDialogs();

// A modal dialog owned by its parent window and deleted with this handle, unless the parent
// took it along first.
template <typename Dialog> class OwnedDialog
{
public:
    template <typename... Arguments>
    explicit OwnedDialog(Arguments&&... arguments)
        : m_dialog(new Dialog(std::forward<Arguments>(arguments)...))
    {
    }
    ~OwnedDialog() { delete m_dialog.data(); }
    OwnedDialog(const OwnedDialog&) = delete;
    OwnedDialog& operator=(const OwnedDialog&) = delete;

    // Null once the dialog has gone with its owner.
    Dialog* operator->() const { return m_dialog.data(); }
    Dialog* get() const { return m_dialog.data(); }

    int exec()
    {
        return m_dialog ? runModal(m_dialog->parentWidget(), m_dialog) : QDialog::Rejected;
    }

private:
    QPointer<Dialog> m_dialog;
};
