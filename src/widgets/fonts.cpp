// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/fonts.h"

#include <QStringList>

QFont programFont(qreal points, bool bold)
{
    // Where "MS Sans Serif" is missing, Liberation Sans stands in: it has Arial's widths, the
    // closest to the design's face. Qt takes the first family of the list that it finds,
    // without listing every font on the system first.
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
