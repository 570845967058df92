// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>

namespace {

// The Noto CJK face in the shapes of the language shown, or none: where no face is named,
// the system's fallback picks one by the locale, which for Chinese texts under another
// locale gives the Japanese shapes.
QString& hanFamily()
{
    static QString family;
    return family;
}

QStringList withHanFamily(QStringList families)
{
    if (!hanFamily().isEmpty())
        families << hanFamily();
    return families;
}

} // namespace

QFont programFont(qreal points, bool bold)
{
    // Where "MS Sans Serif" is missing, Liberation Sans stands in: it has Arial's widths, the
    // closest to the design's face. Qt takes the first family of the list that it finds,
    // without listing every font on the system first, and for each character the first of
    // them that has it.
    QFont font;
    font.setFamilies(withHanFamily({QStringLiteral("MS Sans Serif"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void writeCharactersAs(const QString& language)
{
    if (language.startsWith(QLatin1String("zh")))
        hanFamily() = QStringLiteral("Noto Sans CJK SC");
    else if (language == QLatin1String("ja"))
        hanFamily() = QStringLiteral("Noto Sans CJK JP");
    else
        hanFamily().clear();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return; // no application font without a window system
    // The application's font as the system gave it, before a first call changed it.
    static const QStringList systemFamilies = QGuiApplication::font().families().isEmpty()
                                                  ? QStringList{QGuiApplication::font().family()}
                                                  : QGuiApplication::font().families();
    QFont font = QGuiApplication::font();
    font.setFamilies(withHanFamily(systemFamilies));
    QGuiApplication::setFont(font);
}
