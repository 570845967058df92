// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "platform/reportprinter.h"
#include "printmodule/printoutcome.h"

#include <QCoreApplication>
#include <chrono>

// The page drawn with Qt and handed to the print system's default destination, as lp does it.
// It lives in the printing module, which the program loads when the learner first prints, so
// that start-up loads neither Qt's print support nor the print system's library. The exchange
// with the print system runs in the print helper, a process of the module's own: the module
// draws the page for it, relays its password asks to the learner, holds the print to its
// deadline and ends it when the program ends, killing the helper where libcups will not let go.
class SystemPrinter final : public ReportPrinter
{
    Q_DECLARE_TR_FUNCTIONS(SystemPrinter)

public:
    // Beyond the helper's own deadline for the whole print: what it may take to end by itself.
    static constexpr std::chrono::milliseconds endGrace{1000};
    // What a print to stop is given to cancel its job and end, within the program's second.
    static constexpr std::chrono::milliseconds stopBound{200};

    PrintResult print(const PrintPage& page, PrintCaller& caller) override;

    // The outcome in the learner's language.
    static PrintResult told(const PrintOutcome& outcome);
};
