// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/printserver.h"

#include <QLatin1String>
#include <cups/cups.h>

QString printServerName()
{
    const QString server = QString::fromUtf8(cupsServer());
    if (server.startsWith(QLatin1Char('/')))
        return QStringLiteral("localhost");
    // The port only where it is not IPP's own, as a school's address book writes it.
    if (!server.contains(QLatin1Char(':')) && ippPort() != 631)
        return server + QLatin1Char(':') + QString::number(ippPort());
    return server;
}

bool printServerIsLocal()
{
    const QString server = QString::fromUtf8(cupsServer());
    return server.startsWith(QLatin1Char('/')) || server == QLatin1String("localhost");
}
