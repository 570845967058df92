#include "fonts.h"

#include <QFontDatabase>

namespace {

QString programFamily()
{
    static const QString family = [] {
        // Liberation Sans shares Arial's widths, the closest to the bitmap face of the design.
        for (const QString& candidate : {QStringLiteral("MS Sans Serif"),
                                        QStringLiteral("Liberation Sans"), QStringLiteral("Arial")}) {
            if (QFontDatabase::hasFamily(candidate))
                return candidate;
        }
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

} // namespace

QFont programFont(qreal points, bool bold)
{
    QFont font(programFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
