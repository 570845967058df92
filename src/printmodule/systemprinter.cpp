// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/systemprinter.h"

#include "platform/pagerenderer.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <cups/cups.h>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// The default destination and what the print system says of it now.
struct Destination
{
    QString name;
    bool stopped = false;
    bool accepting = true;
    // Why it is stopped or refuses jobs, as the print system words it; may be empty.
    QString reason;
};

// Asks the server itself: the list of destinations carries no reason for a stopped queue.
void readState(Destination& destination)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", destination.name.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-state-message",
                                         "printer-is-accepting-jobs"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (!response)
        return;
    if (ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM))
        destination.stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* accepting =
            ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        destination.accepting = ippGetBoolean(accepting, 0);
    if (ipp_attribute_t* message =
            ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
        destination.reason = QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed();
    ippDelete(response);
}

// The default destination, or what stands in the way of one.
struct Lookup
{
    std::optional<Destination> destination;
    PrintResult::Status fault = PrintResult::Status::NoPrinter;
};

Lookup defaultDestination()
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const ipp_status_t listed = cupsLastError();
    const cups_dest_t* dest = cupsGetDest(nullptr, nullptr, count, dests);
    Lookup lookup;
    if (dest) {
        auto option = [dest](const char* name) {
            return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
        };
        Destination destination{QString::fromUtf8(dest->name),
                                option("printer-state") == QLatin1String("5"),
                                option("printer-is-accepting-jobs") != QLatin1String("false"),
                                option("printer-state-message")};
        // The list's own figures stand where the server does not answer the question.
        readState(destination);
        lookup.destination = destination;
    } else if (count > 0) {
        lookup.fault = PrintResult::Status::NoDefaultPrinter;
    } else if (listed == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
               listed == IPP_STATUS_ERROR_INTERNAL) {
        lookup.fault = PrintResult::Status::NoPrintSystem;
    }
    cupsFreeDests(count, dests);
    return lookup;
}

QString withReason(QString text, const QString& reason)
{
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + SystemPrinter::tr("The print system says: %1").arg(reason);
    return text;
}

} // namespace

PrintResult SystemPrinter::endDocument()
{
    const std::vector<PrintLine> lines = std::exchange(m_lines, {});
    const Lookup lookup = defaultDestination();
    if (!lookup.destination)
        return {lookup.fault, {}};
    const Destination& destination = *lookup.destination;

    // Qt hands its pages to the print system without saying whether they were taken, so the
    // page is drawn with Qt and submitted here, where the print system's answer is heard.
    if (destination.stopped)
        return {
            PrintResult::Status::Failed,
            withReason(tr("The printer %1 is stopped.").arg(destination.name), destination.reason)};
    if (!destination.accepting)
        return {PrintResult::Status::Failed,
                withReason(tr("The printer %1 is not accepting jobs.").arg(destination.name),
                           destination.reason)};

    QTemporaryDir folder;
    if (!folder.isValid())
        return {PrintResult::Status::Failed, tr("No temporary file could be made for the page.")};
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    // The printer's own page size and margins.
    const QPageLayout layout = QPrinter(QPrinterInfo::printerInfo(destination.name)).pageLayout();
    if (const auto error = writePdf(path, lines, m_points, layout))
        return {PrintResult::Status::Failed, *error};

    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, destination.name.toUtf8().constData(),
                                   path.toLocal8Bit().constData(), "Drillmate report", 0, nullptr);
    if (job == 0)
        return {PrintResult::Status::Failed,
                withReason(tr("The printer %1 refused the report.").arg(destination.name),
                           QString::fromUtf8(cupsLastErrorString()))};
    return {PrintResult::Status::Printed, destination.name};
}
