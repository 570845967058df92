// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "printmodule/pipemessage.h"

#include <QString>
#include <optional>

// How a print went, as the print helper found it and without words: the module, which has the
// learner's language, words it (SystemPrinter::told).
struct PrintOutcome
{
    enum class Kind
    {
        Printed,
        NoPrintSystem,
        NoPrinter,
        NoDefaultPrinter,
        CannotReach,
        // No answer within `seconds`.
        NoAnswer,
        BrokeOff,
        PasswordNotGiven,
        PasswordRefused,
        ServerNotAvailable,
        PrinterNotAvailable,
        NoPrinterNamed,
        PrinterRefused,
        PrinterStopped,
        NotAccepting,
        // The server's answer outgrew what the helper may hold.
        AnswerTooLarge,
        // The server kept answering without ever taking the report (a redirect to itself): the
        // helper was ended at the print's deadline.
        AnswersWithoutEnd
    };

    Kind kind = Kind::Printed;
    QString server;
    // The printer's shown name: the one printed on, or the one that refused.
    QString printer;
    // The print system's own words, where it gave them.
    QString says;
    int seconds = 0;

    PipeMessage message() const;
    // None when the message is not an outcome.
    static std::optional<PrintOutcome> from(const PipeMessage& message);
};
