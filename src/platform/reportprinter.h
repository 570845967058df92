// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/printitem.h"

#include <QString>
#include <vector>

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

// The system's default printer, one document at a time.
class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;

    virtual void setFontSize(float points) = 0;
    virtual void printLine(const PrintLine& line) = 0;
    // Sends the page to the printer and starts the next document afresh.
    virtual PrintResult endDocument() = 0;
};
