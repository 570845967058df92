// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/spokendrill.h"
#include "metatypes.h"

#include <QStringList>
#include <QTest>
#include <cstdint>
#include <string>

// Qt Test cases for the spoken forms of a drill. Each slot feeds a table of rows to one function
// from drill/spokendrill.h and compares the returned std::string, turned into a QString, with the
// sentence a listener should hear. The clock is checked twice: once with the default English
// wording, and once with a catalogue that records what it is asked.
class tst_SpokenDrill : public QObject
{
    Q_OBJECT

private slots:
    void problemInWords_data();
    void problemInWords();
    void verdictInSentences_data();
    void verdictInSentences();
    void linesAsSentences_data();
    void linesAsSentences();
    void clockInWords_data();
    void clockInWords();
    void clockInEachLanguagesForms();
};

namespace {

// Builds the problem the spoken texts are made from. Every caller passes values inside the range
// of std::int16_t (the largest is 12, the smallest -12), so the casts keep them as given.
Problem problem(int top, int bottom, int answer)
{
    Problem posed;
    posed.Number1 = static_cast<std::int16_t>(top);
    posed.Number2 = static_cast<std::int16_t>(bottom);
    posed.Answer = static_cast<std::int16_t>(answer);
    return posed;
}

} // namespace

// Each row pairs an operation with the words between the numbers. The subtraction row shows that a
// negative top number is spoken as its digits with the minus sign, "-12", and not as a word.
void tst_SpokenDrill::problemInWords_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("addition") << Operation::Addition << 7 << 3 << "7 plus 3";
    QTest::addRow("subtraction, negative") << Operation::Subtraction << -12 << 5 << "-12 minus 5";
    QTest::addRow("multiplication") << Operation::Multiplication << 4 << 6 << "4 times 6";
    QTest::addRow("division") << Operation::Division << 12 << 3 << "12 divided by 3";
}

// The answer is given as 0 because the spoken problem holds only the two numbers and the
// operation's words, as every expected text shows.
void tst_SpokenDrill::problemInWords()
{
    QFETCH(Operation, operation);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(spokenProblem(drillDesign(operation), problem(top, bottom, 0))),
             spoken);
}

// Every row is judged against the problem 7 and 3 with the answer 10 that verdictInSentences sets,
// whatever the operation, so the correct answer spoken is always 10 and only the operation's words
// change. For example, "11" under addition gives "Wrong. You entered 7 plus 3 equals 11. The
// correct answer is 10.", while "ten" is no number and gives a request instead of a verdict.
void tst_SpokenDrill::verdictInSentences_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("right") << Operation::Addition << "10"
                           << "Correct";
    QTest::addRow("not a number") << Operation::Addition << "ten"
                                  << "Please enter a number.";
    QTest::addRow("wrong addition")
        << Operation::Addition << "11"
        << "Wrong. You entered 7 plus 3 equals 11. The correct answer is 10.";
    // The comment shows " X " and " / "; the listener hears the operation's words.
    QTest::addRow("wrong multiplication, typed as it was")
        << Operation::Multiplication << " 7.5"
        << "Wrong. You entered 7 times 3 equals  7.5. The correct answer is 10.";
    // "2" is wrong here because the answer compared against is the problem's own 10, not 7 divided
    // by 3.
    QTest::addRow("wrong division")
        << Operation::Division << "2"
        << "Wrong. You entered 7 divided by 3 equals 2. The correct answer is 10.";
}

// judgeAnswer reads the typed text with a default NumericText, so a point is the decimal
// separator. The same unchanged text then goes to spokenJudgement, which is why the blank typed
// before 7.5 in the multiplication row shows up as a second space after "equals".
void tst_SpokenDrill::verdictInSentences()
{
    QFETCH(Operation, operation);
    QFETCH(QString, typed);
    QFETCH(QString, spoken);
    const DrillDesign& design = drillDesign(operation);
    const Problem posed = problem(7, 3, 10);
    const std::string text = typed.toStdString();
    const Judgement judgement = judgeAnswer(text, posed, operation, NumericText());
    QCOMPARE(QString::fromStdString(spokenJudgement(judgement, text, design, posed)), spoken);
}

