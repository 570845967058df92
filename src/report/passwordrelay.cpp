// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "report/passwordrelay.h"

#include "platform/passworddialog.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <memory>
#include <utility>

// Keeps references to the dialog and to the answers object, so both must outlive the relay; the
// owner is held weakly and reads as null once its window closes.
PasswordRelay::PasswordRelay(PasswordDialog& dialog, QObject& answers, QWidget* owner)
    : m_dialog(dialog), m_answers(answers), m_owner(owner)
{
}

// Runs on the printer's thread. It queues the ask onto the thread of `m_answers`, then sleeps on
// `m_answered` until an answer is given or the print is stopped. `shared_from_this` means the
// relay must already be owned by a shared pointer. The shared `Answer` lets a late answer land in
// live memory after this wait has returned.
std::optional<PrintLogin> PasswordRelay::askPassword(const QString& server, const QString& user,
                                                     int attempt)
{
    // Shared with the user-interface thread, which may answer after this wait was given up.
    struct Answer
    {
        bool given = false;
        std::optional<PrintLogin> login;
    };
    auto answer = std::make_shared<Answer>();
    QMetaObject::invokeMethod(
        &m_answers,
        [self = shared_from_this(), answer, server, user, attempt] {
            std::optional<PrintLogin> login;
            // Once stopped, no window is shown, but the answer is still marked as given, so the
            // ask always completes.
            if (!self->m_stopped) {
                // The busy pointer is the print's; the password window is the learner's.
                const bool busy = QGuiApplication::overrideCursor() != nullptr;
                if (busy)
                    QGuiApplication::restoreOverrideCursor();
                // `attempt > 1` marks every ask after the first one.
                login = self->m_dialog.askPassword(self->m_owner, server, user, attempt > 1);
                if (busy)
                    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
            }
            // The lock is taken only after the dialog closes, so the modal window never holds the
            // mutex that the waiting thread needs.
            const std::lock_guard lock(self->m_mutex);
            answer->login = std::move(login);
            answer->given = true;
            self->m_answered.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(m_mutex);
    m_answered.wait(lock, [&] { return answer->given || m_stopped; });
    // A stop wins over an answer that arrived at the same moment: the print ends without a login.
    if (m_stopped)
        return std::nullopt;
    return answer->login;
}

// The flag is set under the mutex. Without that, a waiter between its check and its sleep could
// miss the notify and block forever.
void PasswordRelay::stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_answered.notify_all();
}
