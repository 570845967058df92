#include "about/aboutwindow.h"
#include "app/program.h"
#include "drill/drillwindow.h"
#include "fakes.h"
#include "setup/setupwindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

class tst_Program : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void beginOpensTheDrillAndHidesTheSetup();
    void closingTheDrillShowsTheSetupAsItWas();
    void exitInTheDrillClosesBoth();
    void aboutIsOneWindowAcrossWindows();
    void aboutKeepsTheProgramRunningAfterExit();

private:
    void begin(const char* option, const QString& highest);
    template <typename T> T* inSetup(const char* name) const
    {
        return program->setupWindow()->findChild<T*>(QLatin1String(name));
    }

    std::unique_ptr<FakePlatform> platform;
    std::unique_ptr<Program> program;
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
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::quit();
    });
    guard.start(10000);
    QApplication::exec();
    return !timedOut;
}

} // namespace

void tst_Program::init()
{
    platform = std::make_unique<FakePlatform>();
    program = std::make_unique<Program>(PlatformServices{platform->messages, platform->random,
                                                         platform->colors, platform->printer,
                                                         platform->saveDialog, platform->calendar});
    program->start();
    QVERIFY(QTest::qWaitForWindowActive(program->setupWindow()));
}

void tst_Program::cleanup()
{
    warnSeedIfFailed();
    program.reset();
    platform.reset();
}

void tst_Program::begin(const char* option, const QString& highest)
{
    QLineEdit* name = inSetup<QLineEdit>("txtname");
    name->clear();
    QTest::keyClicks(name, QStringLiteral("ann"));
    QTest::mouseClick(inSetup<QRadioButton>(option), Qt::LeftButton);
    for (const char* box : {"txtnumberofproblems", "txtfirstlower", "txtsecondlower"}) {
        inSetup<QLineEdit>(box)->setText(QStringLiteral("1"));
    }
    for (const char* box : {"txtfirstupper", "txtsecondupper"})
        inSetup<QLineEdit>(box)->setText(highest);
    QTest::keyClick(name, Qt::Key_Return);
}

void tst_Program::beginOpensTheDrillAndHidesTheSetup()
{
    begin("optmultiply", QStringLiteral("12"));
    DrillWindow* drill = program->drillWindow(Operation::Multiplication);
    QVERIFY(drill);
    QVERIFY(drill->isVisible());
    QCOMPARE(drill->objectName(), QStringLiteral("frmMultiply"));
    QVERIFY(!program->setupWindow()->isVisible());
    QVERIFY(!program->drillWindow(Operation::Addition));
}

void tst_Program::closingTheDrillShowsTheSetupAsItWas()
{
    begin("optdivide", QStringLiteral("20"));
    DrillWindow* drill = program->drillWindow(Operation::Division);
    QVERIFY(drill);
    QTest::keyClick(drill->findChild<QLineEdit*>("txtanswer"), Qt::Key_Return);
    QTest::mouseClick(drill->findChild<QPushButton*>("cmdmenu"), Qt::LeftButton);

    QTRY_VERIFY(!program->drillWindow(Operation::Division));
    QVERIFY(program->setupWindow()->isVisible());
    QVERIFY(inSetup<QRadioButton>("optdivide")->isChecked());
    QCOMPARE(inSetup<QLineEdit>("txtfirstupper")->text(), QStringLiteral("20"));
    QCOMPARE(inSetup<QLineEdit>("txtsecondupper")->text(), QStringLiteral("20"));

    // A new Begin loads a fresh window.
    begin("optdivide", QStringLiteral("20"));
    drill = program->drillWindow(Operation::Division);
    QVERIFY(drill);
    QCOMPARE(drill->state().Attempts, 1);
    QCOMPARE(drill->state().Totaltried, 0);
}

void tst_Program::exitInTheDrillClosesBoth()
{
    begin("optAdd", QStringLiteral("9"));
    QPointer<DrillWindow> drill = program->drillWindow(Operation::Addition);
    QVERIFY(drill);
    QPointer<SetupWindow> setup = program->setupWindow();
    drill->findChild<QAction*>("mnuExit")->trigger();
    QTRY_VERIFY(!drill);
    QTRY_VERIFY(!setup);
}

void tst_Program::aboutIsOneWindowAcrossWindows()
{
    program->setupWindow()->findChild<QAction*>("mnuAbout")->trigger();
    AboutWindow* about = program->aboutWindow();
    QVERIFY(about);
    QVERIFY(about->isVisible());

    begin("optsub", QStringLiteral("9"));
    DrillWindow* drill = program->drillWindow(Operation::Subtraction);
    QVERIFY(drill);
    drill->findChild<QAction*>("mnuAbout")->trigger();
    QCOMPARE(program->aboutWindow(), about);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QCOMPARE(std::count_if(windows.begin(), windows.end(),
                           [](QWidget* widget) { return qobject_cast<AboutWindow*>(widget); }),
             1);

    // The drill keeps working beside it, and Menu leaves it open.
    QTest::keyClicks(drill->findChild<QLineEdit*>("txtanswer"),
                     QString::number(drill->state().Totaltried));
    QTest::keyClick(drill->findChild<QLineEdit*>("txtanswer"), Qt::Key_Return);
    QCOMPARE(drill->state().Totaltried, 1);
    QTest::mouseClick(drill->findChild<QPushButton*>("cmdmenu"), Qt::LeftButton);
    QVERIFY(about->isVisible());
    QVERIFY(program->setupWindow()->isVisible());
}

void tst_Program::aboutKeepsTheProgramRunningAfterExit()
{
    program->setupWindow()->findChild<QAction*>("mnuAbout")->trigger();
    QPointer<AboutWindow> about = program->aboutWindow();
    QVERIFY(about);
    bool aboutOpenAfterExit = false;
    QTimer::singleShot(0, this,
                       [&] { program->setupWindow()->findChild<QAction*>("mnuExit")->trigger(); });
    QTimer::singleShot(200, this, [&] {
        aboutOpenAfterExit = about && about->isVisible();
        if (about)
            about->close();
    });
    QVERIFY(runsUntilItEnds());
    QVERIFY(aboutOpenAfterExit);
    QVERIFY(!about);
}

QTEST_MAIN(tst_Program)
#include "tst_program.moc"
