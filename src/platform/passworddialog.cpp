// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/passworddialog.h"

#include "widgets/modaldialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* passwordBoxName = "txtPrintPassword";

// What a screen reader is told of the password box: a password text with its label and none of
// its text. Qt's line edit hands every typed character to the accessibility bus as it is, the
// password's too, and a screen reader then says each one aloud; a box with no text interface
// gets no text events, so the password stays in the box.
class PasswordBoxAccessible final : public QAccessibleWidget
{
public:
    explicit PasswordBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.passwordEdit = true;
        state.focusable = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? QString() : QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* passwordBoxAccessible(const QString&, QObject* object)
{
    auto* box = qobject_cast<QLineEdit*>(object);
    if (box && box->objectName() == QLatin1String(passwordBoxName))
        return new PasswordBoxAccessible(box);
    return nullptr;
}

} // namespace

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
    // Before the box is made: Qt asks the factories once, for a box's first event.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(passwordBoxAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    auto* passwordBox = new QLineEdit(dialog.get());
    passwordBox->setObjectName(QLatin1String(passwordBoxName));
    passwordBox->setEchoMode(QLineEdit::Password);
    form->addRow(tr("&User name:"), userBox);
    form->addRow(tr("&Password:"), passwordBox);
    layout->addLayout(form);
    // A screen reader says the dialog with its one free-standing label, the question, and then
    // the focused box; a description as well would have the question said three times.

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
