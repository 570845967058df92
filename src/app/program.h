// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/exercisesettings.h"
#include "model/operation.h"
#include "report/reportservice.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <chrono>

class Calendar;
class ColorDialog;
class DrillWindow;
class AboutWindow;
class SetupWindow;
class MessageBoxes;
class RandomSource;
class ReportPrinter;
class SaveDialog;
class PasswordDialog;

// What the program takes from the system; tests pass fakes.
struct PlatformServices
{
    MessageBoxes& messages;
    RandomSource& random;
    ColorDialog& colors;
    ReportPrinter& printer;
    SaveDialog& saveDialog;
    PasswordDialog& passwordDialog;
    Calendar& calendar;
};

// The program-wide window instances. start() creates the setup window; a drill window or the
// About window is created the first time it is used. A closed window is gone, and the next
// use creates it afresh.
class Program : public QObject
{
    Q_OBJECT

public:
    explicit Program(PlatformServices services, QObject* parent = nullptr);
    ~Program() override;

    // Creates and shows the setup window.
    void start();

    // None before start(), or once the setup window has closed.
    SetupWindow* setupWindow() const;
    // The open drill window of `operation`, if there is one.
    DrillWindow* drillWindow(Operation operation) const;
    AboutWindow* aboutWindow() const;

    // The exercise the drill windows run, as Begin last handed it over.
    const ExerciseSettings& settings() const { return m_settings; }

    void openDrill(Operation operation, const ExerciseSettings& settings);
    void showAbout();
    // A report is on its way to the printer, or its answer is being told.
    bool printing() const { return m_report.printing(); }
    // Tells a print under way to stop; false when it has not ended within `wait`.
    bool stopPrinting(std::chrono::milliseconds wait) { return m_report.stopPrinting(wait); }

private:
    PlatformServices m_services;
    ReportService m_report;
    // The program's own, not the setup window's: File > Exit in a drill window closes the
    // setup window, and may do so while the report's boxes are open.
    ExerciseSettings m_settings;
    QPointer<SetupWindow> m_setup;
    std::array<QPointer<DrillWindow>, 4> m_drills;
    QPointer<AboutWindow> m_about;
};
