// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/drillexercise.h"
#include "metatypes.h"

#include <QTest>

namespace {

// Builds a problem from its two numbers, narrowed to 16 bits, and an expected answer kept as a
// full int. For example, -32768 survives the narrowing, and 40000 can stand as an answer though no
// 16-bit top or bottom could hold it.
Problem problem(int top, int bottom, int answer)
{
    Problem posed;
    posed.Number1 = static_cast<std::int16_t>(top);
    posed.Number2 = static_cast<std::int16_t>(bottom);
    posed.Answer = answer;
    return posed;
}

} // namespace

// Checks the drill's rules as plain functions with no windows, which is why it runs under
// QTEST_APPLESS_MAIN: judging, counting, finishing, replaying, congratulating and the clock.
class tst_DrillExercise : public QObject
{
    Q_OBJECT

private slots:
    void judgesTypedAnswers_data();
    void judgesTypedAnswers();
    void wrongAnswerComment_data();
    void wrongAnswerComment();
    void countsAndFinish();
    void zeroProblemsNeverFinish();
    void playAgainCountsAttempts();
    void congratulates();
    void clockLabel_data();
    void clockLabel();
    void clockKeepsCountingWhileTheLabelRests();
    void clockPastTheSixteenBitHours();
};

// Any text that reads as a number equal to the answer is Right, whatever its leading zeros, sign,
// decimal point, blanks or exponent. Trailing letters count as NotNumeric, and so does a value too
// large for a double, such as 1e999.
void tst_DrillExercise::judgesTypedAnswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("verdict");

    const int right = int(Judgement::Verdict::Right);
    const int wrong = int(Judgement::Verdict::Wrong);
    const int notNumeric = int(Judgement::Verdict::NotNumeric);
    QTest::addRow("7") << "7" << 7 << right;
    QTest::addRow("07") << "07" << 7 << right;
    QTest::addRow("+7") << "+7" << 7 << right;
    QTest::addRow("7.0") << "7.0" << 7 << right;
    QTest::addRow("blank before") << " 7" << 7 << right;
    QTest::addRow("blank after") << "7 " << 7 << right;
    QTest::addRow("1e1 for 10") << "1e1" << 10 << right;
    QTest::addRow("negative answer") << "-5" << -5 << right;
    QTest::addRow("40000") << "40000" << 40000 << right;
    QTest::addRow("7.5 for 7") << "7.5" << 7 << wrong;
    QTest::addRow("8 for 7") << "8" << 7 << wrong;
    QTest::addRow("empty") << "" << 7 << notNumeric;
    QTest::addRow("word") << "seven" << 7 << notNumeric;
    QTest::addRow("digits then a letter") << "7a" << 7 << notNumeric;
    QTest::addRow("beyond a double") << "1e999" << 7 << notNumeric;
}

void tst_DrillExercise::judgesTypedAnswers()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(int, verdict);
    // The problem is always 3 and 4 but its answer comes from the row, so the verdict follows the
    // stored Answer and not the sum: "1e1" is Right for 10 though 3 + 4 is 7.
    const Judgement judgement =
        judgeAnswer(typed.toStdString(), problem(3, 4, answer), Operation::Addition, NumericText());
    QCOMPARE(int(judgement.verdict), verdict);
    // Only the NotNumeric and Right comments are fixed texts; the Wrong comment echoes the problem
    // and is checked in wrongAnswerComment.
    if (verdict == int(Judgement::Verdict::NotNumeric))
        QCOMPARE(judgement.comment, std::string("Please enter a number."));
    if (verdict == int(Judgement::Verdict::Right))
        QCOMPARE(judgement.comment, std::string("Correct"));
}

