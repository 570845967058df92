// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QString>

namespace {

// The menu bar reached without the underlined letters, which a listener does not see and
// which change with the keyboard's layout: F10 opens the window's first menu, as in GNOME
// and on Windows; Escape closes it, and Escape again leaves the menu bar.
void reachByKeyboard(QMainWindow* window, QMenuBar* bar)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().constFirst());
    });
}

} // namespace

QAction* addMenuItem(QMainWindow* window, const char* menuName, const QString& menuCaption,
                     const char* itemName, const QString& itemCaption, const QKeySequence& shortcut)
{
    QMenuBar* bar = window->menuBar();
    auto* menu = bar->findChild<QMenu*>(QLatin1String(menuName), Qt::FindDirectChildrenOnly);
    if (!menu) {
        if (bar->actions().isEmpty())
            reachByKeyboard(window, bar);
        menu = bar->addMenu(menuCaption);
        menu->setObjectName(QLatin1String(menuName));
        // A screen reader names an opened menu by its window title, which a menu has not
        // by itself.
        menu->setWindowTitle(QString(menuCaption).remove(u'&'));
    }
    QAction* item = menu->addAction(itemCaption);
    item->setObjectName(QLatin1String(itemName));
    item->setShortcut(shortcut);
    return item;
}
