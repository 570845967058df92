#include "about/aboutwindow.h"
#include "app/program.h"
#include "drill/drillwindow.h"
#include "fakes.h"
#include "report/reportservice.h"
#include "setup/setupwindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <random>

// Long and hostile use of the real windows: nothing crashes, the counts stay consistent.
class tst_Storms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tenThousandEntersWithRandomTexts();
    void playAgainInEveryState();
    void zeroProblemsPastFortyThousandAnswers();
    void menuAndBeginAgainInALoop();
    void aboutOpenedAndClosedWhileAnswering();

private:
    DrillWindow* openDrill(Operation operation, int problems);
    void verifyCounts(DrillWindow* drill) const;
    void press(DrillWindow* drill, const QString& typed);

    std::unique_ptr<FakePlatform> fakes;
    std::unique_ptr<Program> program;
    std::mt19937_64 pick = seededPicks();
};

void tst_Storms::init()
{
    fakes = std::make_unique<FakePlatform>();
    program = std::make_unique<Program>(PlatformServices{fakes->messages, fakes->random,
                                                         fakes->colors, fakes->printer,
                                                         fakes->saveDialog, fakes->calendar});
    program->start();
}

void tst_Storms::cleanup()
{
    warnSeedIfFailed();
    program.reset();
    fakes.reset();
}

DrillWindow* tst_Storms::openDrill(Operation operation, int problems)
{
    SetupWindow* setup = program->setupWindow();
    const char* options[] = {"optAdd", "optsub", "optmultiply", "optdivide"};
    QTest::mouseClick(setup->findChild<QRadioButton*>(options[int(operation)]), Qt::LeftButton);
    auto set = [&](const char* box, const QString& text) {
        setup->findChild<QLineEdit*>(box)->setText(text);
    };
    set("txtname", QStringLiteral("storm"));
    set("txtnumberofproblems", QString::number(problems));
    set("txtfirstupper", QStringLiteral("20"));
    if (operation != Operation::Division) {
        set("txtfirstlower", QStringLiteral("-20"));
        set("txtsecondlower", QStringLiteral("-20"));
        set("txtsecondupper", QStringLiteral("20"));
    }
    QTest::mouseClick(setup->findChild<QPushButton*>("cmdBegin"), Qt::LeftButton);
    return program->drillWindow(operation);
}

void tst_Storms::verifyCounts(DrillWindow* drill) const
{
    const DrillState& state = drill->state();
    const int problems = program->setupWindow()->settings().Numberofproblems;
    QCOMPARE(state.Totalright + state.Totalwrong, state.Totaltried);
    QCOMPARE(state.Remaining, problems - state.Totaltried);
    QCOMPARE(drill->findChild<QLabel*>("lblremaining")->text(), QString::number(state.Remaining));
    if (state.Totaltried > 0)
        QCOMPARE(drill->findChild<QLabel*>("lblattempted")->text(),
                 QString::number(state.Totaltried));
}

void tst_Storms::press(DrillWindow* drill, const QString& typed)
{
    auto* box = drill->findChild<QLineEdit*>("txtanswer");
    box->setText(typed);
    QTest::keyClick(box, Qt::Key_Return);
}

void tst_Storms::tenThousandEntersWithRandomTexts()
{
    const QStringList junk{"", " ", "abc", "1e999", "--1", "7a", "0x10", "1,5", "\t", "+"};
    for (const Operation operation : allOperations) {
        DrillWindow* drill = openDrill(operation, 40);
        QVERIFY(drill);
        const ExerciseSettings& settings = program->setupWindow()->settings();
        for (int i = 0; i < 2500; ++i) {
            const int kind = std::uniform_int_distribution<int>(0, 9)(pick);
            QString typed;
            if (kind < 4)
                typed = QString::number(settings.Answer);
            else if (kind < 7)
                typed = QString::number(std::uniform_int_distribution<int>(-500, 500)(pick));
            else
                typed = junk[std::uniform_int_distribution<qsizetype>(0, junk.size() - 1)(pick)];
            press(drill, typed);
            verifyCounts(drill);
            if (kind == 9 && pick() % 8 == 0)
                QTest::mouseClick(drill->findChild<QPushButton*>("cmdagain"), Qt::LeftButton);
        }
        QTest::mouseClick(drill->findChild<QPushButton*>("cmdmenu"), Qt::LeftButton);
        QTRY_VERIFY(!program->drillWindow(operation));
    }
}

