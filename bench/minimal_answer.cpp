// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// The yardstick for answering: the least a Qt Widgets window needs to take an answer, one box
// whose Return sets a label and empties the box.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("7 + 3"));
    auto* box = new QLineEdit;
    layout->addWidget(label);
    layout->addWidget(box);
    int answers = 0;
    QObject::connect(box, &QLineEdit::returnPressed, [&] {
        label->setText(QStringLiteral("Answer %1: %2").arg(++answers).arg(box->text()));
        box->setText(QString());
    });
    window.resize(448, 421);
    window.show();
    // Where no window manager hands out the focus, as the program does.
    window.activateWindow();
    box->setFocus();
    return QApplication::exec();
}
