// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/localenumerictext.h"

#include <QLocale>

// The default locale is the learner's, unless a test has set the one it means. Where the
// locale's decimal separator is not the point, its group separator is read too, so that a
// German 1.000 is a thousand; where it is the point, as in English, a comma stays no number.
NumericText localeNumericText()
{
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = decimal == QLatin1String(".") ? QString() : locale.groupSeparator();
    return NumericText(decimal.toStdString(), group.toStdString());
}
