// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/systemprinter.h"

#include "platform/pagerenderer.h"
#include "printmodule/destination.h"
#include "printmodule/printconnection.h"

#include <QByteArray>
#include <cstddef>
#include <optional>

namespace {

QString withReason(QString text, const QString& reason)
{
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + SystemPrinter::tr("The print system says: %1").arg(reason);
    return text;
}

PrintResult failed(const QString& why)
{
    return {PrintResult::Status::Failed, why};
}

// Sends the page as one job. A job begun and not finished is cancelled, so that no part of
// a page is printed.
std::optional<PrintResult> submit(PrintConnection& connection, const Destination& destination,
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
        return SystemPrinter::serverFault(connection, destination.shownName());

    std::optional<PrintResult> why;
    if (cupsStartDestDocument(connection.begin(), destination.dest(), destination.info(), job,
                              "report.pdf", CUPS_FORMAT_PDF, 0, nullptr,
                              1) != HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(connection.begin(), page.constData(), std::size_t(page.size())) !=
            HTTP_STATUS_CONTINUE) {
        why = SystemPrinter::serverFault(connection, destination.shownName());
    } else if (ipp_t* answer = cupsGetResponse(connection.begin(), destination.resource())) {
        // What cupsFinishDestDocument() does, but telling a connection that went from an
        // answer: its status alone may still be that of the request before.
        if (ippGetStatusCode(answer) > IPP_STATUS_OK_CONFLICTING)
            why = SystemPrinter::serverFault(connection, destination.shownName());
        ippDelete(answer);
    } else {
        why = SystemPrinter::noAnswer(connection);
    }
    // A server that has stopped answering gets no fresh wait for the cancel.
    if (why)
        cupsCancelDestJob(connection.gaveUp() ? connection.http() : connection.begin(),
                          destination.dest(), job);
    return why;
}

} // namespace

PrintResult SystemPrinter::noAnswer(const PrintConnection& connection)
{
    if (connection.gaveUp())
        return failed(tr("The print system did not answer within %1 seconds.")
                          .arg(connection.ranOutOfTime() ? PrintConnection::printSeconds
                                                         : PrintConnection::answerSeconds));
    return failed(tr("The print system broke off the connection before it took the report."));
}

PrintResult SystemPrinter::serverFault(const PrintConnection& connection, const QString& printer)
{
    const QString server = connection.serverName();
    if (connection.passwordDeclined())
        return failed(
            tr("The print server %1 asked for a password, and none was given.").arg(server));
    if (connection.passwordRefused())
        return failed(tr("The print server %1 did not accept the password.").arg(server));
    if (connection.gaveUp())
        return noAnswer(connection);
    const ipp_status_t status = cupsLastError();
    const QString says = QString::fromUtf8(cupsLastErrorString()).trimmed();
    switch (status) {
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        if (connection.passwordAsked())
            return failed(tr("The print server %1 did not accept the password.").arg(server));
        [[fallthrough]];
    case IPP_STATUS_ERROR_FORBIDDEN:
        // A rule of the server keeps the printer, or the server itself, from this user.
        if (printer.isEmpty())
            return failed(
                withReason(tr("The print server %1 is not available to you.").arg(server), says));
        return failed(withReason(tr("The printer %1 is not available to you.").arg(printer), says));
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL:
        // libcups' words for a connection that went: nothing the server said.
        return noAnswer(connection);
    default:
        break;
    }
    if (printer.isEmpty())
        return failed(withReason(
            tr("The print server %1 did not say which printer to use.").arg(server), says));
    return failed(withReason(tr("The printer %1 refused the report.").arg(printer), says));
}

PrintResult SystemPrinter::print(const PrintPage& page, PrintCaller& caller)
{
    PrintConnection connection(caller);
    if (!connection.http()) {
        if (connection.serverIsLocal())
            return {PrintResult::Status::NoPrintSystem, {}};
        return failed(tr("The print server %1 cannot be reached.").arg(connection.serverName()));
    }
    Destination::Missing missing = Destination::Missing::ServerFault;
    std::optional<Destination> found = Destination::findDefault(connection, missing);
    if (!found) {
        if (missing == Destination::Missing::NoPrinter)
            return {PrintResult::Status::NoPrinter, {}};
        if (missing == Destination::Missing::NoDefault)
            return {PrintResult::Status::NoDefaultPrinter, {}};
        return serverFault(connection, {});
    }
    Destination& destination = *found;
    if (!destination.readPrinter(connection))
        return serverFault(connection, destination.shownName());

    // Qt hands its pages to the print system without saying whether they were taken, so the
    // page is drawn with Qt and submitted here, where the print system's answer is heard.
    if (destination.stopped())
        return failed(withReason(tr("The printer %1 is stopped.").arg(destination.shownName()),
                                 destination.reason()));
    if (!destination.accepting())
        return failed(
            withReason(tr("The printer %1 is not accepting jobs.").arg(destination.shownName()),
                       destination.reason()));

    // Drawn whole in memory and sent from there: no temporary file that a full disc could cut.
    QByteArray pdf;
    if (const auto error = drawPdf(pdf, page, destination.layout()))
        return failed(*error);
    if (auto why = submit(connection, destination, pdf))
        return *why;
    return {PrintResult::Status::Printed, destination.shownName()};
}
