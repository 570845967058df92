// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// The yardstick for start-up: the least a Qt Widgets program can show, a main window with a
// menu bar, a label and a button.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    auto* client = new QWidget(&window);
    auto* layout = new QVBoxLayout(client);
    layout->addWidget(new QLabel(QStringLiteral("Enter Name:")));
    layout->addWidget(new QPushButton(QStringLiteral("Begin")));
    window.setCentralWidget(client);
    window.resize(448, 421);
    window.show();
    return QApplication::exec();
}
