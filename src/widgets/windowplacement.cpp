// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void centerOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->adjustSize();
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    // Too wide or too tall for the screen (a large scale factor): the title bar and the menu
    // bar stay on it, at its top left, and the rest runs off the far side.
    if (frame.width() > available.width())
        frame.moveLeft(available.left());
    if (frame.height() > available.height())
        frame.moveTop(available.top());
    window->move(frame.topLeft());
}
