// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMainWindow;

// An item of the window's menu bar, named and captioned as the design has it. Its menu is
// made at its first item and found again by its name for the next. The window's first menu
// also makes F10 open it.
QAction* addMenuItem(QMainWindow* window, const char* menuName, const QString& menuCaption,
                     const char* itemName, const QString& itemCaption,
                     const QKeySequence& shortcut = {});
