// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/messageboxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {

int run(QWidget* owner, QMessageBox::Icon icon, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, QCoreApplication::translate("MessageBoxes", "Drillmate"), text, buttons,
                    owner);
    box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

void QtMessageBoxes::inform(QWidget* owner, const QString& text)
{
    run(owner, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageBoxes::warn(QWidget* owner, const QString& text)
{
    run(owner, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

Reply QtMessageBoxes::askYesNo(QWidget* owner, const QString& text)
{
    const int button =
        run(owner, QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Closing the box by Esc or its close button counts as No.
    return button == QMessageBox::Yes ? Reply::Yes : Reply::No;
}
