// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/destination.h"

#include "printmodule/printconnection.h"

#include <QLatin1String>
#include <QMarginsF>
#include <QPageSize>
#include <QRegularExpression>
#include <QSizeF>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// An answer of the print server, freed with it.
struct Response
{
    // Takes over the answer so that every return after it frees it exactly once; copying is
    // deleted because two copies would both call ippDelete on the same pointer.
    explicit Response(ipp_t* answer) : ipp(answer) {}
    ~Response() { ippDelete(ipp); }
    Response(const Response&) = delete;
    Response& operator=(const Response&) = delete;

    ipp_t* ipp;
};

// Turns a libcups size into a portrait layout in millimetres by dividing each figure by 100, as in
// width 21000 and left 635 giving 210 mm and 6.35 mm.
QPageLayout layoutFrom(const cups_size_t& size)
{
    // The print system's sizes are in hundredths of a millimetre.
    const auto mm = [](int hundredths) { return hundredths / 100.0; };
    return QPageLayout(QPageSize(QSizeF(mm(size.width), mm(size.length)), QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(mm(size.left), mm(size.top), mm(size.right), mm(size.bottom)),
                       QPageLayout::Millimeter);
}

// A paper size from its self-describing name, such as iso_a4_210x297mm or na_letter_8.5x11in.
std::optional<QPageSize> sizeFromName(const QString& name)
{
    // Anchored at the end, so only the last _WxH group counts: iso_a4_210x297mm gives 210, 297 and
    // mm, na_letter_8.5x11in gives 8.5, 11 and inch; static so that it is compiled once.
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

// The printer's default paper and margins from its attributes.
std::optional<QPageLayout> defaultLayout(ipp_t* attributes)
{
    // A missing figure reads as 0: margins then default to none, and a missing width or length is
    // caught by the check below.
    const auto hundredths = [](ipp_t* collection, const char* name) {
        ipp_attribute_t* value = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
        return value ? ippGetInteger(value, 0) : 0;
    };
    // The media collection is tried first because only it carries margins; the name in
    // media-default gives the size alone.
    if (ipp_attribute_t* col =
            ippFindAttribute(attributes, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
        ipp_t* media = ippGetCollection(col, 0);
        if (ipp_attribute_t* size =
                ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
            ipp_t* dimensions = ippGetCollection(size, 0);
            cups_size_t paper = {};
            paper.width = hundredths(dimensions, "x-dimension");
            paper.length = hundredths(dimensions, "y-dimension");
            paper.left = hundredths(media, "media-left-margin");
            paper.top = hundredths(media, "media-top-margin");
            paper.right = hundredths(media, "media-right-margin");
            paper.bottom = hundredths(media, "media-bottom-margin");
            if (paper.width > 0 && paper.length > 0)
                return layoutFrom(paper);
        }
    }
    // IPP_TAG_ZERO matches the attribute whatever its value tag, so a keyword or a name both
    // serve.
    if (ipp_attribute_t* name = ippFindAttribute(attributes, "media-default", IPP_TAG_ZERO)) {
        if (const auto size = sizeFromName(QString::fromUtf8(ippGetString(name, 0, nullptr))))
            return QPageLayout(*size, QPageLayout::Portrait, QMarginsF());
    }
    return std::nullopt;
}

// Names that jobOptions leaves out, by prefix or by whole name: printer-uri-supported and
// marker-levels match, copies and sides do not.
bool describesPrinter(std::string_view name)
{
    // What the destination list tells of a printer: read by the lookup, never job options.
    static constexpr std::array prefixes{std::string_view("printer-"), std::string_view("marker-")};
    static constexpr std::array names{
        std::string_view("device-uri"), std::string_view("auth-info-required"),
        std::string_view("job-sheets-default"), std::string_view("media-supported")};
    for (const std::string_view prefix : prefixes) {
        // substr() shortens to what the name has, so a name shorter than the prefix compares
        // unequal instead of throwing.
        if (name.substr(0, prefix.size()) == prefix)
            return true;
    }
    for (const std::string_view known : names) {
        if (name == known)
            return true;
    }
    return false;
}

} // namespace

// A null name asks libcups for the default destination; `missing` is written only when no
// destination is returned.
std::optional<Destination> Destination::findDefault(PrintConnection& connection, Missing& missing)
{
    if (cups_dest_t* dest = cupsGetNamedDest(connection.begin(), nullptr, nullptr))
        return Destination(dest);
    // ServerFault stands unless the second lookup below shows there simply is no default.
    missing = Missing::ServerFault;
    // No default: tell "none at all" from "none of several is the default".
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND && !connection.gaveUp()) {
        cups_dest_t* dests = nullptr;
        // The status is read right after the listing call, before anything else can change what
        // cupsLastError() reports.
        const int count = cupsGetDests2(connection.begin(), &dests);
        const ipp_status_t listed = cupsLastError();
        cupsFreeDests(count, dests);
        // Printers listed but none chosen gives NoDefault; an empty list that came back with a
        // success status, or with not-found, gives NoPrinter; any other failure keeps ServerFault.
        if (count > 0)
            missing = Missing::NoDefault;
        else if (listed <= IPP_STATUS_OK_CONFLICTING || listed == IPP_STATUS_ERROR_NOT_FOUND)
            missing = Missing::NoPrinter;
    }
    return std::nullopt;
}

// Moved-from objects hold null pointers, so only the object that still owns them frees them.
Destination::~Destination()
{
    if (m_info)
        cupsFreeDestInfo(m_info);
    if (m_dest)
        cupsFreeDests(1, m_dest);
}

// Nulls the source's pointers so its destructor frees nothing the new object now owns.
Destination::Destination(Destination&& other) noexcept
    : m_dest(std::exchange(other.m_dest, nullptr)), m_info(std::exchange(other.m_info, nullptr)),
      m_resource(std::move(other.m_resource)), m_stopped(other.m_stopped),
      m_accepting(other.m_accepting), m_reason(std::move(other.m_reason)),
      m_layout(std::move(other.m_layout))
{
}

// Needs a destination that has not been moved from: m_dest is read without a check.
QString Destination::shownName() const
{
    QString name = QString::fromUtf8(m_dest->name);
    if (m_dest->instance)
        name += QLatin1Char('/') + QString::fromUtf8(m_dest->instance);
    return name;
}

// Any failure returns false with flags and layout left as they were; m_info, once copied, stays
// owned and is freed by the destructor.
bool Destination::readPrinter(PrintConnection& connection)
{
    // What the job is made against: the printer's own resource, its supported values.
    m_info = cupsCopyDestInfo(connection.begin(), m_dest);
    if (!m_info)
        return false;

    // The destination list carries no reason for a stopped queue; the printer is asked.
    const char* uri = cupsGetOption("printer-uri-supported", m_dest->num_options, m_dest->options);
    char scheme[32], user[256], host[256], resource[1024];
    int port = 0;
    // httpSeparateURI gives negative statuses for errors and positive ones for warnings; only
    // errors stop the read.
    if (!uri ||
        httpSeparateURI(HTTP_URI_CODING_ALL, uri, scheme, sizeof scheme, user, sizeof user, host,
                        sizeof host, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK)
        return false;
    // Kept both as the path this request is posted to and for resource() afterwards.
    m_resource = resource;
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    // Limits the answer to the five attributes read below.
    static const char* const wanted[] = {"printer-state", "printer-state-message",
                                         "printer-is-accepting-jobs", "media-col-default",
                                         "media-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(wanted)), nullptr, wanted);
    // cupsDoRequest frees the request itself, so only the answer is owned from here.
    ipp_t* answer = cupsDoRequest(connection.begin(), request, resource);
    if (!answer)
        return false;
    const Response response(answer);
    // Codes above OK_CONFLICTING are errors; attributes the answer lacks leave the defaults of
    // running and accepting.
    if (ippGetStatusCode(answer) > IPP_STATUS_OK_CONFLICTING)
        return false;
    if (ipp_attribute_t* state = ippFindAttribute(answer, "printer-state", IPP_TAG_ENUM))
        m_stopped = ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
    if (ipp_attribute_t* accepting =
            ippFindAttribute(answer, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        m_accepting = ippGetBoolean(accepting, 0);
    if (ipp_attribute_t* message = ippFindAttribute(answer, "printer-state-message", IPP_TAG_TEXT))
        m_reason = QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed();

    // The user's own media where an option names one, else the printer's default.
    cups_size_t size = {};
    // A media option from the instance or lpoptions is looked up in the printer's info; a lookup
    // that fails or yields a zero side falls back to the printer's default.
    const char* media = cupsGetOption("media", m_dest->num_options, m_dest->options);
    if (media &&
        cupsGetDestMediaByName(connection.begin(), m_dest, m_info, media, CUPS_MEDIA_FLAGS_DEFAULT,
                               &size) &&
        size.width > 0 && size.length > 0)
        m_layout = layoutFrom(size);
    else
        m_layout = defaultLayout(answer);
    return true;
}

QByteArray Destination::printerUri() const
{
    // A destination without the option gives an empty array.
    return cupsGetOption("printer-uri-supported", m_dest->num_options, m_dest->options);
}

// The caller owns the array in `*options` and frees it with cupsFreeOptions and the returned
// count; with nothing to copy the count is 0 and the pointer null.
int Destination::jobOptions(cups_option_t** options) const
{
    int count = 0;
    *options = nullptr;
    for (int i = 0; i < m_dest->num_options; ++i) {
        const cups_option_t& option = m_dest->options[i];
        if (!describesPrinter(option.name))
            count = cupsAddOption(option.name, option.value, count, options);
    }
    return count;
}
