// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/systemprinter.h"

#include "platform/pagerenderer.h"
#include "printmodule/helperprocess.h"
#include "printmodule/jobcancel.h"
#include "printmodule/printconnection.h"
#include "printmodule/printserver.h"

#include <QByteArray>
#include <QFile>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <algorithm>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// The print system's words follow the sentence only where it gave some; an empty reason leaves the
// text as it was.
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

// The paper the helper read off the printer; none where it named none or sent no numbers.
std::optional<QPageLayout> layoutFrom(const PipeMessage& message)
{
    // Six numbers in millimetres: width and height, then the margins as QMarginsF takes them
    // (left, top, right, bottom); any other count, or one field that is no number, gives none.
    if (message.fields.size() != 6)
        return std::nullopt;
    qreal mm[6] = {};
    for (int i = 0; i < 6; ++i) {
        bool number = false;
        mm[i] = message.fields.at(i).toDouble(&number);
        if (!number)
            return std::nullopt;
    }
    const QSizeF size(mm[0], mm[1]);
    // A width or height of zero or less, such as 0 by 297, names no paper.
    if (size.isEmpty())
        return std::nullopt;
    return QPageLayout(QPageSize(size, QPageSize::Millimeter), QPageLayout::Portrait,
                       QMarginsF(mm[2], mm[3], mm[4], mm[5]), QPageLayout::Millimeter);
}

// For a helper that ended without a result, or sent a message malformed or out of place; it is
// named by its path, in ModulePrinter's translations.
PrintResult helperFailed(const QByteArray& path)
{
    return {PrintResult::Status::PrintingUnavailable,
            QCoreApplication::translate("ModulePrinter", "%1 failed while printing.")
                .arg(QFile::decodeName(path))};
}

} // namespace

// Words each outcome in the learner's language; the server and printer names stand as the helper
// sent them.
PrintResult SystemPrinter::told(const PrintOutcome& outcome)
{
    using Kind = PrintOutcome::Kind;
    const QString& server = outcome.server;
    const QString& printer = outcome.printer;
    switch (outcome.kind) {
    case Kind::Printed:
        // A printed report carries the printer's shown name as the result's text.
        return {PrintResult::Status::Printed, printer};
    case Kind::NoPrintSystem:
        return {PrintResult::Status::NoPrintSystem, {}};
    case Kind::NoPrinter:
        return {PrintResult::Status::NoPrinter, {}};
    case Kind::NoDefaultPrinter:
        return {PrintResult::Status::NoDefaultPrinter, {}};
    case Kind::CannotReach:
        return failed(tr("The print server %1 cannot be reached.").arg(server));
    case Kind::NoAnswer:
        // The helper puts 30 here when the whole print ran out of time, and 10 when one exchange
        // did.
        return failed(
            tr("The print system did not answer within %1 seconds.").arg(outcome.seconds));
    case Kind::BrokeOff:
        return failed(tr("The print system broke off the connection before it took the report."));
    case Kind::PasswordNotGiven:
        return failed(
            tr("The print server %1 asked for a password, and none was given.").arg(server));
    case Kind::PasswordRefused:
        return failed(tr("The print server %1 did not accept the password.").arg(server));
    case Kind::ServerNotAvailable:
        return failed(withReason(tr("The print server %1 is not available to you.").arg(server),
                                 outcome.says));
    case Kind::PrinterNotAvailable:
        return failed(
            withReason(tr("The printer %1 is not available to you.").arg(printer), outcome.says));
    case Kind::NoPrinterNamed:
        return failed(withReason(
            tr("The print server %1 did not say which printer to use.").arg(server), outcome.says));
    case Kind::PrinterRefused:
        return failed(
            withReason(tr("The printer %1 refused the report.").arg(printer), outcome.says));
    case Kind::PrinterStopped:
        return failed(withReason(tr("The printer %1 is stopped.").arg(printer), outcome.says));
    case Kind::NotAccepting:
        return failed(
            withReason(tr("The printer %1 is not accepting jobs.").arg(printer), outcome.says));
    case Kind::AnswerTooLarge:
        return failed(tr("The print server %1 sent an answer too large to read.").arg(server));
    case Kind::AnswersWithoutEnd:
        return failed(
            tr("The print server %1 kept answering, but never took the report.").arg(server));
    }
    // Reached only by a kind outside the enum, which from() refuses.
    return failed({});
}

