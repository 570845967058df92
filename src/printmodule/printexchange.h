// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "printmodule/printoutcome.h"

#include <QByteArray>
#include <QPageLayout>
#include <optional>

class Destination;
class MemoryBound;
class PrintCaller;
class PrintConnection;

// Where the print helper gets the page and tells of the job: from and to the module.
class PageSource
{
public:
    virtual ~PageSource() = default;

    // The page as PDF, drawn for the printer's paper where it names one; none when it could
    // not be had.
    virtual std::optional<QByteArray> page(const std::optional<QPageLayout>& layout) = 0;
    // The server made the job, under this id at this printer.
    virtual void jobBegun(int job, const QByteArray& printerUri) = 0;
};

// The whole exchange of one print with the print system, in the print helper: the default
// destination as lp finds it, the printer asked of itself, the page sent as one job through
// libcups' destination API. Every wait is bounded by the connection, the memory by `bound`.
class PrintExchange
{
public:
    PrintExchange(PrintCaller& caller, PageSource& source, const MemoryBound& bound);

    PrintOutcome run();

private:
    std::optional<PrintOutcome> submit(PrintConnection& connection, const Destination& destination,
                                       const QByteArray& page);
    // Why the server's last answer (cupsLastError()) or its silence ended the print.
    PrintOutcome serverFault(const PrintConnection& connection, const QString& printer) const;
    // A connection that went quiet or went away.
    PrintOutcome noAnswer(const PrintConnection& connection) const;

    PrintCaller& m_caller;
    PageSource& m_source;
    const MemoryBound& m_bound;
};
