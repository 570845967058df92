// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/calendar.h"

#include "platform/translations.h"

#include <QLocale>

namespace {

// The format with every year field written in four digits: a page filed away names its
// century. Text in quotes is the format's own and stays as it is.
QString withFullYear(const QString& format)
{
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('y')) {
            result += c;
            continue;
        }
        while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('y'))
            ++i;
        result += QStringLiteral("yyyy");
    }
    return result;
}

} // namespace

QString shortDateText(const QDate& date)
{
    const QLocale locale = textLocale();
    return locale.toString(date, withFullYear(locale.dateFormat(QLocale::ShortFormat)));
}
