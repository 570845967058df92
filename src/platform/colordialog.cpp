// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/colordialog.h"

#include "widgets/modaldialog.h"
#include "widgets/qtcolor.h"

#include <QColorDialog>

std::optional<Rgb> QtColorDialog::chooseColor(QWidget* owner)
{
    // Every opening starts afresh: black preselected, sixteen black custom colours.
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, QColor(Qt::black));

    // Qt's own dialog everywhere, so that it looks and answers the same on every desktop.
    OwnedDialog<QColorDialog> dialog(QColor(Qt::black), owner);
    dialog->setOption(QColorDialog::DontUseNativeDialog, true);
    dialog->setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog->selectedColor());
}
