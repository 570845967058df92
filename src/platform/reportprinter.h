// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/printpage.h"

#include <QString>

struct PrintResult
{
    enum class Status
    {
        Printed,
        // No print server answers.
        NoPrintSystem,
        // The print system knows no printer at all.
        NoPrinter,
        // It knows printers, but none is the default one.
        NoDefaultPrinter,
        // The default printer is stopped, takes no jobs or refused this one.
        Failed,
        // The program's printing module could not be loaded.
        PrintingUnavailable
    };
    Status status = Status::Printed;
    // The printer's name once printed; the reason, in the print system's words where it gives
    // one, when it failed.
    QString detail;
};

// The system's default printer.
class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;

    // Sends the page to the printer and says how that went. It may wait on the print system;
    // the report calls it off the user-interface thread.
    virtual PrintResult print(const PrintPage& page) = 0;
};
