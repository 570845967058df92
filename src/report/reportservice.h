#pragma once

#include "model/drillstate.h"
#include "model/exercisesettings.h"

#include <QDate>
#include <QString>

class Calendar;
class MessageBoxes;
class QWidget;
class ReportPrinter;
class SaveDialog;

// Prints the results report of a drill window, or says why it did not.
class ReportService
{
public:
    ReportService(MessageBoxes& messages, ReportPrinter& printer, SaveDialog& saveDialog,
                  Calendar& calendar);

    void print(QWidget* owner, const ExerciseSettings& settings, const DrillState& state,
               const QString& timeLabel, const char* subject);

    // Where a report is proposed to be saved: the documents folder, the name and the date.
    static QString proposedPdfPath(const QString& folder, const std::string& username,
                                   const QDate& date);

private:
    MessageBoxes& m_messages;
    ReportPrinter& m_printer;
    SaveDialog& m_saveDialog;
    Calendar& m_calendar;
};
