// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/systemprinter.h"

#include "platform/pagerenderer.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRegularExpression>
#include <QSizeF>
#include <chrono>
#include <cups/cups.h>
#include <iterator>
#include <optional>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// The one connection of a print. Every wait on it is bounded: a server that has not answered
// one exchange within this time is given up, and the print is told as failed.
class Connection
{
public:
    static constexpr int answerSeconds = 10;

    Connection()
        : m_http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              answerSeconds * 1000, nullptr))
    {
        // Waits of a second each, the callback deciding whether to wait on.
        if (m_http)
            httpSetTimeout(m_http, 1.0, &Connection::waitOn, this);
    }
    ~Connection()
    {
        if (m_http)
            httpClose(m_http);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    http_t* http() const { return m_http; }
    // Starts the clock of one exchange with the server.
    http_t* begin()
    {
        m_started = Clock::now();
        return m_http;
    }
    bool gaveUp() const { return m_gaveUp; }

    // Why an exchange brought no answer.
    QString noAnswer() const
    {
        if (m_gaveUp)
            return SystemPrinter::tr("The print system did not answer within %1 seconds.")
                .arg(answerSeconds);
        return SystemPrinter::tr("The print system broke off the connection before it took "
                                 "the report.");
    }

private:
    static int waitOn(http_t*, void* data)
    {
        auto* self = static_cast<Connection*>(data);
        if (Clock::now() - self->m_started < std::chrono::seconds(answerSeconds))
            return 1;
        self->m_gaveUp = true;
        return 0;
    }

    http_t* m_http;
    Clock::time_point m_started = Clock::now();
    bool m_gaveUp = false;
};

// An answer of the print server, freed with it.
struct Response
{
    explicit Response(ipp_t* answer) : ipp(answer) {}
    ~Response() { ippDelete(ipp); }
    Response(const Response&) = delete;
    Response& operator=(const Response&) = delete;

    bool failed() const { return ippGetStatusCode(ipp) > IPP_STATUS_OK_CONFLICTING; }
    // The server's own words for its answer.
    QString message() const
    {
        if (ipp_attribute_t* text = ippFindAttribute(ipp, "status-message", IPP_TAG_TEXT))
            return QString::fromUtf8(ippGetString(text, 0, nullptr)).trimmed();
        return QString::fromUtf8(ippErrorString(ippGetStatusCode(ipp)));
    }

    ipp_t* ipp;
};

QString printerUri(const QString& name)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", name.toUtf8().constData());
    return QString::fromUtf8(uri);
}

