// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "platform/reportprinter.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

class PasswordDialog;

// What the printer's thread asks of the program during one print: a password is asked on the
// user-interface thread, in the password window over the window that printed, while the
// printer's thread waits for the answer; stop() ends the wait and the print. Held by a shared
// pointer: an ask still queued when the print ended keeps it alive.
class PasswordRelay final : public PrintCaller, public std::enable_shared_from_this<PasswordRelay>
{
public:
    // `answers` lives on the user-interface thread and outlives every print.
    PasswordRelay(PasswordDialog& dialog, QObject& answers, QWidget* owner);

    std::optional<PrintLogin> askPassword(const QString& server, const QString& user,
                                          int attempt) override;
    bool stopRequested() const override { return m_stopped; }

    // From the user-interface thread: the print is to end; a wait for a password ends now.
    void stop();

private:
    PasswordDialog& m_dialog;
    QObject& m_answers;
    QPointer<QWidget> m_owner;
    std::atomic<bool> m_stopped = false;
    std::mutex m_mutex;
    std::condition_variable m_answered;
};