// Rows for asSentences: lines split at "\r\n" each end with a full stop unless they already end in
// "!" or ".", blanks at a line's end are dropped, empty lines vanish, and the sentences are joined
// with one space; empty input stays empty.
void tst_SpokenDrill::linesAsSentences_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("sentences");
    QTest::addRow("one line") << "Correct"
                              << "Correct.";
    QTest::addRow("lines") << "Congratulations ANN\r\nYou have 2 right out of 2 problems"
                           << "Congratulations ANN. You have 2 right out of 2 problems.";
    QTest::addRow("their own ends kept") << "Richtig!\r\nBitte gib eine Zahl ein."
                                         << "Richtig! Bitte gib eine Zahl ein.";
    QTest::addRow("blanks at the ends and empty lines") << "Wrong  \r\n\r\nThe correct answer is 10"
                                                        << "Wrong. The correct answer is 10.";
    QTest::addRow("nothing") << ""
                             << "";
}

void tst_SpokenDrill::linesAsSentences()
{
    QFETCH(QString, lines);
    QFETCH(QString, sentences);
    QCOMPARE(QString::fromStdString(asSentences(lines.toStdString())), sentences);
}

// A unit is said in the singular only for the count 1: the "one second" row keeps "0 hours" and "4
// minutes" plural but says "1 second". The last row holds 32768 hours, one more than std::int16_t
// can hold, so the hours have to reach the text without being narrowed.
void tst_SpokenDrill::clockInWords_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("start") << 0 << 0 << 0 << "0 hours 0 minutes 0 seconds";
    QTest::addRow("one second") << 0 << 4 << 1 << "0 hours 4 minutes 1 second";
    QTest::addRow("one of each") << 1 << 1 << 1 << "1 hour 1 minute 1 second";
    QTest::addRow("beyond 16 bits") << 32768 << 59 << 2 << "32768 hours 59 minutes 2 seconds";
}

// spokenClock is called here without a wording, so the English forms in the rows are expected.
void tst_SpokenDrill::clockInWords()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, spoken);
    DrillState state;
    state.Hours = hours;
    state.Minutes = minutes;
    state.Seconds = seconds;
    QCOMPARE(QString::fromStdString(spokenClock(state)), spoken);
}

void tst_SpokenDrill::clockInEachLanguagesForms()
{
    // A catalogue picks the form for every count; the count it is asked with is the
    // clock's own, and its words are the catalogue's.
    QStringList asked;
    // The catalogue records each request as its source text, a colon and the count. It answers "%n
    // Stunden" for the count 2, "%n Stunde" for any other count of zero or more, and the source
    // text itself for a negative count.
    const Wording wording([&asked](const char*, const char* text, int count) {
        asked << QString::fromLatin1(text) + u':' + QString::number(count);
        return std::string(count == 2 ? "%n Stunden" : count >= 0 ? "%n Stunde" : text);
    });
    DrillState state;
    state.Hours = 2;
    state.Minutes = 1;
    state.Seconds = 21;
    // Traced through the catalogue: 2 hours gets "%n Stunden" and becomes "2 Stunden", 1 minute
    // gets "%n Stunde" and becomes "1 Stunde", and 21 seconds also gets "%n Stunde" and becomes
    // "21 Stunde".
    QCOMPARE(QString::fromStdString(spokenClock(state, wording)),
             QStringLiteral("2 Stunden 1 Stunde 21 Stunde"));
    // The sources asked for are already the English singular or plural picked by the count ("%n
    // minute" for 1, "%n hours" for 2). The last request is the pattern "%1 %2 %3" that joins the
    // three parts, asked with -1 as for a text without a count. Since -1 is negative the catalogue
    // returns that pattern unchanged, so the parts are joined with single blanks.
    QCOMPARE(asked, (QStringList{"%n hours:2", "%n minute:1", "%n seconds:21", "%1 %2 %3:-1"}));
}

QTEST_MAIN(tst_SpokenDrill)
#include "tst_spokendrill.moc"
