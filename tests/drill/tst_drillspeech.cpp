// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "announcements.h"
#include "drill/drillwindow.h"
#include "fakes.h"
#include "lookup.h"
#include "metatypes.h"
#include "seededrandom.h"
#include "setup/schemechoice.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cstdint>
#include <memory>

// What a learner who cannot see the screen hears of the drill: each problem as it is posed,
// the verdict on each answer, and the congratulation, while the focus stays where the
// learner works.
class tst_DrillSpeech : public QObject
{
    Q_OBJECT

private slots:
    // Every check here reads what the accessibility bridge announces, so the bridge must be active
    // before any test runs.
    void initTestCase();
    void init();
    void cleanup();

    void aWholeRunAloud_data();
    void aWholeRunAloud();
    void aWordIsRefusedAloud();
    void playAgainPosesAloud();

private:
    // The problem count is narrowed to 16 bits. The window counts as open only once it is active
    // and the answer box holds the focus.
    void open(Operation operation, int problems);
    void answer(const QString& typed);
    // The current problem as it is spoken, with the word between the two numbers: for example, "7
    // plus 5".
    QString problem(const char* word) const
    {
        return QStringLiteral("%1 %2 %3")
            .arg(window->problem().Number1)
            .arg(word)
            .arg(window->problem().Number2);
    }
    QLineEdit* box() const { return control<QLineEdit>(window.data(), "txtanswer"); }

    // Fresh settings, random source and log are made in init for each test. window is a QPointer,
    // so cleanup deletes null when no window was opened.
    ExerciseSettings settings;
    std::unique_ptr<SeededRandom> random;
    std::unique_ptr<AnnouncementLog> log;
    QPointer<DrillWindow> window;
};

void tst_DrillSpeech::initTestCase()
{
    // The bridge finds the accessibility bus over D-Bus, which takes a moment.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "no accessibility bus: run through with-accessibility-bus", 10000);
}

// Both numbers range from 1 to 12. ANN is the name the congratulation speaks.
void tst_DrillSpeech::init()
{
    settings = ExerciseSettings{};
    settings.Firstlower = 1;
    settings.Firstupper = 12;
    settings.Secondlower = 1;
    settings.Secondupper = 12;
    settings.Username = "ANN";
    settings.yesorno = Reply::Yes;
    settings.Scheme = schemeFor(schemePalette[4]);
    random = std::make_unique<SeededRandom>();
    log = std::make_unique<AnnouncementLog>();
}

void tst_DrillSpeech::cleanup()
{
    warnSeedIfFailed();
    delete window.data();
    log.reset();
}

void tst_DrillSpeech::open(Operation operation, int problems)
{
    settings.Numberofproblems = static_cast<std::int16_t>(problems);
    window = new DrillWindow(operation, settings, *random);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(QApplication::focusWidget(), box());
}

// The log is cleared first, so said and heard hold only what this answer brings.
void tst_DrillSpeech::answer(const QString& typed)
{
    log->clear();
    QTest::keyClicks(box(), typed);
    QTest::keyClick(box(), Qt::Key_Return);
}

void tst_DrillSpeech::aWholeRunAloud_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("word");
    QTest::addRow("addition") << Operation::Addition << "plus";
    QTest::addRow("subtraction") << Operation::Subtraction << "minus";
    QTest::addRow("multiplication") << Operation::Multiplication << "times";
    QTest::addRow("division") << Operation::Division << "divided by";
}

void tst_DrillSpeech::aWholeRunAloud()
{
    QFETCH(Operation, operation);
    QFETCH(QString, word);
    // Converted to Latin-1 bytes because problem takes a C string.
    const QByteArray sign = word.toLatin1();
    open(operation, 2);

    // The first problem, once the window is open.
    QTRY_COMPARE(log->said(), problem(sign) + u'.');

    // A wrong answer: the verdict in words, then the next problem.
    const QString wrongProblem = problem(sign);
    // One above the answer is always Wrong.
    const QString typed = QString::number(window->problem().Answer + 1);
    const QString correct = QString::number(window->problem().Answer);
    answer(typed);
    // Nothing is announced during the key press itself; the verdict comes later, so the test waits
    // for it and then allows 20 ms for the following announcement.
    QVERIFY(log->heard().isEmpty());
    QTRY_VERIFY(!log->heard().isEmpty());
    QTest::qWait(20);
    QCOMPARE(log->said(),
             QStringLiteral("Wrong. You entered %1 equals %2. The correct answer is %3. %4.")
                 .arg(wrongProblem, typed, correct, problem(sign)));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The verdict is assertive and the next problem polite; the politeness can only be read from
    // Qt 6.8.
    QCOMPARE(log->heard().size(), 2);
    QVERIFY(log->heard()[0].assertive);
    QVERIFY(!log->heard()[1].assertive);
#endif
    QCOMPARE(QApplication::focusWidget(), box());

    // The last answer, right: the verdict and the congratulation, with the focus on Play Again.
    answer(QString::number(window->problem().Answer));
    QTRY_VERIFY(!log->heard().isEmpty());
    QTest::qWait(20);
    QCOMPARE(log->said(),
             QStringLiteral("Correct. Congratulations ANN. You have 1 right out of 2 problems."));
    QCOMPARE(QApplication::focusWidget(), control<QPushButton>(window.data(), "cmdagain"));
}

void tst_DrillSpeech::aWordIsRefusedAloud()
{
    open(Operation::Multiplication, 3);
    // Waits for the first problem to be announced, so that answer's clear cannot miss it.
    QTRY_VERIFY(!log->heard().isEmpty());
    answer(QStringLiteral("seven"));
    QTRY_VERIFY(!log->heard().isEmpty());
    QTest::qWait(20);
    // The same problem stays; it is not posed again.
    QCOMPARE(log->said(), QStringLiteral("Please enter a number."));
    QCOMPARE(QApplication::focusWidget(), box());
}

// One right answer of five, then Play Again: the only thing heard is the new first problem, and
// the focus returns to the answer box.
void tst_DrillSpeech::playAgainPosesAloud()
{
    open(Operation::Subtraction, 5);
    answer(QString::number(window->problem().Answer));
    QTRY_VERIFY(!log->heard().isEmpty());
    log->clear();
    QTest::mouseClick(control<QPushButton>(window.data(), "cmdagain"), Qt::LeftButton);
    QTRY_VERIFY(!log->heard().isEmpty());
    QTest::qWait(20);
    QCOMPARE(log->said(), problem("minus") + u'.');
    QCOMPARE(QApplication::focusWidget(), box());
}

QTEST_MAIN(tst_DrillSpeech)
#include "tst_drillspeech.moc"
