// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "platform/reportprinter.h"

#include <QCoreApplication>

class PrintConnection;

// The page drawn with Qt and handed to the print system's default destination through
// libcups' destination API, as lp does it. It lives in the printing module, which the program
// loads when the learner first prints, so that start-up loads neither Qt's print support nor
// the print system's library.
class SystemPrinter final : public ReportPrinter
{
    Q_DECLARE_TR_FUNCTIONS(SystemPrinter)

public:
    PrintResult print(const PrintPage& page, PrintCaller& caller) override;

    // Why the server's last answer (cupsLastError()) or its silence ended the print.
    static PrintResult serverFault(const PrintConnection& connection, const QString& printer);
    // A connection that went quiet or went away.
    static PrintResult noAnswer(const PrintConnection& connection);
};
