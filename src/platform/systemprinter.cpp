/*
 * Prints the collected report lines on the system's default CUPS destination. endDocument checks
 * that the printer is neither stopped nor refusing jobs, draws the lines into a temporary PDF at
 * the printer's page layout, and submits that file with CUPS, so a refusal comes back as the
 * result's detail.
 */
#include "platform/pagerenderer.h"
#include "platform/reportprinter.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <cups/cups.h>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SystemPrinter", text);
}

// The default destination and what the print system says of it.
struct Destination
{
    QString name;
    bool stopped = false;
    bool accepting = true;
    QString stateMessage;
};

// The default is picked from the full list; its options are copied into QStrings before
// cupsFreeDests, because the option strings belong to the list it frees.
std::optional<Destination> defaultDestination()
{
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const cups_dest_t* dest = cupsGetDest(nullptr, nullptr, count, dests);
    std::optional<Destination> found;
    if (dest) {
        auto option = [dest](const char* name) {
            return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
        };
        // A printer-state of "5" marks it stopped; a missing accepting option reads as empty, not
        // "false", so the printer counts as accepting.
        found = Destination{QString::fromUtf8(dest->name),
                            option("printer-state") == QLatin1String("5"),
                            option("printer-is-accepting-jobs") != QLatin1String("false"),
                            option("printer-state-message")};
    }
    cupsFreeDests(count, dests);
    return found;
}

} // namespace

PrintResult SystemPrinter::endDocument()
{
    // Leaves the member empty, so the next document starts without these lines whatever becomes of
    // this one.
    const std::vector<PrintLine> lines = std::exchange(m_lines, {});
    const std::optional<Destination> destination = defaultDestination();
    if (!destination)
        return {PrintResult::Status::NoPrinter, {}};

    // Qt hands its pages to the print system without saying whether they were taken, so the
    // page is drawn with Qt and submitted here, where the print system's answer is heard.
    if (destination->stopped) {
        QString reason = tr("The printer %1 is stopped.").arg(destination->name);
        if (!destination->stateMessage.isEmpty())
            reason += QLatin1Char(' ') + destination->stateMessage;
        return {PrintResult::Status::Failed, reason};
    }
    if (!destination->accepting)
        return {PrintResult::Status::Failed,
                tr("The printer %1 is not accepting jobs.").arg(destination->name)};

    // The folder and the PDF in it are deleted when folder leaves scope, after cupsPrintFile2 has
    // returned.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {PrintResult::Status::Failed, tr("No temporary file could be made for the page.")};
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    // The printer's own page size and margins.
    const QPageLayout layout = QPrinter(QPrinterInfo::printerInfo(destination->name)).pageLayout();
    if (const auto error = writePdf(path, lines, m_points, layout))
        return {PrintResult::Status::Failed, *error};

    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, destination->name.toUtf8().constData(),
                                   path.toLocal8Bit().constData(), "Drillmate report", 0, nullptr);
    // CUPS gives 0 for a job it did not take, and cupsLastErrorString says why.
    if (job == 0)
        return {PrintResult::Status::Failed, QString::fromUtf8(cupsLastErrorString())};
    return {PrintResult::Status::Printed, destination->name};
}
