// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/windowplacement.h"

#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void placeOnScreen(QWidget* window, std::optional<QMargins> frame)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->adjustSize();
    const QRect client = window->geometry();
    const QRect known = window->frameGeometry();
    const QMargins margins =
        frame.value_or(QMargins(client.left() - known.left(), client.top() - known.top(),
                                known.right() - client.right(), known.bottom() - client.bottom()));
    const QRect available = screen->availableGeometry();
    QRect outer(QPoint(0, 0), client.size().grownBy(margins));
    outer.moveCenter(available.center());
    // Centred, the frame starts above or left of the area only where it is larger than it.
    outer.moveTopLeft(
        QPoint(std::max(outer.left(), available.left()), std::max(outer.top(), available.top())));
    window->setGeometry(
        QRect(outer.topLeft() + QPoint(margins.left(), margins.top()), client.size()));
}
