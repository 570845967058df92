// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/messageboxes.h"

#include "widgets/modaldialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <array>
#include <utility>

namespace {

int run(QWidget* owner, QMessageBox::Icon icon, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    OwnedDialog<QMessageBox> box(icon, QCoreApplication::translate("MessageBoxes", "Drillmate"),
                                 text, buttons, owner);
    // A box may carry the learner's name or a path; neither is ever read as markup.
    box->setTextFormat(Qt::PlainText);
    // Screen readers speak a box's text from the labels in it that nothing refers to and that
    // take no focus; since Qt 6.11 the box's label takes focus, and Orca 51 says only the
    // box's title and its button. The box's description is what Orca 48 and later speak first
    // for an alert, so the text is given as that too.
    box->setAccessibleDescription(text);
    // The buttons in the program's own words, so that they speak the learner's language
    // whether or not the system has Qt's translations.
    const std::array<std::pair<QMessageBox::StandardButton, QString>, 3> captions{{
        {QMessageBox::Ok, QCoreApplication::translate("MessageBoxes", "OK")},
        {QMessageBox::Yes, QCoreApplication::translate("MessageBoxes", "&Yes")},
        {QMessageBox::No, QCoreApplication::translate("MessageBoxes", "&No")},
    }};
    for (const auto& [button, caption] : captions) {
        if (QAbstractButton* shown = box->button(button))
            shown->setText(caption);
    }
    box->setDefaultButton(defaultButton);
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
