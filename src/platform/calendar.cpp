// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/calendar.h"

#include <QLocale>

// The default locale is the learner's, unless a test has set the one it means.
QString shortDateText(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}