void tst_Storms::playAgainInEveryState()
{
    DrillWindow* drill = openDrill(Operation::Subtraction, 2);
    QVERIFY(drill);
    auto* again = drill->findChild<QPushButton*>("cmdagain");
    const ExerciseSettings& settings = program->setupWindow()->settings();
    auto playAgain = [&](int expectedAttempts) {
        QTest::mouseClick(again, Qt::LeftButton);
        QCOMPARE(drill->state().Attempts, expectedAttempts);
        QCOMPARE(drill->state().Totaltried, 0);
        QVERIFY(!drill->findChild<QLineEdit*>("txtanswer")->isReadOnly());
        QVERIFY(drill->timer()->isActive());
        verifyCounts(drill);
    };
    playAgain(2); // fresh
    press(drill, QString::number(settings.Answer));
    playAgain(3); // mid-run
    press(drill, QStringLiteral("junk"));
    playAgain(4); // after a text that was not a number
    press(drill, QString::number(settings.Answer));
    press(drill, QString::number(settings.Answer + 1));
    QVERIFY(drill->findChild<QLineEdit*>("txtanswer")->isReadOnly());
    playAgain(5); // finished
    playAgain(6); // twice in a row
}

void tst_Storms::zeroProblemsPastFortyThousandAnswers()
{
    DrillWindow* drill = openDrill(Operation::Addition, 0);
    QVERIFY(drill);
    for (int i = 0; i < 40001; ++i)
        press(drill, QStringLiteral("1"));
    QCOMPARE(drill->state().Totaltried, 40001);
    QCOMPARE(drill->state().Remaining, -40001);
    QCOMPARE(drill->findChild<QLabel*>("lblremaining")->text(), QStringLiteral("-40001"));
    verifyCounts(drill);
}

void tst_Storms::menuAndBeginAgainInALoop()
{
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    for (int i = 0; i < 200; ++i) {
        const Operation operation = allOperations[std::size_t(i % 4)];
        QPointer<DrillWindow> drill = openDrill(operation, 3);
        QVERIFY(drill);
        QCOMPARE(drill->state().Attempts, 1);
        QVERIFY(!program->setupWindow()->isVisible());
        press(drill, QString::number(program->setupWindow()->settings().Answer));
        QTest::mouseClick(drill->findChild<QPushButton*>("cmdmenu"), Qt::LeftButton);
        QTRY_VERIFY(!drill);
        QVERIFY(program->setupWindow()->isVisible());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
}

void tst_Storms::aboutOpenedAndClosedWhileAnswering()
{
    DrillWindow* drill = openDrill(Operation::Multiplication, 300);
    QVERIFY(drill);
    auto* about = drill->findChild<QAction*>("mnuAbout");
    for (int i = 0; i < 100; ++i) {
        about->trigger();
        QPointer<AboutWindow> window = program->aboutWindow();
        QVERIFY(window);
        press(drill, QString::number(program->setupWindow()->settings().Answer));
        if (i % 2)
            about->trigger(); // a second F1 brings the same window forward
        QCOMPARE(program->aboutWindow(), window.data());
        window->close();
        QTRY_VERIFY(!window);
    }
    QCOMPARE(drill->state().Totalright, 100);
    verifyCounts(drill);
}

QTEST_MAIN(tst_Storms)
#include "tst_storms.moc"
