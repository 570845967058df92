// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "about/aboutwindow.h"
#include "programfixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstddef>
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
    void menuAndBeginAgainInALoop();
    void aboutOpenedAndClosedWhileAnswering();

private:
    // Ranges of -20 to 20 for both operands, with the name storm and the given number of problems.
    DrillWindow* openDrill(Operation operation, int problems);
    // Checks that right plus wrong equals tried, that remaining equals problems minus tried, and
    // that the labels match. For example, with 40 problems and 7 tried, lblremaining must read 33.
    void verifyCounts(DrillWindow* drill) const;
    void press(DrillWindow* drill, const QString& typed);

    std::unique_ptr<ProgramFixture> app;
    Program* program = nullptr;
    // One generator for the whole test object, so its picks carry on from one case to the next.
    std::mt19937_64 pick = seededPicks();
};

void tst_Storms::init()
{
    app = std::make_unique<ProgramFixture>();
    program = &app->program;
}

void tst_Storms::cleanup()
{
    warnSeedIfFailed();
    program = nullptr;
    app.reset();
}

DrillWindow* tst_Storms::openDrill(Operation operation, int problems)
{
    TypedExercise typed;
    typed.operation = operation;
    typed.name = QStringLiteral("storm");
    typed.problems = QString::number(problems);
    typed.firstLower = typed.secondLower = QStringLiteral("-20");
    typed.firstUpper = typed.secondUpper = QStringLiteral("20");
    return app->openDrill(typed);
}

void tst_Storms::verifyCounts(DrillWindow* drill) const
{
    const DrillState& state = drill->state();
    const int problems = program->settings().Numberofproblems;
    QCOMPARE(state.Totalright + state.Totalwrong, state.Totaltried);
    QCOMPARE(state.Remaining, problems - state.Totaltried);
    QCOMPARE(control<QLabel>(drill, "lblremaining")->text(), QString::number(state.Remaining));
    if (state.Totaltried > 0)
        QCOMPARE(control<QLabel>(drill, "lblattempted")->text(), QString::number(state.Totaltried));
}

// setText replaces the whole text rather than typing it, so junk goes in as it stands. This also
// works on a box that is read-only.
void tst_Storms::press(DrillWindow* drill, const QString& typed)
{
    auto* box = control<QLineEdit>(drill, "txtanswer");
    box->setText(typed);
    QTest::keyClick(box, Qt::Key_Return);
}

void tst_Storms::tenThousandEntersWithRandomTexts()
{
    // Empty, blank and malformed texts, none of them a plain integer.
    const QStringList junk{"", " ", "abc", "1e999", "--1", "7a", "0x10", "1,5", "\t", "+"};
    for (const Operation operation : allOperations) {
        DrillWindow* drill = openDrill(operation, 40);
        QVERIFY(drill);
        // With 40 problems, most of these presses come after the run has finished and the box has
        // gone read-only; the counts must hold even then.
        for (int i = 0; i < 2500; ++i) {
            // Kinds 0–3 (four in ten) give the right answer, 4–6 give a random number from -500 to
            // 500, and 7–9 give junk.
            const int kind = std::uniform_int_distribution<int>(0, 9)(pick);
            QString typed;
            if (kind < 4)
                typed = QString::number(drill->problem().Answer);
            else if (kind < 7)
                typed = QString::number(std::uniform_int_distribution<int>(-500, 500)(pick));
            else
                typed = junk[std::uniform_int_distribution<qsizetype>(0, junk.size() - 1)(pick)];
            press(drill, typed);
            verifyCounts(drill);
            // Only kind 9 with one pick in eight clicks Play again, about one press in eighty,
            // restarting the run mid-storm.
            if (kind == 9 && pick() % 8 == 0)
                QTest::mouseClick(control<QPushButton>(drill, "cmdagain"), Qt::LeftButton);
        }
        QTest::mouseClick(control<QPushButton>(drill, "cmdmenu"), Qt::LeftButton);
        QTRY_VERIFY(!program->drillWindow(operation));
    }
}

void tst_Storms::playAgainInEveryState()
{
    // Two problems, so two presses finish the run.
    DrillWindow* drill = openDrill(Operation::Subtraction, 2);
    QVERIFY(drill);
    auto* again = control<QPushButton>(drill, "cmdagain");
    // Each Play again must add one to Attempts, clear Totaltried, make the box editable again and
    // restart the timer, whatever state came before.
    auto playAgain = [&](int expectedAttempts) {
        QTest::mouseClick(again, Qt::LeftButton);
        QCOMPARE(drill->state().Attempts, expectedAttempts);
        QCOMPARE(drill->state().Totaltried, 0);
        QVERIFY(!control<QLineEdit>(drill, "txtanswer")->isReadOnly());
        QVERIFY(drill->timer()->isActive());
        verifyCounts(drill);
    };
    playAgain(2); // fresh
    press(drill, QString::number(drill->problem().Answer));
    playAgain(3); // mid-run
    press(drill, QStringLiteral("junk"));
    playAgain(4); // after a text that was not a number
    press(drill, QString::number(drill->problem().Answer));
    press(drill, QString::number(drill->problem().Answer + 1));
    // Both problems answered, one right and one wrong, so the run is finished and the box is
    // read-only.
    QVERIFY(control<QLineEdit>(drill, "txtanswer")->isReadOnly());
    playAgain(5); // finished
    playAgain(6); // twice in a row
}

void tst_Storms::menuAndBeginAgainInALoop()
{
    // Taken before the loop so that any window left behind by the 200 rounds shows up in the final
    // count.
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    for (int i = 0; i < 200; ++i) {
        // Goes round allOperations by index, i modulo 4.
        const Operation operation = allOperations[std::size_t(i % 4)];
        QPointer<DrillWindow> drill = openDrill(operation, 3);
        QVERIFY(drill);
        QCOMPARE(drill->state().Attempts, 1);
        QVERIFY(!program->setupWindow()->isVisible());
        press(drill, QString::number(drill->problem().Answer));
        QTest::mouseClick(control<QPushButton>(drill, "cmdmenu"), Qt::LeftButton);
        QTRY_VERIFY(!drill);
        QVERIFY(program->setupWindow()->isVisible());
    }
    // Windows released with deleteLater are gone only once the deferred deletes run. Without this,
    // closed drills would still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
}

void tst_Storms::aboutOpenedAndClosedWhileAnswering()
{
    // 300 problems, so the 100 right answers never finish the run.
    DrillWindow* drill = openDrill(Operation::Multiplication, 300);
    QVERIFY(drill);
    auto* about = control<QAction>(drill, "mnuAbout");
    for (int i = 0; i < 100; ++i) {
        about->trigger();
        QPointer<AboutWindow> window = program->aboutWindow();
        QVERIFY(window);
        press(drill, QString::number(drill->problem().Answer));
        // On odd rounds About is triggered twice, 50 of the 100 rounds.
        if (i % 2)
            about->trigger(); // a second F1 brings the same window forward
        QCOMPARE(program->aboutWindow(), window.data());
        window->close();
        QTRY_VERIFY(!window);
    }
    // Every press was the right answer, so 100 right.
    QCOMPARE(drill->state().Totalright, 100);
    verifyCounts(drill);
}

QTEST_MAIN(tst_Storms)
#include "tst_storms.moc"
