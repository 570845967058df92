// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// Where the windows open, at the scale this run is given (QT_SCALE_FACTOR): centred where they
// fit, and with their title and menu bars on the screen where they do not.

#include "programfixture.h"

#include <QScreen>
#include <QTest>
#include <memory>

class tst_WindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init() { app = std::make_unique<ProgramFixture>(); }
    void cleanup() { app.reset(); }

    void windowsOpenWhereTheirMenusCanBeReached_data();
    void windowsOpenWhereTheirMenusCanBeReached();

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

QTEST_MAIN(tst_WindowPlacement)
#include "tst_windowplacement.moc"