void tst_DrillExercise::wrongAnswerComment_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("comment");

    // A Wrong comment has three lines joined by CRLF: the verdict, the equation as typed with the
    // operation's sign (+, -, X or /), and the stored answer.
    QTest::addRow("addition") << Operation::Addition << 7 << 3 << 10 << "11"
                              << "Wrong\r\nYou entered 7 + 3 = 11\r\nThe correct answer is 10";
    QTest::addRow("subtraction, a negative answer")
        << Operation::Subtraction << 3 << 7 << -4 << "4"
        << "Wrong\r\nYou entered 3 - 7 = 4\r\nThe correct answer is -4";
    // The answer as typed, blanks and all; negative numbers with their sign.
    QTest::addRow("multiplication, typed with a blank")
        << Operation::Multiplication << -4 << 9 << -36 << " 7.5"
        << "Wrong\r\nYou entered -4 X 9 =  7.5\r\nThe correct answer is -36";
    // -32768 is the lowest 16-bit value, so it passes through problem's narrowing unchanged and
    // prints with its sign.
    QTest::addRow("division, numbers of five digits")
        << Operation::Division << -32768 << 2 << -16384 << "-16384.5"
        << "Wrong\r\nYou entered -32768 / 2 = -16384.5\r\nThe correct answer is -16384";
}

void tst_DrillExercise::wrongAnswerComment()
{
    QFETCH(Operation, operation);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, answer);
    QFETCH(QString, typed);
    QFETCH(QString, comment);
    const Judgement judgement =
        judgeAnswer(typed.toStdString(), problem(top, bottom, answer), operation, NumericText());
    QCOMPARE(int(judgement.verdict), int(Judgement::Verdict::Wrong));
    QCOMPARE(QString::fromStdString(judgement.comment), comment);
}

// NotNumeric changes no counter. Each Right or Wrong adds one to its total and to Totaltried and
// takes one from Remaining, so two judged answers finish a run of two.
void tst_DrillExercise::countsAndFinish()
{
    DrillState state;
    startRun(state, 2, true);
    const Judgement right{Judgement::Verdict::Right, "Correct"};
    const Judgement wrong{Judgement::Verdict::Wrong, "Wrong"};
    const Judgement notNumeric{Judgement::Verdict::NotNumeric, "Please enter a number."};

    countJudgement(state, notNumeric);
    QCOMPARE(state.Totaltried, 0);
    QCOMPARE(state.Remaining, 2);
    countJudgement(state, wrong);
    QVERIFY(!runFinished(state, 2));
    countJudgement(state, right);
    QCOMPARE(state.Totalright, 1);
    QCOMPARE(state.Totalwrong, 1);
    QCOMPARE(state.Totaltried, 2);
    QCOMPARE(state.Remaining, 0);
    QVERIFY(runFinished(state, 2));
}

// With zero problems the run counts as finished only while nothing is tried. One answer makes
// Totaltried 1 against a count of 0, and it never finishes again.
void tst_DrillExercise::zeroProblemsNeverFinish()
{
    DrillState state;
    startRun(state, 0, true);
    QVERIFY(runFinished(state, 0)); // before any answer, as the report's check sees it
    const Judgement wrong{Judgement::Verdict::Wrong, "Wrong"};
    countJudgement(state, wrong);
    QVERIFY(!runFinished(state, 0));
    // Past what 16 bits hold, as a learner who never stops would get.
    state.Totaltried = 32767;
    state.Totalwrong = 32767;
    state.Remaining = -32767;
    countJudgement(state, wrong);
    QVERIFY(!runFinished(state, 0));
    QCOMPARE(state.Totaltried, 32768);
    QCOMPARE(state.Remaining, -32768);
    countJudgement(state, wrong);
    QCOMPARE(state.Remaining, -32769);
    // Every Right or Wrong adds to exactly one of the two totals, so they always sum to
    // Totaltried.
    QCOMPARE(state.Totalright + state.Totalwrong, state.Totaltried);
}

