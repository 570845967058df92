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
#include "widgets/pictures.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drillmate"));
    QApplication::setApplicationVersion(QStringLiteral(DRILLMATE_VERSION));
    // Ties the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.drillmate.Drillmate"));
    QApplication::setWindowIcon(programIcon());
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
    const int status = QApplication::exec();
    // Ended by a signal: said so by the exit status, as the signal itself would have.
    if (const auto number = signalWatch.received())
        return 128 + *number;
    return status;
}
