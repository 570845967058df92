// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "app/program.h"
#include "app/quitonsignal.h"
#include "model/randomsource.h"
#include "platform/calendar.h"
#include "platform/colordialog.h"
#include "platform/messageboxes.h"
#include "platform/moduleprinter.h"
#include "platform/nosettings.h"
#include "platform/passworddialog.h"
#include "platform/savedialog.h"
#include "platform/translations.h"
#include "widgets/heldkeys.h"
#include "widgets/pictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

// Where none of these names a display, Qt finds no platform to show windows on and aborts,
// leaving a core file behind, so the program says so itself before it starts the toolkit.
bool displayNamed()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    }
    return false;
}

int sayNoDisplay(int argc, char* argv[])
{
    const QCoreApplication core(argc, argv);
    installTranslations(QLocale::system());
    //: Said on the terminal when the program is started outside a desktop. DISPLAY and
    //: WAYLAND_DISPLAY are the names of the variables, kept as they are.
    const QString line = QCoreApplication::translate(
        "Start", "Drillmate needs a display to show its windows on, and neither DISPLAY nor "
                 "WAYLAND_DISPLAY names one.");
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!displayNamed())
        return sayNoDisplay(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drillmate"));
    QApplication::setApplicationVersion(QStringLiteral(DRILLMATE_VERSION));
    // Ties the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.drillmate.Drillmate"));
    QApplication::setWindowIcon(programIcon());
    sendHeldKeysToTheKeyboard();
    keepNoSettings();
    installTranslations(QLocale::system());

    QtMessageBoxes messages;
    ClockRandomSource random;
    QtColorDialog colors;
    ModulePrinter printer;
    QtSaveDialog saveDialog;
    QtPasswordDialog passwordDialog;
    SystemCalendar calendar;
    Program program({messages, random, colors, printer, saveDialog, passwordDialog, calendar});
    const QuitOnSignal signalWatch;
    program.start();
    int status = QApplication::exec();
    // Ended by a signal: said so by the exit status, as the signal itself would have.
    if (const auto number = signalWatch.received())
        status = 128 + *number;
    // The printer stops a print within its own bound; should it not, the program still ends
    // within a second, and the process takes the print's thread along.
    if (!program.stopPrinting(std::chrono::milliseconds(500))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
