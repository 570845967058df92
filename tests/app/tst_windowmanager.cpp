// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// The windows under a real window manager on an X server (window-manager-check starts both):
// what the window manager lets the learner do with each window, where it opens (with its title
// and menu bars on the screen even where it is larger than the screen), and the setup window's
// focus when it comes back.

#include "about/aboutwindow.h"
#include "programfixture.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPoint>
#include <QProcess>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Reads the X server directly, beside the program's own connection.
class XServer
{
public:
    XServer() : m_connection(xcb_connect(nullptr, nullptr))
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        m_root = xcb_setup_roots_iterator(setup).data->root;
    }
    ~XServer() { xcb_disconnect(m_connection); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    bool connected() const { return xcb_connection_has_error(m_connection) == 0; }

    xcb_atom_t atom(const char* name) const
    {
        auto* reply = xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return value;
    }

    std::vector<std::uint32_t> values32(xcb_window_t window, const char* property) const
    {
        auto* reply =
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, window, atom(property),
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                   nullptr);
        std::vector<std::uint32_t> values;
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return values;
    }

    // The window's client area on the screen, where the server has it.
    QRect client(xcb_window_t window) const
    {
        auto* geometry =
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr);
        auto* origin = xcb_translate_coordinates_reply(
            m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr);
        QRect result;
        if (geometry && origin)
            result = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        std::free(geometry);
        std::free(origin);
        return result;
    }

    // The window's frame on the screen: its client area grown by the extents its window
    // manager reports; empty while it has not framed the window.
    QRect frame(xcb_window_t window) const
    {
        const std::vector<std::uint32_t> extents = values32(window, "_NET_FRAME_EXTENTS");
        if (extents.size() != 4)
            return {};
        return client(window).adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]),
                                       int(extents[3]));
    }

    // The part of the screen the window manager leaves to windows, as it tells it, in the
    // screen's own pixels whatever scale the program runs at; the whole screen where it
    // tells nothing.
    QRect workArea() const
    {
        const std::vector<std::uint32_t> area = values32(m_root, "_NET_WORKAREA");
        if (area.size() >= 4)
            return QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
        return client(m_root);
    }

    // The window manager's own list of what it lets the user do with the window.
    bool allows(xcb_window_t window, const char* action) const
    {
        const std::vector<std::uint32_t> actions = values32(window, "_NET_WM_ALLOWED_ACTIONS");
        const xcb_atom_t wanted = atom(action);
        return std::find(actions.begin(), actions.end(), wanted) != actions.end();
    }

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

xcb_window_t native(const QWidget* window)
{
    return static_cast<xcb_window_t>(window->winId());
}

// A press on the title bar, a move in two steps and a release, as the pointer does them
// (XTest): a window manager starts a move on the first step and moves on the next. Like a
// hand, the pointer takes a moment over each step, which the window manager grabs it in.
void dragTitleBar(const QRect& frame, int top, QPoint by)
{
    const QPoint from(frame.left() + frame.width() / 3, frame.top() + top / 2);
    QStringList arguments;
    const auto moveTo = [&arguments](QPoint to) {
        arguments << "mousemove"
                  << "--sync" << QString::number(to.x()) << QString::number(to.y());
    };
    const auto pause = [&arguments] {
        arguments << "sleep"
                  << "0.05";
    };
    moveTo(from);
    arguments << "mousedown"
              << "1";
    pause();
    moveTo(from + by / 2);
    pause();
    moveTo(from + by);
    pause();
    arguments << "mouseup"
              << "1";
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

// One of the program's pixels in the screen's, rounded up: how far from the screen pixel it
// was meant for a place reckoned in the program's pixels may land.
int programPixel(const QWidget* window)
{
    return static_cast<int>(std::ceil(window->devicePixelRatioF()));
}

QString described(const QRect& rect)
{
    return QStringLiteral("(%1, %2) %3 x %4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.width())
        .arg(rect.height());
}

enum class Window
{
    Setup,
    Addition,
    Subtraction,
    Multiplication,
    Division,
    About
};

Operation operationOf(Window window)
{
    return static_cast<Operation>(static_cast<int>(window) - static_cast<int>(Window::Addition));
}

} // namespace

Q_DECLARE_METATYPE(Window)

class tst_WindowManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hintsReadBackAsAsked_data();
    void hintsReadBackAsAsked();
    void aDragOnTheTitleBarLeavesAFixedWindowInPlace_data();
    void aDragOnTheTitleBarLeavesAFixedWindowInPlace();
    void theFrameIsCentredOrStartsAtTheScreensEdge_data();
    void theFrameIsCentredOrStartsAtTheScreensEdge();
    void theTitleAndMenuBarsAreOnTheScreen_data();
    void theTitleAndMenuBarsAreOnTheScreen();
    void theSetupComesBackWithItsFocus_data();
    void theSetupComesBackWithItsFocus();

private:
    void windowRows();
    QWidget* open(Window window);
    // The window's frame once its window manager has framed and shown it.
    QRect framed(QWidget* window);

    std::unique_ptr<XServer> server;
    std::unique_ptr<ProgramFixture> app;
};

