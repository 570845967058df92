// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/drillstate.h"
#include "model/exercisesettings.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <string>

class Calendar;
class MessageBoxes;
class QWidget;
class ReportPrinter;
struct PrintResult;
class SaveDialog;

// Prints the results report of a drill window, or says why it did not.
class ReportService
{
    Q_DECLARE_TR_FUNCTIONS(ReportService)

public:
    ReportService(MessageBoxes& messages, ReportPrinter& printer, SaveDialog& saveDialog,
                  Calendar& calendar);

    void print(QWidget* owner, const ExerciseSettings& settings, const DrillState& state,
               const QString& timeLabel, const QString& subject);

    // Where a report is proposed to be saved: the folder, the name and the date.
    static QString proposedPdfPath(const QString& folder, const std::string& username,
                                   const QDate& date);
    // The documents folder where it exists, else the home folder; always absolute.
    static QString reportFolder();

    static constexpr int maxFileNameCharacters = 100;
    static constexpr int maxFileNameBytes = 255;

private:
    static QString faultText(const PrintResult& result);

    MessageBoxes& m_messages;
    ReportPrinter& m_printer;
    SaveDialog& m_saveDialog;
    Calendar& m_calendar;
};
