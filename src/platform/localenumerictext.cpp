// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/localenumerictext.h"

#include <QLocale>

// The default locale is the learner's, unless a test has set the one it means.
NumericText localeNumericText()
{
    return NumericText(QLocale().decimalPoint().toStdString());
}