PrintResult SystemPrinter::print(const PrintPage& page, PrintCaller& caller)
{
    const QByteArray path = HelperProcess::helperPath();
    HelperProcess helper(path);
    if (!helper.started())
        return {PrintResult::Status::PrintingUnavailable,
                QCoreApplication::translate("ModulePrinter", "%1 failed to start: %2")
                    .arg(QFile::decodeName(path), helper.startError())};

    // The helper's own deadline for the whole print, and a moment to end by itself; moved on by
    // the learner's time at the password window, as the helper's is.
    Clock::time_point deadline =
        Clock::now() + std::chrono::seconds(PrintConnection::printSeconds) + endGrace;
    // Zero and empty until the helper tells of a job; end() and the deadline both pass them to
    // cancelJob as they stand.
    int job = 0;
    QByteArray printerUri;
    // Kept until the result, so that a page that could not be drawn is what the learner is told,
    // whatever the helper found.
    std::optional<QString> drawError;
    // The helper cancels a job it began on its own connection, which may still be busy with
    // the server's answer; so the job is cancelled here too, on a fresh one.
    const auto end = [&] {
        helper.stop(stopBound);
        cancelJob(printerUri, job, stopBound);
    };
    while (true) {
        // Checked on each turn of the loop, so a stop is seen within one wait of at most 100 ms.
        if (caller.stopRequested()) {
            end();
            return failed(tr("The print system did not answer within %1 seconds.")
                              .arg(PrintConnection::answerSeconds));
        }
        const Clock::time_point now = Clock::now();
        if (now >= deadline) {
            // libcups never waited, so the helper's bounds never came into play: the server
            // answered at once, each time with something other than the answer.
            helper.kill();
            // The helper is killed at once, with no stopBound to end by itself: it has already had
            // endGrace past its own deadline.
            cancelJob(printerUri, job, stopBound);
            PrintOutcome endless;
            endless.kind = PrintOutcome::Kind::AnswersWithoutEnd;
            endless.server = printServerName();
            return told(endless);
        }
        // At most 100 ms a turn, and less near the deadline: with 40 ms left, it waits 40 ms.
        const auto wait = std::min<Clock::duration>(std::chrono::milliseconds(100), deadline - now);
        const std::optional<PipeMessage> message =
            helper.next(std::chrono::duration_cast<std::chrono::milliseconds>(wait));
        // No message in time: a helper that has ended without a result has failed, and one still
        // running is waited on again.
        if (!message) {
            if (helper.ended())
                return helperFailed(path);
            continue;
        }
        switch (message->kind) {
        case PipeMessage::Kind::PageWanted: {
            QByteArray pdf;
            drawError = drawPdf(pdf, page, layoutFrom(*message));
            // The page as one field, or no fields when it could not be drawn.
            helper.send({PipeMessage::Kind::Page,
                         drawError ? QList<QByteArray>() : QList<QByteArray>{pdf}});
            break;
        }
        case PipeMessage::Kind::PasswordAsk: {
            // Server name, user name and which ask this is, as the helper's askPassword gives
            // them.
            if (message->fields.size() != 3)
                return helperFailed(path);
            const Clock::time_point asked = Clock::now();
            const std::optional<PrintLogin> login = caller.askPassword(
                QString::fromUtf8(message->fields.at(0)), QString::fromUtf8(message->fields.at(1)),
                message->fields.at(2).toInt());
            // As in the helper, time at the password window is not the server's: 20 seconds there
            // gives the print 20 seconds more.
            deadline += Clock::now() - asked;
            // A declined login goes back as an answer with no fields.
            PipeMessage answer{PipeMessage::Kind::PasswordAnswer, {}};
            if (login)
                answer.fields = {login->user.toUtf8(), login->password.toUtf8()};
            helper.send(answer);
            // The password lives on only in the helper, for as long as libcups needs it.
            for (QByteArray& field : answer.fields)
                field.fill('\0');
            break;
        }
        case PipeMessage::Kind::JobBegun:
            // Any other count is passed over rather than failing the print; a job id that is no
            // number reads as 0.
            if (message->fields.size() == 2) {
                job = message->fields.at(0).toInt();
                printerUri = message->fields.at(1);
            }
            break;
        case PipeMessage::Kind::Result: {
            const std::optional<PrintOutcome> outcome = PrintOutcome::from(*message);
            if (!outcome)
                return helperFailed(path);
            // A drawing failure outranks the helper's outcome.
            if (drawError)
                return failed(*drawError);
            return told(*outcome);
        }
        // Any kind the module sends rather than receives, such as Page or PasswordAnswer.
        default:
            return helperFailed(path);
        }
    }
}
