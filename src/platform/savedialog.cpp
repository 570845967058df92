// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/savedialog.h"

#include "widgets/modaldialog.h"

#include <QCoreApplication>
#include <QFileDialog>

QString QtSaveDialog::askPdfPath(QWidget* owner, const QString& proposedPath)
{
    OwnedDialog<QFileDialog> dialog(
        owner, QCoreApplication::translate("SaveDialog", "Save the report as PDF"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setNameFilter(QCoreApplication::translate("SaveDialog", "PDF files (*.pdf)"));
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    dialog->selectFile(proposedPath);
    // Qt's own dialog, so that it looks and answers the same on every desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}
