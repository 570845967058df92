// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QDate>
#include <QString>

// Today's date, from the system clock; tests pass a fixed day.
class Calendar
{
public:
    virtual ~Calendar() = default;
    virtual QDate today() = 0;
};

class SystemCalendar final : public Calendar
{
public:
    QDate today() override { return QDate::currentDate(); }
};

// The date in the short format of the locale the texts are written in (textLocale()), its
// year in four digits, without a time of day.
QString shortDateText(const QDate& date);
