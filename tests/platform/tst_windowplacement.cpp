// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// Where the windows open, at the scale this run is given (QT_SCALE_FACTOR): centred where they
// fit, and with their title and menu bars on the screen where they do not. The program's
// windows are placed as they are, since no window manager frames them here; a frame the window
// manager tells beforehand is given to plain windows.

#include "platform/windowplacement.h"
#include "programfixture.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <memory>

namespace {

// How a frame stands along one side of the screen.
enum class Along
{
    Centred,
    FromTheEdge
};

// Whether the frame, `start` and `length` along one side of the screen's available area
// (`areaStart`, `areaLength`), stands there as `along` says.
bool stands(Along along, int start, int length, int areaStart, int areaLength)
{
    // QRect's centre rounds down; twice it is exact.
    if (along == Along::Centred)
        return std::abs(2 * start + length - (2 * areaStart + areaLength)) <= 1;
    return start == areaStart;
}

} // namespace

Q_DECLARE_METATYPE(Along)

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init() { app = std::make_unique<ProgramFixture>(); }
    void cleanup() { app.reset(); }

    void windowsOpenWhereTheirMenusCanBeReached_data();
    void windowsOpenWhereTheirMenusCanBeReached();
    void aFrameToldBeforehandIsPlacedOnTheScreen_data();
    void aFrameToldBeforehandIsPlacedOnTheScreen();

private:
    std::unique_ptr<ProgramFixture> app;
};

void tst_WindowPlacement::windowsOpenWhereTheirMenusCanBeReached_data()
{
    QTest::addColumn<bool>("drill");
    QTest::addRow("setup window") << false;
    QTest::addRow("drill window") << true;
}

void tst_WindowPlacement::windowsOpenWhereTheirMenusCanBeReached()
{
    QFETCH(bool, drill);
    QWidget* window = app->setup();
    if (drill)
        window = app->openDrill({});
    QVERIFY(window);
    const QRect available = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    qInfo() << "scale" << qgetenv("QT_SCALE_FACTOR") << "screen" << available << "window" << frame;

    QVERIFY2(available.contains(frame.topLeft()), "the window's top left is off the screen");
    // Each way it fits it is centred, each way it does not it starts at the screen's edge. The
    // frame is measured once the window is shown, so it may be off centre by its border.
    const int border = qMax(frame.width() - window->width(), frame.height() - window->height());
    if (frame.width() <= available.width())
        QVERIFY(qAbs(frame.center().x() - available.center().x()) <= border + 1);
    else
        QCOMPARE(frame.left(), available.left());
    if (frame.height() <= available.height())
        QVERIFY(qAbs(frame.center().y() - available.center().y()) <= border + 1);
    else
        QCOMPARE(frame.top(), available.top());
}

void tst_WindowPlacement::aFrameToldBeforehandIsPlacedOnTheScreen_data()
{
    // The client area's size is the available area's, grown by `grown` (shrunk where less than
    // nothing); the frame is openbox's at the normal scale.
    QTest::addColumn<QSize>("grown");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<Along>("across");
    QTest::addColumn<Along>("down");
    const QMargins openbox(1, 20, 1, 1);
    QTest::addRow("a window that fits is centred by its frame")
        << QSize(-100, -80) << openbox << Along::Centred << Along::Centred;
    QTest::addRow("a frame the size of the area fills it")
        << QSize(-2, -21) << openbox << Along::FromTheEdge << Along::FromTheEdge;
    QTest::addRow("a frame a pixel too wide starts at the left edge")
        << QSize(-1, -80) << openbox << Along::FromTheEdge << Along::Centred;
    QTest::addRow("a frame a pixel too tall starts at the top edge")
        << QSize(-100, -20) << openbox << Along::Centred << Along::FromTheEdge;
    QTest::addRow("a window larger than the area starts at its top left")
        << QSize(300, 200) << openbox << Along::FromTheEdge << Along::FromTheEdge;
    QTest::addRow("a frame with a wide left border is centred by it")
        << QSize(-100, -80) << QMargins(40, 5, 0, 0) << Along::Centred << Along::Centred;
}

void tst_WindowPlacement::aFrameToldBeforehandIsPlacedOnTheScreen()
{
    QFETCH(QSize, grown);
    QFETCH(QMargins, frame);
    QFETCH(Along, across);
    QFETCH(Along, down);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.setFixedSize(available.size() + grown);

    placeOnScreen(&window, frame);
    QCOMPARE(window.size(), available.size() + grown);
    const QRect outer = window.geometry().marginsAdded(frame);
    qInfo() << "screen" << available << "frame" << outer;
    QVERIFY(stands(across, outer.left(), outer.width(), available.left(), available.width()));
    QVERIFY(stands(down, outer.top(), outer.height(), available.top(), available.height()));
}

QTEST_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
