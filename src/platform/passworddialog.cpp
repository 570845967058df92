// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/passworddialog.h"

#include "widgets/modaldialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

std::optional<PrintLogin> QtPasswordDialog::askPassword(QWidget* owner, const QString& server,
                                                        const QString& user, bool again)
{
    OwnedDialog<QDialog> dialog(owner);
    dialog->setObjectName(QStringLiteral("dlgPassword"));
    dialog->setWindowTitle(tr("Drillmate"));
    auto* layout = new QVBoxLayout(dialog.get());

    //: %1 is the print server's name, as in "print.school.example:631".
    const QString question =
        again ? tr("The print server %1 did not accept the password. Please try again.")
              : tr("The print server %1 asks for a password to print the report.");
    auto* prompt = new QLabel(question.arg(server), dialog.get());
    prompt->setObjectName(QStringLiteral("lblPasswordPrompt"));
    // The server's name is the print system's text, never markup.
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    auto* form = new QFormLayout;
    auto* userBox = new QLineEdit(user, dialog.get());
    userBox->setObjectName(QStringLiteral("txtPrintUser"));
    auto* passwordBox = new QLineEdit(dialog.get());
    passwordBox->setObjectName(QStringLiteral("txtPrintPassword"));
    passwordBox->setEchoMode(QLineEdit::Password);
    form->addRow(tr("&User name:"), userBox);
    form->addRow(tr("&Password:"), passwordBox);
    layout->addLayout(form);
    // The screen reader says the question with the dialog, before the first box.
    dialog->setAccessibleName(tr("Drillmate"));
    dialog->setAccessibleDescription(prompt->text());
    passwordBox->setAccessibleDescription(prompt->text());

    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog.get());
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog.get(), &QDialog::reject);
    layout->addWidget(buttons);
    passwordBox->setFocus();

    if (dialog.exec() != QDialog::Accepted || !dialog.get())
        return std::nullopt;
    return PrintLogin{userBox->text(), passwordBox->text()};
}