ipp_t* newRequest(ipp_op_t operation, const QString& printer)
{
    ipp_t* request = ippNewRequest(operation);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 printerUri(printer).toUtf8().constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

// The default destination and what the print system says of it now.
struct Destination
{
    QString name;
    bool stopped = false;
    bool accepting = true;
    // Why it is stopped or refuses jobs, as the print system words it; may be empty.
    QString reason;
    // The printer's own paper and margins, where it names them.
    std::optional<QPageLayout> layout;
};

// A paper size from its self-describing name, such as iso_a4_210x297mm or na_letter_8.5x11in.
std::optional<QPageSize> sizeFromName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("_([0-9.]+)x([0-9.]+)(mm|in)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return std::nullopt;
    const QSizeF size(match.captured(1).toDouble(), match.captured(2).toDouble());
    if (size.isEmpty())
        return std::nullopt;
    return QPageSize(size, match.captured(3) == QLatin1String("mm") ? QPageSize::Millimeter
                                                                    : QPageSize::Inch);
}

// Sizes and margins in the print system's hundredths of a millimetre.
std::optional<QPageLayout> layoutOf(ipp_t* attributes)
{
    const auto hundredths = [](ipp_t* collection, const char* name) {
        ipp_attribute_t* value = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
        return value ? ippGetInteger(value, 0) / 100.0 : 0.0;
    };
    if (ipp_attribute_t* col =
            ippFindAttribute(attributes, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
        ipp_t* media = ippGetCollection(col, 0);
        if (ipp_attribute_t* size =
                ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
            ipp_t* dimensions = ippGetCollection(size, 0);
            const QSizeF paper(hundredths(dimensions, "x-dimension"),
                               hundredths(dimensions, "y-dimension"));
            if (!paper.isEmpty())
                return QPageLayout(QPageSize(paper, QPageSize::Millimeter), QPageLayout::Portrait,
                                   QMarginsF(hundredths(media, "media-left-margin"),
                                             hundredths(media, "media-top-margin"),
                                             hundredths(media, "media-right-margin"),
                                             hundredths(media, "media-bottom-margin")),
                                   QPageLayout::Millimeter);
        }
    }
    if (ipp_attribute_t* name = ippFindAttribute(attributes, "media-default", IPP_TAG_ZERO)) {
        if (const auto size = sizeFromName(QString::fromUtf8(ippGetString(name, 0, nullptr))))
            return QPageLayout(*size, QPageLayout::Portrait, QMarginsF());
    }
    return std::nullopt;
}

// Asks the server itself: the list of destinations carries no reason for a stopped queue and
// no paper. False when the server gave no answer; the list's own figures then stand.
bool readState(Connection& connection, Destination& destination)
{
    ipp_t* request = newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, destination.name);
    static const char* const wanted[] = {"printer-state", "printer-state-message",
                                         "printer-is-accepting-jobs", "media-col-default",
                                         "media-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    ipp_t* answer = cupsDoRequest(connection.begin(), request, "/");
    if (!answer)
        return false;
    const Response response(answer);
    if (response.failed())
        return true;
    if (ipp_attribute_t* state = ippFindAttribute(answer, "printer-state", IPP_TAG_ENUM))
        destination.stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* accepting =
            ippFindAttribute(answer, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        destination.accepting = ippGetBoolean(accepting, 0);
    if (ipp_attribute_t* message = ippFindAttribute(answer, "printer-state-message", IPP_TAG_TEXT))
        destination.reason = QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed();
    destination.layout = layoutOf(answer);
    return true;
}

// The default destination, or what stands in the way of one.
struct Lookup
{
    std::optional<Destination> destination;
    PrintResult fault{PrintResult::Status::NoPrinter, {}};
};

Lookup defaultDestination(Connection& connection)
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(connection.begin(), &dests);
    const ipp_status_t listed = cupsLastError();
    const cups_dest_t* dest = cupsGetDest(nullptr, nullptr, count, dests);
    Lookup lookup;
    if (dest) {
        auto option = [dest](const char* name) {
            return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
        };
        lookup.destination =
            Destination{QString::fromUtf8(dest->name),
                        option("printer-state") == QLatin1String("5"),
                        option("printer-is-accepting-jobs") != QLatin1String("false"),
                        option("printer-state-message"),
                        {}};
    } else if (count > 0) {
        lookup.fault = {PrintResult::Status::NoDefaultPrinter, {}};
    } else if (connection.gaveUp() || listed == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ||
               listed == IPP_STATUS_ERROR_INTERNAL) {
        // The server took the connection but gave no list.
        lookup.fault = {PrintResult::Status::Failed, connection.noAnswer()};
    }
    cupsFreeDests(count, dests);
    if (lookup.destination && !readState(connection, *lookup.destination) && connection.gaveUp()) {
        lookup.fault = {PrintResult::Status::Failed, connection.noAnswer()};
        lookup.destination.reset();
    }
    return lookup;
}

QString withReason(QString text, const QString& reason)
{
    if (!reason.isEmpty())
        text += QLatin1Char(' ') + SystemPrinter::tr("The print system says: %1").arg(reason);
    return text;
}

// Sends the page as one job; empty once the print system has taken it whole, else why not.
// A job begun and not finished is cancelled, so that no part of a page is printed.
std::optional<QString> submit(Connection& connection, const QString& printer,
                              const QByteArray& page)
{
    const QString refused = SystemPrinter::tr("The printer %1 refused the report.").arg(printer);
    ipp_t* create = newRequest(IPP_OP_CREATE_JOB, printer);
    ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "Drillmate report");
    ipp_t* created = cupsDoRequest(connection.begin(), create, "/");
    if (!created)
        return connection.noAnswer();
    int job = 0;
    {
        const Response response(created);
        if (response.failed())
            return withReason(refused, response.message());
        if (ipp_attribute_t* id = ippFindAttribute(created, "job-id", IPP_TAG_INTEGER))
            job = ippGetInteger(id, 0);
        if (job <= 0)
            return withReason(refused, response.message());
    }

    ipp_t* send = newRequest(IPP_OP_SEND_DOCUMENT, printer);
    ippAddInteger(send, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ippAddString(send, IPP_TAG_OPERATION, IPP_TAG_NAME, "document-name", nullptr, "report.pdf");
    ippAddString(send, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                 CUPS_FORMAT_PDF);
    ippAddBoolean(send, IPP_TAG_OPERATION, "last-document", 1);
    std::optional<QString> why;
    // The length is that of the whole body: the request, then the page.
    const http_status_t started =
        cupsSendRequest(connection.begin(), send, "/", ippLength(send) + std::size_t(page.size()));
    if (started != HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(connection.begin(), page.constData(), std::size_t(page.size())) !=
            HTTP_STATUS_CONTINUE) {
        why = connection.noAnswer();
    } else if (ipp_t* sent = cupsGetResponse(connection.begin(), "/")) {
        const Response response(sent);
        if (response.failed())
            why = withReason(refused, response.message());
    } else {
        why = connection.noAnswer();
    }
    ippDelete(send);
    // A server that has stopped answering gets no fresh wait for the cancel.
    if (why)
        cupsCancelJob2(connection.gaveUp() ? connection.http() : connection.begin(),
                       printer.toUtf8().constData(), job, 0);
    return why;
}

} // namespace

PrintResult SystemPrinter::print(const PrintPage& page)
{
    Connection connection;
    if (!connection.http())
        return {PrintResult::Status::NoPrintSystem, {}};
    const Lookup lookup = defaultDestination(connection);
    if (!lookup.destination)
        return lookup.fault;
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

    // Drawn whole in memory and sent from there: no temporary file that a full disc could cut.
    QByteArray pdf;
    if (const auto error = drawPdf(pdf, page, destination.layout))
        return {PrintResult::Status::Failed, *error};
    if (const auto why = submit(connection, destination.name, pdf))
        return {PrintResult::Status::Failed, *why};
    return {PrintResult::Status::Printed, destination.name};
}
