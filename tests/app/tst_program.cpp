// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "about/aboutwindow.h"
#include "programfixture.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>

// Each case drives the real windows through their named controls and asks Program which windows
// exist. Every case gets a new fixture, built in init and dropped in cleanup.
class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void beginOpensTheDrillAndHidesTheSetup();
    void closingTheDrillShowsTheSetupAsItWas();
    void theSetupComesBackWithItsFocus_data();
    void theSetupComesBackWithItsFocus();
    void exitInTheDrillClosesBoth();
    void aboutIsOneWindowAcrossWindows();
    void aboutKeepsTheProgramRunningAfterExit();

private:
    // Builds a one-problem exercise with both upper bounds set to highest and the other fields
    // left at TypedExercise's defaults. It returns whatever openDrill gives, so callers check it
    // for null before using it.
    DrillWindow* begin(Operation operation, const QString& highest);
    // Finds a control by object name inside the fixture's setup window; the caller picks the
    // widget type.
    template <typename T> T* inSetup(const char* name) const
    {
        return control<T>(app->setup(), name);
    }

    // Owned here and replaced for each case, so no window or state carries over from one case to
    // the next.
    std::unique_ptr<ProgramFixture> app;
    // Points into app. It is cleared in cleanup before app is reset, so it never outlives the
    // fixture it points into.
    Program* program = nullptr;
};

void tst_Program::initTestCase()
{
    // The tests that watch the program end run the event loop, which quits as the program would.
    QApplication::setQuitOnLastWindowClosed(true);
}

namespace {

// Runs the event loop until the program ends, as it does once its last window has closed;
// a stuck program fails the test instead of hanging it.
bool runsUntilItEnds()
{
    // Set only by the guard's timeout. It tells the caller whether the loop ended on its own or
    // was forced to quit.
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    // The lambda captures the locals by reference. This holds because exec() returns before guard
    // and timedOut go out of scope.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    // Ten seconds. If the program ends first, exec() returns, the guard never fires and the
    // function returns true.
    guard.start(10000);
    QApplication::exec();
    return !timedOut;
}

} // namespace

void tst_Program::init()
{
    // Each case gets a new fixture, so windows left open or closed by one case never reach the
    // next.
    app = std::make_unique<ProgramFixture>();
    program = &app->program;
}

void tst_Program::cleanup()
{
    warnSeedIfFailed();
    program = nullptr;
    // The fixture goes last, after program has stopped pointing into it.
    app.reset();
}

DrillWindow* tst_Program::begin(Operation operation, const QString& highest)
{
    TypedExercise typed;
    typed.operation = operation;
    typed.problems = QStringLiteral("1");
    typed.firstUpper = highest;
    typed.secondUpper = highest;
    return app->openDrill(typed);
}

void tst_Program::beginOpensTheDrillAndHidesTheSetup()
{
    // The multiplication drill is expected under the object name frmMultiply, and no other
    // operation's window may exist.
    DrillWindow* drill = begin(Operation::Multiplication, QStringLiteral("12"));
    QVERIFY(drill);
    QVERIFY(drill->isVisible());
    QCOMPARE(drill->objectName(), QStringLiteral("frmMultiply"));
    QVERIFY(!program->setupWindow()->isVisible());
    QVERIFY(!program->drillWindow(Operation::Addition));
}

void tst_Program::closingTheDrillShowsTheSetupAsItWas()
{
    DrillWindow* drill = begin(Operation::Division, QStringLiteral("20"));
    QVERIFY(drill);
    // Return on the empty answer box touches the run before Menu is clicked. The later check that
    // Totaltried is 0 then shows the next Begin gets a new window, not this state.
    QTest::keyClick(control<QLineEdit>(drill, "txtanswer"), Qt::Key_Return);
    QTest::mouseClick(control<QPushButton>(drill, "cmdmenu"), Qt::LeftButton);

    // Retried because the drill window goes away after the click rather than during it.
    QTRY_VERIFY(!program->drillWindow(Operation::Division));
    QVERIFY(program->setupWindow()->isVisible());
    // The setup still shows division and the bounds of 20 that begin typed in, as they were before
    // the drill opened.
    QVERIFY(inSetup<QRadioButton>("optdivide")->isChecked());
    QCOMPARE(inSetup<QLineEdit>("txtfirstupper")->text(), QStringLiteral("20"));
    QCOMPARE(inSetup<QLineEdit>("txtsecondupper")->text(), QStringLiteral("20"));

    // A new Begin loads a fresh window.
    drill = begin(Operation::Division, QStringLiteral("20"));
    QVERIFY(drill);
    // Attempts back at 1 and Totaltried at 0 mean a new window, not the one the Return above
    // touched.
    QCOMPARE(drill->state().Attempts, 1);
    QCOMPARE(drill->state().Totaltried, 0);
}

