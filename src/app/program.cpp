// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "app/program.h"

#include "about/aboutwindow.h"
#include "drill/drillwindow.h"
#include "platform/centredshow.h"
#include "setup/setupwindow.h"
#include "widgets/modaldialog.h"

#include <QGuiApplication>
#include <cstddef>

// m_report gets the services straight from the parameter, so it does not depend on m_services
// being set up first.
Program::Program(PlatformServices services, QObject* parent)
    : QObject(parent), m_services(services),
      m_report(services.messages, services.printer, services.saveDialog, services.passwordDialog,
               services.calendar)
{
    // The program ends with its last window: a box that a print's answer would still open
    // then, owned by no window, would hold the end up.
    connect(qApp, &QGuiApplication::lastWindowClosed, this, &endModalDialogs);
}

// Each QPointer turns null once its window is destroyed, so a window that already closed itself
// through WA_DeleteOnClose is only a delete of null here.
Program::~Program()
{
    // Windows still open when the program object goes (tests) go with it.
    for (const auto& drill : m_drills)
        delete drill.data();
    delete m_about.data();
    delete m_setup.data();
}

void Program::start()
{
    // Closing the setup window destroys it and nulls m_setup, so a later start() builds a fresh
    // one and connects it again.
    if (!m_setup) {
        m_setup = new SetupWindow(m_services.messages, m_services.random, m_services.colors);
        m_setup->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_setup, &SetupWindow::drillRequested, this, &Program::openDrill);
        connect(m_setup, &SetupWindow::aboutRequested, this, &Program::showAbout);
    }
    showCentred(m_setup);
}

SetupWindow* Program::setupWindow() const
{
    return m_setup;
}

DrillWindow* Program::drillWindow(Operation operation) const
{
    return m_drills[static_cast<std::size_t>(operation)];
}

void Program::openDrill(Operation operation, const ExerciseSettings& settings)
{
    auto& slot = m_drills[static_cast<std::size_t>(operation)];
    // One window per operation: a second request only raises the open one, and its settings are
    // left as they were.
    if (slot) {
        slot->raise();
        return;
    }
    m_settings = settings;
    slot = new DrillWindow(operation, m_settings, m_services.random);
    connect(slot, &DrillWindow::reportRequested, this,
            [this, drill = slot.data()](const DrillState& state, const QString& time,
                                        const QString& subject) {
                // m_settings is read when the report is printed, not when the window opened, so a
                // later Begin for another operation changes what this window's report prints.
                m_report.print(drill, m_settings, state, time, subject);
            });
    connect(slot, &DrillWindow::closed, this, [this] {
        if (m_setup) {
            m_setup->show();
            m_setup->activateWindow();
        }
    });
    connect(slot, &DrillWindow::exitRequested, this, [this] {
        if (m_setup)
            m_setup->close();
    });
    connect(slot, &DrillWindow::aboutRequested, this, &Program::showAbout);
    showCentred(slot);
}

void Program::showAbout()
{
    // Only the first opening is centred; later requests bring the existing window to the front
    // where it stands.
    if (!m_about) {
        m_about = new AboutWindow;
        showCentred(m_about);
        return;
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

AboutWindow* Program::aboutWindow() const
{
    return m_about;
}
