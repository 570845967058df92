// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/printexchange.h"

#include "printmodule/destination.h"
#include "printmodule/memorybound.h"
#include "printmodule/printconnection.h"

#include <cstddef>

namespace {

PrintOutcome outcome(PrintOutcome::Kind kind, const QString& server = {},
                     const QString& printer = {}, const QString& says = {})
{
    PrintOutcome made;
    made.kind = kind;
    made.server = server;
    made.printer = printer;
    made.says = says;
    return made;
}

} // namespace

PrintExchange::PrintExchange(PrintCaller& caller, PageSource& source, const MemoryBound& bound)
    : m_caller(caller), m_source(source), m_bound(bound)
{
}

// Sends the page as one job. A job begun and not finished is cancelled, so that no part of
// a page is printed.
std::optional<PrintOutcome> PrintExchange::submit(PrintConnection& connection,
                                                  const Destination& destination,
                                                  const QByteArray& page)
{
    cups_option_t* options = nullptr;
    const int optionCount = destination.jobOptions(&options);
    int job = 0;
    const ipp_status_t created =
        cupsCreateDestJob(connection.begin(), destination.dest(), destination.info(), &job,
                          "Drillmate report", optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (created > IPP_STATUS_OK_CONFLICTING || job <= 0)
        return serverFault(connection, destination.shownName());
    m_source.jobBegun(job, destination.printerUri());

    std::optional<PrintOutcome> why;
    if (cupsStartDestDocument(connection.begin(), destination.dest(), destination.info(), job,
                              "report.pdf", CUPS_FORMAT_PDF, 0, nullptr,
                              1) != HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(connection.begin(), page.constData(), std::size_t(page.size())) !=
            HTTP_STATUS_CONTINUE) {
        why = serverFault(connection, destination.shownName());
    } else if (ipp_t* answer = cupsGetResponse(connection.begin(), destination.resource())) {
        // What cupsFinishDestDocument() does, but telling a connection that went from an
        // answer: its status alone may still be that of the request before.
        if (ippGetStatusCode(answer) > IPP_STATUS_OK_CONFLICTING)
            why = serverFault(connection, destination.shownName());
        ippDelete(answer);
    } else {
        why = noAnswer(connection);
    }
    // A server that has stopped answering gets no fresh wait for the cancel.
    if (why)
        cupsCancelDestJob(connection.gaveUp() ? connection.http() : connection.begin(),
                          destination.dest(), job);
    return why;
}

PrintOutcome PrintExchange::noAnswer(const PrintConnection& connection) const
{
    if (m_bound.reached())
        return outcome(PrintOutcome::Kind::AnswerTooLarge, connection.serverName());
    if (connection.gaveUp()) {
        PrintOutcome silence = outcome(PrintOutcome::Kind::NoAnswer, connection.serverName());
        silence.seconds = connection.ranOutOfTime() ? PrintConnection::printSeconds
                                                    : PrintConnection::answerSeconds;
        return silence;
    }
    return outcome(PrintOutcome::Kind::BrokeOff, connection.serverName());
}

PrintOutcome PrintExchange::serverFault(const PrintConnection& connection,
                                        const QString& printer) const
{
    using Kind = PrintOutcome::Kind;
    const QString server = connection.serverName();
    if (m_bound.reached())
        return outcome(Kind::AnswerTooLarge, server);
    if (connection.passwordDeclined())
        return outcome(Kind::PasswordNotGiven, server);
    if (connection.passwordRefused())
        return outcome(Kind::PasswordRefused, server);
    if (connection.gaveUp())
        return noAnswer(connection);
    const ipp_status_t status = cupsLastError();
    const QString says = QString::fromUtf8(cupsLastErrorString()).trimmed();
    switch (status) {
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        if (connection.passwordAsked())
            return outcome(Kind::PasswordRefused, server);
        [[fallthrough]];
    case IPP_STATUS_ERROR_FORBIDDEN:
        // A rule of the server keeps the printer, or the server itself, from this user.
        if (printer.isEmpty())
            return outcome(Kind::ServerNotAvailable, server, {}, says);
        return outcome(Kind::PrinterNotAvailable, server, printer, says);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL:
        // libcups' words for a connection that went: nothing the server said.
        return noAnswer(connection);
    default:
        break;
    }
    if (printer.isEmpty())
        return outcome(Kind::NoPrinterNamed, server, {}, says);
    return outcome(Kind::PrinterRefused, server, printer, says);
}

PrintOutcome PrintExchange::run()
{
    using Kind = PrintOutcome::Kind;
    PrintConnection connection(m_caller);
    if (!connection.http()) {
        if (connection.serverIsLocal())
            return outcome(Kind::NoPrintSystem);
        return outcome(Kind::CannotReach, connection.serverName());
    }
    Destination::Missing missing = Destination::Missing::ServerFault;
    std::optional<Destination> found = Destination::findDefault(connection, missing);
    if (!found) {
        if (missing == Destination::Missing::NoPrinter)
            return outcome(Kind::NoPrinter);
        if (missing == Destination::Missing::NoDefault)
            return outcome(Kind::NoDefaultPrinter);
        return serverFault(connection, {});
    }
    Destination& destination = *found;
    if (!destination.readPrinter(connection))
        return serverFault(connection, destination.shownName());

    // Qt hands its pages to the print system without saying whether they were taken, so the
    // page is drawn with Qt and submitted here, where the print system's answer is heard.
    if (destination.stopped())
        return outcome(Kind::PrinterStopped, connection.serverName(), destination.shownName(),
                       destination.reason());
    if (!destination.accepting())
        return outcome(Kind::NotAccepting, connection.serverName(), destination.shownName(),
                       destination.reason());

    // Drawn whole in memory and sent from there: no temporary file that a full disc could cut.
    const std::optional<QByteArray> pdf = m_source.page(destination.layout());
    if (!pdf)
        return outcome(Kind::BrokeOff, connection.serverName());
    if (auto why = submit(connection, destination, *pdf))
        return *why;
    return outcome(Kind::Printed, connection.serverName(), destination.shownName());
}