void tst_WindowManager::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    server = std::make_unique<XServer>();
    QVERIFY(server->connected());
}

void tst_WindowManager::init()
{
    app = std::make_unique<ProgramFixture>();
}

void tst_WindowManager::cleanup()
{
    app.reset();
}

void tst_WindowManager::windowRows()
{
    QTest::addColumn<Window>("window");
    QTest::addRow("frmMain") << Window::Setup;
    QTest::addRow("frmAddition") << Window::Addition;
    QTest::addRow("frmSubtraction") << Window::Subtraction;
    QTest::addRow("frmMultiply") << Window::Multiplication;
    QTest::addRow("frmDivision") << Window::Division;
    QTest::addRow("frmAbout") << Window::About;
}

QWidget* tst_WindowManager::open(Window window)
{
    switch (window) {
    case Window::Setup:
        return app->setup();
    case Window::About:
        control<QAction>(app->setup(), "mnuAbout")->trigger();
        if (!app->program.aboutWindow())
            QTest::qFail("Help, About opened no window", __FILE__, __LINE__);
        return app->program.aboutWindow();
    default:
        break;
    }
    TypedExercise typed;
    typed.operation = operationOf(window);
    return app->openDrill(typed);
}

QRect tst_WindowManager::framed(QWidget* window)
{
    if (!window || !QTest::qWaitForWindowExposed(window))
        return {};
    QRect frame;
    const bool known = QTest::qWaitFor([&] {
        frame = server->frame(native(window));
        return !frame.isEmpty();
    });
    return known ? frame : QRect();
}

void tst_WindowManager::hintsReadBackAsAsked_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<std::uint32_t>("functions");
    QTest::addColumn<std::uint32_t>("decorations");
    QTest::addColumn<bool>("movable");
    // Functions: resize 0x2, move 0x4, minimise 0x8, maximise 0x10, close 0x20.
    // Decorations: border 0x2, resize handle 0x4, title 0x8, menu 0x10, minimise 0x20.
    QTest::addRow("frmMain keeps Qt's") << Window::Setup << 0x2eu << 0x3eu << true;
    QTest::addRow("frmAddition") << Window::Addition << 0x0u << 0x0au << false;
    QTest::addRow("frmSubtraction") << Window::Subtraction << 0x0u << 0x0au << false;
    QTest::addRow("frmMultiply") << Window::Multiplication << 0x0u << 0x0au << false;
    QTest::addRow("frmDivision") << Window::Division << 0x0u << 0x0au << false;
    QTest::addRow("frmAbout") << Window::About << 0x20u << 0x1au << false;
}

void tst_WindowManager::hintsReadBackAsAsked()
{
    QFETCH(Window, window);
    QFETCH(std::uint32_t, functions);
    QFETCH(std::uint32_t, decorations);
    QFETCH(bool, movable);
    QWidget* shown = open(window);
    QVERIFY(!framed(shown).isEmpty());

    const std::vector<std::uint32_t> hints = server->values32(native(shown), "_MOTIF_WM_HINTS");
    QCOMPARE(hints.size(), std::size_t(5));
    QCOMPARE(hints[0], 0x3u); // functions and decorations both given
    QCOMPARE(hints[1], functions);
    QCOMPARE(hints[2], decorations);

    // And what the window manager makes of them, as far as it tells (a drag shows the move).
    const xcb_window_t id = native(shown);
    if (movable) {
        QVERIFY(server->allows(id, "_NET_WM_ACTION_MOVE"));
        return;
    }
    QVERIFY(!server->allows(id, "_NET_WM_ACTION_RESIZE"));
    QVERIFY(!server->allows(id, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    QVERIFY(!server->allows(id, "_NET_WM_ACTION_MAXIMIZE_VERT"));
    // openbox keeps minimise and close on every window whatever the hints say; icewm does not.
    if (qEnvironmentVariableIntValue("DRILLMATE_WM_HONOURS_EVERY_FUNCTION")) {
        QCOMPARE(server->allows(id, "_NET_WM_ACTION_MINIMIZE"), bool(functions & 0x8u));
        QCOMPARE(server->allows(id, "_NET_WM_ACTION_CLOSE"), bool(functions & 0x20u));
    }
}

void tst_WindowManager::aDragOnTheTitleBarLeavesAFixedWindowInPlace_data()
{
    windowRows();
}

void tst_WindowManager::aDragOnTheTitleBarLeavesAFixedWindowInPlace()
{
    QFETCH(Window, window);
    QWidget* shown = open(window);
    const QRect before = framed(shown);
    QVERIFY(!before.isEmpty());
    const int titleBar = int(server->values32(native(shown), "_NET_FRAME_EXTENTS").at(2));

    // A plain window in a corner, which any window manager lets the pointer drag: once it has
    // moved, the window manager has dealt with the drag before it too.
    QWidget movable;
    movable.setWindowTitle(QStringLiteral("movable"));
    movable.setGeometry(40, 60, 200, 80);
    movable.show();
    const QRect movableBefore = framed(&movable);
    QVERIFY(!movableBefore.isEmpty());
    QVERIFY(!movableBefore.intersects(before));

    // Some window managers take the first press on an inactive window for activating it.
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    dragTitleBar(before, titleBar, {60, 40});
    movable.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&movable));
    dragTitleBar(movableBefore, int(server->values32(native(&movable), "_NET_FRAME_EXTENTS").at(2)),
                 {60, 40});
    QTRY_COMPARE(server->frame(native(&movable)).topLeft(),
                 movableBefore.topLeft() + QPoint(60, 40));

    const QRect after = server->frame(native(shown));
    if (window == Window::Setup)
        QCOMPARE(after.topLeft(), before.topLeft() + QPoint(60, 40));
    else
        QCOMPARE(after, before);
}