// Each startRun resets Totaltried, Totalright, Seconds and Remaining (back to the count). With
// false it adds one to Attempts, taking it here from 1 to 3; with true it sets Attempts back to 1.
void tst_DrillExercise::playAgainCountsAttempts()
{
    DrillState state;
    startRun(state, 5, true);
    countJudgement(state, {Judgement::Verdict::Right, "Correct"});
    tickClock(state, 5);
    startRun(state, 5, false);
    startRun(state, 5, false);
    QCOMPARE(state.Attempts, 3);
    QCOMPARE(state.Totaltried, 0);
    QCOMPARE(state.Totalright, 0);
    QCOMPARE(state.Remaining, 5);
    QCOMPARE(state.Seconds, 0);
    startRun(state, 5, true);
    QCOMPARE(state.Attempts, 1);
}

// The name, then CRLF, then right out of tried, with no plural check: "1 problems".
void tst_DrillExercise::congratulates()
{
    DrillState state;
    state.Totalright = 0;
    state.Totaltried = 1;
    QCOMPARE(congratulation("ANN", state),
             std::string("Congratulations ANN\r\nYou have 0 right out of 1 problems"));
}

// The label is hours:minutes:seconds with no zero padding. Seconds carry into minutes at 60 and
// minutes into hours at 60, so 3599 ticks is 0:59:59 and 3600 is 1:0:0.
void tst_DrillExercise::clockLabel_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("label");
    QTest::addRow("1") << 1 << "0hrs:0min:1sec";
    QTest::addRow("59") << 59 << "0hrs:0min:59sec";
    QTest::addRow("60") << 60 << "0hrs:1min:0sec";
    QTest::addRow("65") << 65 << "0hrs:1min:5sec";
    QTest::addRow("5 minutes 7") << 307 << "0hrs:5min:7sec";
    QTest::addRow("3599") << 3599 << "0hrs:59min:59sec";
    QTest::addRow("3600") << 3600 << "1hrs:0min:0sec";
}

void tst_DrillExercise::clockLabel()
{
    QFETCH(int, ticks);
    QFETCH(QString, label);
    DrillState state;
    startRun(state, 3, true);
    // tickClock gives an optional label because on some ticks it returns none; text keeps the last
    // one returned.
    std::optional<std::string> text;
    for (int i = 0; i < ticks; ++i)
        text = tickClock(state, 3);
    QVERIFY(text);
    QCOMPARE(QString::fromStdString(*text), label);
    // The carries keep Seconds and Minutes below 60 however many ticks pass.
    QVERIFY(state.Seconds < 60 && state.Minutes < 60);
}

// With zero problems, tickClock returns no label while tried still equals the count, yet it keeps
// counting. So 61 silent ticks plus one more after an answer read 0:1:2.
void tst_DrillExercise::clockKeepsCountingWhileTheLabelRests()
{
    // Zero problems: attempted equals the count until the first answer.
    DrillState state;
    startRun(state, 0, true);
    for (int i = 0; i < 61; ++i)
        QVERIFY(!tickClock(state, 0));
    countJudgement(state, {Judgement::Verdict::Right, "Correct"});
    QCOMPARE(tickClock(state, 0), std::optional<std::string>("0hrs:1min:2sec"));
}

// Hours is wider than 16 bits: 32767:59:59 ticks over into 32768 hours, and the seconds then run
// on from zero.
void tst_DrillExercise::clockPastTheSixteenBitHours()
{
    // The clock a second before 32,768 hours: one tick carries into the hours past 16 bits.
    DrillState state;
    startRun(state, 1, true);
    state.Hours = 32767;
    state.Minutes = 59;
    state.Seconds = 59;
    QCOMPARE(tickClock(state, 1), std::optional<std::string>("32768hrs:0min:0sec"));
    QCOMPARE(state.Hours, 32768);
    QCOMPARE(tickClock(state, 1), std::optional<std::string>("32768hrs:0min:1sec"));
}

QTEST_APPLESS_MAIN(tst_DrillExercise)
#include "tst_drillexercise.moc"

#include <optional>
#include <string>
