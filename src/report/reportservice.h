// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/drillstate.h"
#include "model/exercisesettings.h"
#include "model/printpage.h"

#include <QCoreApplication>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class Calendar;
class MessageBoxes;
class PasswordDialog;
class PasswordRelay;
class ReportPrinter;
struct PrintResult;
class SaveDialog;

// Prints the results report of a drill window, or says why it did not. The page goes to the
// printer on a thread of its own, so that a slow print system never holds up the windows; the
// answer comes back to the user-interface thread, which tells it.
class ReportService
{
    Q_DECLARE_TR_FUNCTIONS(ReportService)

public:
    ReportService(MessageBoxes& messages, ReportPrinter& printer, SaveDialog& saveDialog,
                  PasswordDialog& passwordDialog, Calendar& calendar);
    // Tells a print under way to stop and waits for it: the printer's thread uses the printer.
    ~ReportService();
    ReportService(const ReportService&) = delete;
    ReportService& operator=(const ReportService&) = delete;

    // Returns at once; the printer's answer is told once it comes. While a print is under way
    // the pointer shows it is busy and a further request is not taken.
    void print(QWidget* owner, const ExerciseSettings& settings, const DrillState& state,
               const QString& timeLabel, const QString& subject);
    // From the request until its answer has been told.
    bool printing() const { return m_printing; }
    // Tells a print under way to stop and waits up to `wait` for its thread to end. False when
    // it has not: the printer, not this, bounds how soon a print stops.
    bool stopPrinting(std::chrono::milliseconds wait);

    // Where a report is proposed to be saved: the folder, the name and the date.
    static QString proposedPdfPath(const QString& folder, const std::string& username,
                                   const QDate& date);
    // The documents folder where it exists, else the home folder; always absolute.
    static QString reportFolder();

    static constexpr int maxFileNameCharacters = 100;
    static constexpr int maxFileNameBytes = 255;

private:
    // What the answer to a print request needs to be told.
    struct Request
    {
        QPointer<QWidget> owner;
        std::string username;
        QDate date;
        PrintPage page;
    };

    void tell(const PrintResult& result);
    static QString faultText(const PrintResult& result);

    MessageBoxes& m_messages;
    ReportPrinter& m_printer;
    SaveDialog& m_saveDialog;
    PasswordDialog& m_passwordDialog;
    Calendar& m_calendar;
    Request m_request;
    bool m_printing = false;
    // What the printer's thread of the print under way asks of the program.
    std::shared_ptr<PasswordRelay> m_relay;
    // Receives the printer's answer on the user-interface thread.
    QObject m_answers;
    std::thread m_thread;
    // Set by the printer's thread as its last step.
    std::mutex m_threadMutex;
    std::condition_variable m_threadEnded;
    bool m_threadDone = true;
};
