// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/widgetcolors.h"

#include "widgets/qtcolor.h"

#include <QPalette>
#include <QWidget>

void setBackgroundColor(QWidget* widget, Rgb color)
{
    QPalette palette = widget->palette();
    // Buttons fill their background from another role than labels and frames do.
    palette.setColor(QPalette::Window, toQColor(color));
    palette.setColor(widget->backgroundRole(), toQColor(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget* widget, Rgb color)
{
    QPalette palette = widget->palette();
    // Only the roles that labels, frames and option buttons draw their text with: the palette
    // passes on to the text boxes and buttons inside, which keep the system's colours.
    palette.setColor(QPalette::WindowText, toQColor(color));
    palette.setColor(widget->foregroundRole(), toQColor(color));
    widget->setPalette(palette);
}
