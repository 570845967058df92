// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/printpage.h"

#include <QString>
#include <optional>

struct PrintResult
{
    enum class Status
    {
        Printed,
        // No print server answers on this computer.
        NoPrintSystem,
        // The print system knows no printer at all.
        NoPrinter,
        // It knows printers, but none is the default one.
        NoDefaultPrinter,
        // Anything else that kept the page from the printer: a print server that cannot be
        // reached or does not answer, a password not given or not taken, a printer kept from
        // this user, stopped, taking no jobs or refusing this one.
        Failed,
        // The program's printing module could not be loaded.
        PrintingUnavailable
    };
    Status status = Status::Printed;
    // The printer's name once printed; why not, in the print system's words where it gives
    // them, when it failed.
    QString detail;
};

// A user name and password for a print server.
struct PrintLogin
{
    QString user;
    QString password;
};

// What the printer may ask of whoever asked for the print, from the printer's own thread.
class PrintCaller
{
public:
    virtual ~PrintCaller() = default;

    // The print server `server` wants a password; `user` is the name proposed, `attempt` 1 at
    // the first ask and more after the server turned a password down. Waits for the learner's
    // answer; none when the learner cancelled or the print is to stop.
    virtual std::optional<PrintLogin> askPassword(const QString& server, const QString& user,
                                                  int attempt) = 0;
    // The program is ending: the print is to be given up as soon as it can be.
    virtual bool stopRequested() const = 0;
};

// The system's default printer.
class ReportPrinter
{
public:
    virtual ~ReportPrinter() = default;

    // Sends the page to the printer and says how that went. It may wait on the print system
    // and ask `caller` for a password; the report calls it off the user-interface thread.
    virtual PrintResult print(const PrintPage& page, PrintCaller& caller) = 0;
};
