// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/nosettings.h"

#include <QSettings>

void keepNoSettings()
{
    // Nothing can be read from or written below /dev/null, so Qt's dialogs start from their
    // defaults in every run and leave no file behind.
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}
