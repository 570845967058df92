// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>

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

constexpr QLatin1String designFace("MS Sans Serif");

// Whether the system has the design's face; a family of several foundries is listed as
// "Family [Foundry]". Without a window system there is no font database to ask.
bool designFaceInstalled()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    static const bool installed = [] {
        const QStringList families = QFontDatabase::families();
        return std::any_of(families.begin(), families.end(), [](const QString& family) {
            return family.section(QLatin1String(" ["), 0, 0)
                       .compare(designFace, Qt::CaseInsensitive) == 0;
        });
    }();
    return installed;
}

} // namespace

QFont programFont(qreal points, bool bold)
{
    // Where "MS Sans Serif" is missing, Liberation Sans stands in: it has Arial's widths, the
    // closest to the design's face. Qt takes the first family of the list that it finds,
    // and for each character the first of them that has it. A first family that is missing
    // is left out: Qt would sort every face on the system (hundreds, with Noto CJK) for its
    // fallbacks before taking the next family of the list, which gives the same face a few
    // milliseconds later at start-up.
    QFont font;
    QStringList families{QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
    if (designFaceInstalled())
        families.prepend(QString(designFace));
    font.setFamilies(withHanFamily(families));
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
