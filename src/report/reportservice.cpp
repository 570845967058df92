#include "report/reportservice.h"

#include "platform/calendar.h"
#include "platform/localenumerictext.h"
#include "platform/messageboxes.h"
#include "platform/pagerenderer.h"
#include "platform/reportprinter.h"
#include "platform/savedialog.h"
#include "report/reportlines.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

constexpr float reportPoints = 15.0f;

QString tr(const char* text)
{
    return QCoreApplication::translate("ReportService", text);
}

} // namespace

ReportService::ReportService(MessageBoxes& messages, ReportPrinter& printer, SaveDialog& saveDialog,
                             Calendar& calendar)
    : m_messages(messages), m_printer(printer), m_saveDialog(saveDialog), m_calendar(calendar)
{
}

void ReportService::print(QWidget* owner, const ExerciseSettings& settings, const DrillState& state,
                          const QString& timeLabel, const char* subject)
{
    if (!reportAvailable(state, settings.Numberofproblems)) {
        m_messages.inform(owner, tr(reportRefusal));
        return;
    }
    const QDate today = m_calendar.today();
    const std::vector<PrintLine> lines =
        reportLines({settings, state, timeLabel.toStdString(), subject,
                     shortDateText(today).toStdString(), localeNumericText()});

    m_printer.setFontSize(reportPoints);
    for (const PrintLine& line : lines)
        m_printer.printLine(line);
    const PrintResult result = m_printer.endDocument();

    switch (result.status) {
    case PrintResult::Status::Printed:
        return;
    case PrintResult::Status::Failed:
        m_messages.inform(owner, tr("The report could not be printed.\n%1").arg(result.detail));
        return;
    case PrintResult::Status::NoPrinter:
        break;
    }

    // With no printer the report is not lost: it can be kept as a PDF file instead.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        m_saveDialog.askPdfPath(owner, proposedPdfPath(folder, settings.Username, today));
    if (path.isEmpty()) {
        m_messages.inform(owner, tr("There is no printer, and the report was not saved."));
        return;
    }
    if (const auto error = writePdf(path, lines, reportPoints)) {
        m_messages.inform(owner, tr("The report could not be saved.\n%1").arg(*error));
        return;
    }
    m_messages.inform(owner, tr("There is no printer, so the report was saved as %1.")
                                 .arg(QDir::toNativeSeparators(path)));
}

QString ReportService::proposedPdfPath(const QString& folder, const std::string& username,
                                       const QDate& date)
{
    // The name is the learner's own text: only letters, digits, blanks, '-' and '_' reach
    // the file name, so it can never name another folder or a hidden file.
    QString name;
    for (const QChar c : QString::fromStdString(username).trimmed()) {
        if (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
            c == QLatin1Char('_'))
            name += c;
    }
    name = name.simplified();
    QString file = QStringLiteral("Drillmate report");
    if (!name.isEmpty())
        file += QLatin1Char(' ') + name;
    file += QLatin1Char(' ') + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
    return QDir(folder.isEmpty() ? QDir::homePath() : folder).filePath(file);
}