void tst_Program::theSetupComesBackWithItsFocus_data()
{
    // Eight rows: Return in each of the six text boxes, Return on optmultiply, and a mouse click
    // on cmdBegin.
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("clicked");
    for (const char* box : {"txtname", "txtnumberofproblems", "txtfirstlower", "txtfirstupper",
                            "txtsecondlower", "txtsecondupper"})
        QTest::addRow("Enter in %s", box) << QByteArray(box) << false;
    QTest::addRow("Enter on optmultiply") << QByteArray("optmultiply") << false;
    QTest::addRow("a click on cmdBegin") << QByteArray("cmdBegin") << true;
}

void tst_Program::theSetupComesBackWithItsFocus()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, clicked);
    TypedExercise typed;
    typed.operation = Operation::Multiplication;
    app->fill(typed);
    auto* target = inSetup<QWidget>(name.constData());
    if (clicked) {
        QTest::mouseClick(target, Qt::LeftButton);
    } else {
        // Focus is set first so that Return goes to target. The same widget must hold the focus
        // again once the setup returns.
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
    }
    DrillWindow* drill = program->drillWindow(Operation::Multiplication);
    QVERIFY(drill);
    // Waiting until the drill is active lets the focus settle before Menu is clicked.
    QVERIFY(QTest::qWaitForWindowActive(drill));

    QTest::mouseClick(control<QPushButton>(drill, "cmdmenu"), Qt::LeftButton);
    QTRY_VERIFY(!program->drillWindow(Operation::Multiplication));
    QVERIFY(QTest::qWaitForWindowActive(program->setupWindow()));
    QCOMPARE(QApplication::focusWidget(), target);
}

void tst_Program::exitInTheDrillClosesBoth()
{
    // QPointer turns null when the window is deleted, so the checks below prove both windows were
    // destroyed, not just hidden.
    QPointer<DrillWindow> drill = begin(Operation::Addition, QStringLiteral("9"));
    QVERIFY(drill);
    QPointer<SetupWindow> setup = program->setupWindow();
    control<QAction>(drill, "mnuExit")->trigger();
    QTRY_VERIFY(!drill);
    QTRY_VERIFY(!setup);
}

void tst_Program::aboutIsOneWindowAcrossWindows()
{
    control<QAction>(program->setupWindow(), "mnuAbout")->trigger();
    // The same pointer must come back when About is asked for from the drill.
    AboutWindow* about = program->aboutWindow();
    QVERIFY(about);
    QVERIFY(about->isVisible());

    DrillWindow* drill = begin(Operation::Subtraction, QStringLiteral("9"));
    QVERIFY(drill);
    control<QAction>(drill, "mnuAbout")->trigger();
    QCOMPARE(program->aboutWindow(), about);
    // Counts the About windows among all top-level widgets; there must be exactly one.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* widget) { return qobject_cast<AboutWindow*>(widget); }),
             1);

    // The drill keeps working beside it, and Menu leaves it open.
    QTest::keyClicks(control<QLineEdit>(drill, "txtanswer"),
                     QString::number(drill->state().Totaltried));
    QTest::keyClick(control<QLineEdit>(drill, "txtanswer"), Qt::Key_Return);
    QCOMPARE(drill->state().Totaltried, 1);
    QTest::mouseClick(control<QPushButton>(drill, "cmdmenu"), Qt::LeftButton);
    // Menu brings the setup back and leaves About open.
    QVERIFY(about->isVisible());
    QVERIFY(program->setupWindow()->isVisible());
}

void tst_Program::aboutKeepsTheProgramRunningAfterExit()
{
    control<QAction>(program->setupWindow(), "mnuAbout")->trigger();
    QPointer<AboutWindow> about = program->aboutWindow();
    QVERIFY(about);
    bool aboutOpenAfterExit = false;
    // Once Exit has closed the setup window and the loop has gone on, the About window is
    // still there; closing it ends the program.
    connect(program->setupWindow(), &QObject::destroyed, this, [&] {
        QTimer::singleShot(0, this, [&] {
            aboutOpenAfterExit = about && about->isVisible();
            if (about)
                about->close();
        });
    });
    // Exit is triggered from inside the loop that runsUntilItEnds starts, so the program's end is
    // seen in that loop.
    QTimer::singleShot(0, this,
                       [&] { control<QAction>(program->setupWindow(), "mnuExit")->trigger(); });
    QVERIFY(runsUntilItEnds());
    QVERIFY(aboutOpenAfterExit);
    // Null here means closing About deleted it, and that close is what ended the loop.
    QVERIFY(!about);
}

QTEST_MAIN(tst_Program)
#include "tst_program.moc"