void tst_WindowManager::theFrameIsCentredOrStartsAtTheScreensEdge_data()
{
    windowRows();
}

void tst_WindowManager::theFrameIsCentredOrStartsAtTheScreensEdge()
{
    QFETCH(Window, window);
    QWidget* shown = open(window);
    const QRect frame = framed(shown);
    QVERIFY(!frame.isEmpty());
    const QRect screen = server->workArea();
    const int pixel = programPixel(shown);
    // Each way it fits, the frame is centred (QRect's centre rounds down; twice it is exact);
    // each way it does not, it starts at the screen's edge and runs off the far side.
    const auto placed = [pixel](int start, int length, int screenStart, int screenLength) {
        if (length <= screenLength)
            return std::abs(2 * start + length - (2 * screenStart + screenLength)) <= 2 * pixel;
        return start >= screenStart && start < screenStart + pixel;
    };
    const QString where =
        QStringLiteral("frame %1 on a screen area of %2").arg(described(frame), described(screen));
    QVERIFY2(placed(frame.left(), frame.width(), screen.left(), screen.width()), qPrintable(where));
    QVERIFY2(placed(frame.top(), frame.height(), screen.top(), screen.height()), qPrintable(where));
}

void tst_WindowManager::theTitleAndMenuBarsAreOnTheScreen_data()
{
    windowRows();
}

void tst_WindowManager::theTitleAndMenuBarsAreOnTheScreen()
{
    QFETCH(Window, window);
    QWidget* shown = open(window);
    const QRect frame = framed(shown);
    QVERIFY(!frame.isEmpty());
    const QRect screen = server->workArea();
    const QRect client = server->client(native(shown));

    // The title bar is the frame above the client area. Where it is wider than the screen it
    // runs off on the right; its whole height and its left end, where the title starts, are
    // always on the screen.
    const QRect titleBar(frame.topLeft(), QPoint(frame.right(), client.top() - 1));
    QVERIFY(!titleBar.isEmpty());
    QVERIFY2(screen.contains(titleBar.topLeft()) && screen.contains(titleBar.bottomLeft()),
             qPrintable(QStringLiteral("title bar %1 on a screen area of %2")
                            .arg(described(titleBar), described(screen))));

    // The About window has no menu bar. Every other window's menus are on the screen, each
    // title whole, where the learner can click it.
    if (window == Window::About)
        return;
    const auto* main = qobject_cast<QMainWindow*>(shown);
    QVERIFY(main);
    const QMenuBar* bar = main->menuBar();
    QVERIFY(!bar->actions().isEmpty());
    const qreal ratio = shown->devicePixelRatioF();
    const QPoint barOrigin = bar->mapTo(shown, QPoint(0, 0));
    for (QAction* menu : bar->actions()) {
        const QRect inWindow = bar->actionGeometry(menu).translated(barOrigin);
        const QRect title(client.topLeft() + inWindow.topLeft() * ratio, inWindow.size() * ratio);
        QVERIFY2(screen.contains(title),
                 qPrintable(QStringLiteral("menu %1 at %2 on a screen area of %3")
                                .arg(menu->text(), described(title), described(screen))));
    }
}

void tst_WindowManager::theSetupComesBackWithItsFocus_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("clicked");
    for (const char* box : {"txtname", "txtnumberofproblems", "txtfirstupper", "txtsecondupper"})
        QTest::addRow("Enter in %s", box) << QByteArray(box) << false;
    QTest::addRow("Enter on optsub") << QByteArray("optsub") << false;
    QTest::addRow("a click on cmdBegin") << QByteArray("cmdBegin") << true;
}

void tst_WindowManager::theSetupComesBackWithItsFocus()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, clicked);
    TypedExercise typed;
    typed.operation = Operation::Subtraction;
    app->fill(typed);
    SetupWindow* setup = app->setup();
    auto* target = control<QWidget>(setup, name.constData());
    if (clicked) {
        QTest::mouseClick(target, Qt::LeftButton);
    } else {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
    }
    QTRY_VERIFY(app->program.drillWindow(Operation::Subtraction));
    DrillWindow* drill = app->program.drillWindow(Operation::Subtraction);
    QVERIFY(QTest::qWaitForWindowActive(drill));

    QTest::mouseClick(control<QPushButton>(drill, "cmdmenu"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(setup));
    QCOMPARE(QApplication::focusWidget(), target);
}

QTEST_MAIN(tst_WindowManager)
#include "tst_windowmanager.moc"
