// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "report/reportservice.h"

#include "model/numerictext.h"
#include "model/reply.h"
#include "platform/calendar.h"
#include "platform/homefolder.h"
#include "platform/messageboxes.h"
#include "platform/pagerenderer.h"
#include "platform/reportprinter.h"
#include "platform/savedialog.h"
#include "platform/translations.h"
#include "report/passwordrelay.h"
#include "report/reportlines.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QStandardPaths>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr float reportPoints = 15.0f;

} // namespace

ReportService::ReportService(MessageBoxes& messages, ReportPrinter& printer, SaveDialog& saveDialog,
                             PasswordDialog& passwordDialog, Calendar& calendar)
    : m_messages(messages), m_printer(printer), m_saveDialog(saveDialog),
      m_passwordDialog(passwordDialog), m_calendar(calendar)
{
}

ReportService::~ReportService()
{
    stopPrinting(std::chrono::milliseconds::max());
    if (m_printing)
        QGuiApplication::restoreOverrideCursor();
}

bool ReportService::stopPrinting(std::chrono::milliseconds wait)
{
    if (m_relay)
        m_relay->stop();
    if (!m_thread.joinable())
        return true;
    {
        std::unique_lock lock(m_threadMutex);
        if (wait == std::chrono::milliseconds::max())
            m_threadEnded.wait(lock, [this] { return m_threadDone; });
        else if (!m_threadEnded.wait_for(lock, wait, [this] { return m_threadDone; }))
            return false;
    }
    m_thread.join();
    return true;
}

void ReportService::print(QWidget* owner, const ExerciseSettings& settings, const DrillState& state,
                          const QString& timeLabel, const QString& subject)
{
    // One print at a time: a request while one is under way would print the page again.
    if (m_printing)
        return;
    if (!runFinished(state, settings.Numberofproblems)) {
        m_messages.inform(owner, QCoreApplication::translate(reportLinesContext, reportRefusal));
        return;
    }
    const QDate today = m_calendar.today();
    const PrintPage page{reportPoints,
                         reportLines({settings, state, timeLabel.toStdString(),
                                      subject.toStdString(), shortDateText(today).toStdString(),
                                      NumericText(textLocale().decimalPoint().toStdString(), {},
                                                  textLocale().zeroDigit().toStdString()),
                                      programWording()}),
                         QGuiApplication::layoutDirection() == Qt::RightToLeft};
    m_request = {owner, settings.Username, today, page};
    m_printing = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    // The thread of the last print has ended: its answer has been told.
    if (m_thread.joinable())
        m_thread.join();
    m_relay = std::make_shared<PasswordRelay>(m_passwordDialog, m_answers, owner);
    m_threadDone = false;
    m_thread = std::thread([this, page = m_request.page, relay = m_relay] {
        PrintResult result;
        try {
            result = m_printer.print(page, *relay);
        } catch (const std::exception& error) {
            result = {PrintResult::Status::Failed, QString::fromLocal8Bit(error.what())};
        } catch (...) {
            result = {PrintResult::Status::Failed,
                      tr("The printer failed in a way it did not name.")};
        }
        QMetaObject::invokeMethod(
            &m_answers, [this, result] { tell(result); }, Qt::QueuedConnection);
        const std::lock_guard lock(m_threadMutex);
        m_threadDone = true;
        m_threadEnded.notify_all();
    });
}

void ReportService::tell(const PrintResult& result)
{
    QGuiApplication::restoreOverrideCursor();
    // The answer is told to the window that asked, if it is still open.
    QWidget* owner = m_request.owner;
    const auto finish = qScopeGuard([this] { m_printing = false; });
    if (result.status == PrintResult::Status::Printed)
        return;
    // Whatever kept it from the printer, the report is not lost: the learner is told why,
    // then offered to keep it as a PDF.
    const QString offer =
        faultText(result) + QLatin1Char('\n') + tr("Save the report as a PDF instead?");
    if (m_messages.askYesNo(owner, offer) != Reply::Yes)
        return;
    const QString path = m_saveDialog.askPdfPath(
        owner, proposedPdfPath(reportFolder(), m_request.username, m_request.date));
    if (path.isEmpty())
        return;
    if (const auto error = writePdf(path, m_request.page)) {
        m_messages.inform(owner, tr("The report could not be saved.\n%1").arg(*error));
        return;
    }
    m_messages.inform(
        owner, tr("The report was saved as %1 instead.").arg(QDir::toNativeSeparators(path)));
}

QString ReportService::faultText(const PrintResult& result)
{
    switch (result.status) {
    case PrintResult::Status::NoPrintSystem:
        return tr("The report could not be printed: the print system is not running.");
    case PrintResult::Status::NoDefaultPrinter:
        return tr("The report could not be printed: no printer is set as the default one.");
    case PrintResult::Status::Failed:
        return tr("The report could not be printed.\n%1").arg(result.detail);
    case PrintResult::Status::PrintingUnavailable:
        return tr("The report could not be printed: Drillmate's printing part could not be "
                  "loaded.\n%1")
            .arg(result.detail);
    case PrintResult::Status::NoPrinter:
        return tr("The report could not be printed: there is no printer.");
    case PrintResult::Status::Printed:
        break;
    }
    return {};
}

QString ReportService::reportFolder()
{
    // Qt derives the documents folder from HOME, which may be unset or relative.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (QDir::isAbsolutePath(documents) && QDir(documents).exists())
        return QDir::cleanPath(documents);
    return homeFolder();
}

namespace {

// Only letters with their marks (the vowel signs of Devanagari), digits, blanks, '-' and '_'
// reach a file name, so that it can never name another folder or a hidden file.
QString safeForFileName(const QString& text)
{
    QString kept;
    for (const QChar c : text.trimmed()) {
        if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
            c == QLatin1Char('_'))
            kept += c;
    }
    return kept.simplified();
}

} // namespace

QString ReportService::proposedPdfPath(const QString& folder, const std::string& username,
                                       const QDate& date)
{
    // The name is the learner's own text, the start a translator's: both pass the filter.
    QString name = safeForFileName(QString::fromStdString(username));
    //: The start of the file name proposed for the report's PDF; the learner's name and the
    //: date follow, as in "Drillmate report ANN 2026-12-16.pdf". Letters, digits, blanks, - and
    //: _ only: any other character is left out of the name.
    const QString prefix = safeForFileName(tr("Drillmate report"));
    const QString suffix = QLatin1Char(' ') + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
    // Every file system takes a name of 100 characters that fits in 255 bytes. The filter
    // above keeps only characters of one UTF-16 unit, so cutting the name unit by unit from
    // its end never splits a character.
    const auto fileFor = [&](const QString& part) {
        return part.isEmpty() ? prefix + suffix : prefix + QLatin1Char(' ') + part + suffix;
    };
    while (!name.isEmpty() && (fileFor(name).size() > maxFileNameCharacters ||
                               fileFor(name).toUtf8().size() > maxFileNameBytes))
        name.chop(1);
    const QString file = fileFor(name.trimmed());
    return QDir(QDir::isAbsolutePath(folder) ? folder : homeFolder()).absoluteFilePath(file);
}
