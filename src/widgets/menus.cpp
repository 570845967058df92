// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/menus.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

QAction* addMenuItem(QMainWindow* window, const char* menuName, const QString& menuCaption,
                     const char* itemName, const QString& itemCaption, const QKeySequence& shortcut)
{
    QMenuBar* bar = window->menuBar();
    auto* menu = bar->findChild<QMenu*>(QLatin1String(menuName), Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = bar->addMenu(menuCaption);
        menu->setObjectName(QLatin1String(menuName));
    }
    QAction* item = menu->addAction(itemCaption);
    item->setObjectName(QLatin1String(itemName));
    item->setShortcut(shortcut);
    return item;
}
