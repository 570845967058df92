// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "platform/reportprinter.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

class QWidget;

// Asks the learner for a print server's password.
class PasswordDialog
{
public:
    virtual ~PasswordDialog() = default;

    // The user name, which the learner may change, and the password; none when cancelled.
    // `again` says the server turned the last password down.
    virtual std::optional<PrintLogin> askPassword(QWidget* owner, const QString& server,
                                                  const QString& user, bool again) = 0;
};

class QtPasswordDialog final : public PasswordDialog
{
    Q_DECLARE_TR_FUNCTIONS(PasswordDialog)

public:
    std::optional<PrintLogin> askPassword(QWidget* owner, const QString& server,
                                          const QString& user, bool again) override;
};
