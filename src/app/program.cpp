#include "program.h"

#include "about/frmabout.h"
#include "drill/drillwindow.h"
#include "platform/windowplacement.h"
#include "setup/frmmain.h"

Program::Program(PlatformServices services, QObject* parent)
    : QObject(parent), m_services(services),
      m_report(services.messages, services.printer, services.saveDialog, services.calendar)
{
}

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
    frmMain* setup = setupWindow();
    centerOnScreen(setup);
    setup->show();
    // Where no window manager hands out the focus, the menus' shortcuts would stay dead.
    setup->activateWindow();
}

frmMain* Program::setupWindow()
{
    if (!m_setup) {
        m_setup = new frmMain(m_services.messages, m_services.random, m_services.colors);
        m_setup->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_setup, &frmMain::drillRequested, this, &Program::openDrill);
        connect(m_setup, &frmMain::aboutRequested, this, &Program::showAbout);
    }
    return m_setup;
}

DrillWindow* Program::openDrillWindow(Operation operation) const
{
    return m_drills[static_cast<std::size_t>(operation)];
}

void Program::openDrill(Operation operation)
{
    auto& slot = m_drills[static_cast<std::size_t>(operation)];
    if (slot) {
        slot->raise();
        return;
    }
    frmMain* setup = setupWindow();
    slot = new DrillWindow(operation, setup->settings(), m_services.random, m_report);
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
    centerOnScreen(slot);
    slot->show();
    slot->activateWindow();
}

void Program::showAbout()
{
    if (!m_about) {
        m_about = new frmAbout;
        centerOnScreen(m_about);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

frmAbout* Program::openAboutWindow() const
{
    return m_about;
}
