// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "widgets/fonts.h"
#include "widgets/twips.h"
#include "widgets/twipsbox.h"

#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <QStyle>

// One control of a window's design: its object name, its place and its font.
struct Placement
{
    const char* name = "";
    TwipsBox box;
    // 0 keeps the system's font.
    double points = 9.75;
    bool bold = true;
};

inline QRect twipsRect(const TwipsBox& box)
{
    return twipsRect(box.left, box.top, box.width, box.height);
}

// A place of the design, which is drawn for a language written left to right: where the parent
// is laid out right to left, as in Arabic and Hebrew, it stands as far from the parent's right
// edge as the design has it from the left. Qt mirrors what its layouts place, never a fixed
// geometry.
inline QRect placedRect(const QWidget* parent, const QRect& designed)
{
    return QStyle::visualRect(parent->layoutDirection(), parent->rect(), designed);
}

// A control of the given kind, named, placed and lettered as the design has it.
template <typename Control> Control* place(QWidget* parent, const Placement& placement)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(placement.name));
    control->setGeometry(placedRect(parent, twipsRect(placement.box)));
    if (placement.points > 0)
        control->setFont(programFont(placement.points, placement.bold));
    return control;
}

// A label with its text and alignment.
inline QLabel* placeLabel(QWidget* parent, const Placement& placement, const QString& text,
                          Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto* label = place<QLabel>(parent, placement);
    // Shown as typed: a learner's name or answer is never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // A label aligns by its text's own direction: a name, a number or "Drillmate" in a window
    // laid out right to left would keep to the left. It follows the window's direction.
    if (parent->layoutDirection() == Qt::RightToLeft)
        alignment = QStyle::visualAlignment(Qt::RightToLeft, alignment) | Qt::AlignAbsolute;
    label->setAlignment(alignment);
    return label;
}

// The window's client area, of a fixed size, below its menu bar.
inline QWidget* addClientArea(QMainWindow* window, QSize size)
{
    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(size);
    window->setCentralWidget(client);
    return client;
}
