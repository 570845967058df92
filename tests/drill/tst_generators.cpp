// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/generators.h"
#include "metatypes.h"
#include "model/randomsource.h"
#include "scriptedrandom.h"
#include "seededrandom.h"

#include <QTest>
#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <utility>

namespace {

// The largest float below 1, the top end a draw can reach.
constexpr float justBelowOne = 0.99999994f;

// Builds settings from the four bounds, cast to the 16-bit fields; every other field keeps its
// default.
ExerciseSettings ranges(int firstLower, int firstUpper, int secondLower, int secondUpper)
{
    ExerciseSettings settings;
    settings.Firstlower = static_cast<std::int16_t>(firstLower);
    settings.Firstupper = static_cast<std::int16_t>(firstUpper);
    settings.Secondlower = static_cast<std::int16_t>(secondLower);
    settings.Secondupper = static_cast<std::int16_t>(secondUpper);
    return settings;
}

using Pair = std::pair<int, int>;

// Poses the given number of problems from a fresh seeded source and collects the distinct top and
// bottom pairs in sorted order. If any call poses nothing, it returns an empty set, which the
// callers treat as failure.
std::set<Pair> posedPairs(Operation operation, ExerciseSettings settings, int calls)
{
    SeededRandom random;
    std::set<Pair> pairs;
    for (int i = 0; i < calls; ++i) {
        const auto problem = poseProblem(operation, settings, random);
        if (!problem)
            return {};
        pairs.insert({problem->Number1, problem->Number2});
    }
    return pairs;
}

} // namespace

// Lets ExerciseSettings serve as a test data column.
Q_DECLARE_METATYPE(ExerciseSettings)

class tst_Generators : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { warnSeedIfFailed(); }
    void draw_data();
    void draw();
    void drawReseedsEveryTime();
    void rangeEdges_data();
    void rangeEdges();
    void rulesHoldOverRandomAdmissibleSettings_data();
    void rulesHoldOverRandomAdmissibleSettings();
    void divisionPosesOnlyItsPairs_data();
    void divisionPosesOnlyItsPairs();
    void subtractionRedrawsATopNumberNothingPairsWith();
    void divisionRestartsOnABottomNumberOfZero();
    void answersBeyond16BitsAreKept();
    void reportsWhenNoProblemExists_data();
    void reportsWhenNoProblemExists();
};

// The rows fit drawn = floor(highest × r) + 1. For example, 10 × 0.1 = 1 gives 2, and −5 × 0.1 =
// −0.5 rounds down to −1 and gives 0. A highest of 0 gives 1 for any r.
void tst_Generators::draw_data()
{
    QTest::addColumn<int>("highest");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("drawn");

    QTest::addRow("10, r 0") << 10 << 0.0f << 1;
    QTest::addRow("10, just below a tenth") << 10 << 0.099999994f << 1;
    QTest::addRow("10, a tenth") << 10 << 0.1f << 2;
    QTest::addRow("10, just below 1") << 10 << justBelowOne << 10;
    QTest::addRow("1, just below 1") << 1 << justBelowOne << 1;
    QTest::addRow("32767, just below 1") << 32767 << justBelowOne << 32767;
    QTest::addRow("0, r 0") << 0 << 0.0f << 1;
    QTest::addRow("0, just below 1") << 0 << justBelowOne << 1;
    QTest::addRow("-5, r 0 gives 1") << -5 << 0.0f << 1;
    QTest::addRow("-5, a tenth") << -5 << 0.1f << 0;
    QTest::addRow("-5, just below 1") << -5 << justBelowOne << -4;
    QTest::addRow("-32768, just below 1") << -32768 << justBelowOne << -32767;
}

void tst_Generators::draw()
{
    QFETCH(int, highest);
    QFETCH(float, r);
    QFETCH(int, drawn);
    // A script of the single value r, so drawFrom sees exactly that value.
    ScriptedRandom random{r};
    QCOMPARE(int(drawFrom(static_cast<std::int16_t>(highest), random)), drawn);
}

void tst_Generators::drawReseedsEveryTime()
{
    // Addition 5..10 over 1..10: a rejected 1 and an accepted 6, then 3 for the bottom.
    ScriptedRandom random{0.0f, 0.5f, 0.2f};
    ExerciseSettings settings = ranges(5, 10, 1, 10);
    const auto problem = poseProblem(Operation::Addition, settings, random);
    QVERIFY(problem);
    QCOMPARE(problem->Number1, std::int16_t(6));
    QCOMPARE(problem->Number2, std::int16_t(3));
    QCOMPARE(problem->Answer, 9);
    // Three draws and three reseeds: each draw reseeds the source, the rejected one included.
    QCOMPARE(random.draws, 3);
    QCOMPARE(random.reseeds, 3);
}

void tst_Generators::rangeEdges_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");

    // Each row gives a top range and the range the posed tops must span. A lowest below 1 is not
    // reached when the highest is positive, and a highest of −5 gives tops from −4 to 0.
    QTest::addRow("7 to 7") << 7 << 7 << 7 << 7;
    QTest::addRow("lowest 0, highest 5: never 0") << 0 << 5 << 1 << 5;
    QTest::addRow("lowest -9, highest 3: never negative") << -9 << 3 << 1 << 3;
    QTest::addRow("highest 0 always 1") << -5 << 0 << 1 << 1;
    QTest::addRow("highest -5: -4 to 0") << -9 << -5 << -4 << 0;
    QTest::addRow("narrow top of a wide range") << 32760 << 32767 << 32760 << 32767;
}

void tst_Generators::rangeEdges()
{
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, from);
    QFETCH(int, to);
    // The bottom range is the single value 1, so only the top varies; 400 calls are enough to
    // reach both ends.
    const auto pairs = posedPairs(Operation::Addition, ranges(lowest, highest, 1, 1), 400);
    QVERIFY(!pairs.empty());
    std::set<int> tops;
    for (const auto& [top, bottom] : pairs) {
        QVERIFY2(top >= from && top <= to, qPrintable(QString::number(top)));
        QCOMPARE(bottom, 1);
        tops.insert(top);
    }
    // The smallest and largest tops seen must be the range's ends, so both ends are actually
    // posed.
    QCOMPARE(*tops.begin(), from);
    QCOMPARE(*tops.rbegin(), to);
}

void tst_Generators::rulesHoldOverRandomAdmissibleSettings_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Reply>("reply");
    QTest::addRow("addition") << Operation::Addition << Reply::Yes;
    QTest::addRow("multiplication") << Operation::Multiplication << Reply::Yes;
    QTest::addRow("subtraction, negatives wanted") << Operation::Subtraction << Reply::Yes;
    QTest::addRow("subtraction, no negatives") << Operation::Subtraction << Reply::No;
    QTest::addRow("division") << Operation::Division << Reply::Yes;
}

void tst_Generators::rulesHoldOverRandomAdmissibleSettings()
{
    QFETCH(Operation, operation);
    QFETCH(Reply, reply);
    auto pick = seededPicks();
    // Bounds are drawn from −200 to 200, so ranges may cross zero or lie wholly below it.
    std::uniform_int_distribution<int> bound(-200, 200);
    SeededRandom random;

    for (int trial = 0; trial < 2000; ++trial) {
        // Settings as the setup window lets them through.
        int a = bound(pick), b = bound(pick), c = bound(pick), d = bound(pick);
        // Each pair of bounds is ordered, so the lower never exceeds the upper.
        ExerciseSettings settings =
            ranges(std::min(a, b), std::max(a, b), std::min(c, d), std::max(c, d));
        // Division replaces both ranges with 1 up to a random highest, from 10 to 500, on both
        // sides.
        if (operation == Operation::Division) {
            const int highest = std::uniform_int_distribution<int>(10, 500)(pick);
            settings = ranges(1, highest, 1, highest);
        }
        settings.yesorno = reply;
        const bool noNegatives = operation == Operation::Subtraction && reply == Reply::No;
        // Without negatives, a bottom that starts above every top cannot pair with any top; the
        // setup window does not let such settings through, so they are skipped.
        if (noNegatives && settings.Secondlower > settings.Firstupper)
            continue;

        const auto posed = poseProblem(operation, settings, random);
        if (!posed) {
            // Only a top range wholly below zero against a bottom range reaching 0 or above.
            QVERIFY(noNegatives && settings.Firstupper < 0 && settings.Secondupper >= 0);
            continue;
        }
        const int top = posed->Number1, bottom = posed->Number2;
        // The drawn numbers do not fall below their lower bounds.
        QVERIFY(top >= settings.Firstlower);
        QVERIFY(bottom >= settings.Secondlower);
        switch (operation) {
        case Operation::Addition:
            QCOMPARE(posed->Answer, top + bottom);
            break;
        case Operation::Multiplication:
            QCOMPARE(posed->Answer, top * bottom);
            break;
        case Operation::Subtraction:
            QCOMPARE(posed->Answer, top - bottom);
            // Reply::No keeps each difference at or above zero.
            if (noNegatives)
                QVERIFY(posed->Answer >= 0);
            break;
        case Operation::Division:
            // Division leaves Numbertemp at 0, does not divide by 1 or by the top itself, does not
            // give 1, and divides exactly.
            QCOMPARE(posed->Numbertemp, std::int16_t(0));
            QVERIFY(bottom != 1 && bottom != top && posed->Answer != 1);
            QCOMPARE(posed->Answer * bottom, top);
            break;
        }
    }
}

void tst_Generators::divisionPosesOnlyItsPairs_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<QList<Pair>>("expected");
    // The expected pairs are sorted as the std::set returns them. Each is a top over a bottom
    // other than 1 and other than itself, with a quotient other than 1, such as 8 over 2 and 8
    // over 4.
    QTest::addRow("1 to 10") << 1 << 10 << QList<Pair>{{4, 2}, {6, 2}, {6, 3},  {8, 2},
                                                       {8, 4}, {9, 3}, {10, 2}, {10, 5}};
    // With 3 to 12 on both sides, a bottom of 2 is out of range, so 12 over 2 is absent while 6
    // over 3 stays.
    QTest::addRow("3 to 12, called directly")
        << 3 << 12 << QList<Pair>{{6, 3}, {8, 4}, {9, 3}, {10, 5}, {12, 3}, {12, 4}, {12, 6}};
}

void tst_Generators::divisionPosesOnlyItsPairs()
{
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(QList<Pair>, expected);
    // 3000 calls, so every possible pair is posed at least once.
    const auto pairs =
        posedPairs(Operation::Division, ranges(lowest, highest, lowest, highest), 3000);
    QCOMPARE(QList<Pair>(pairs.begin(), pairs.end()), expected);
}

void tst_Generators::subtractionRedrawsATopNumberNothingPairsWith()
{
    // Top 1..10, bottom 3..10, no negatives: a top of 2 cannot be paired and is drawn again;
    // then a bottom of 10 above the top of 6 is drawn again.
    ScriptedRandom random{0.1f, 0.5f, 0.95f, 0.3f};
    ExerciseSettings settings = ranges(1, 10, 3, 10);
    settings.yesorno = Reply::No;
    const auto problem = poseProblem(Operation::Subtraction, settings, random);
    QVERIFY(problem);
    // Traced: 10 × 0.1 + 1 = 2 for the top, which cannot pair; 0.5 gives 6; 0.95 gives 10, above
    // 6, so it is redrawn; 0.3 gives 4. That makes 6 − 4 = 2 after four draws.
    QCOMPARE(problem->Number1, std::int16_t(6));
    QCOMPARE(problem->Number2, std::int16_t(4));
    QCOMPARE(problem->Answer, 2);
    QCOMPARE(random.draws, 4);
}

void tst_Generators::divisionRestartsOnABottomNumberOfZero()
{
    // Top -5..-1 can only give 0; bottom -5..-3 gives -2..0. A 0 restarts, -2 is taken.
    ScriptedRandom random{0.5f, 0.1f, 0.5f, 0.9f};
    ExerciseSettings settings = ranges(-5, -1, -5, -3);
    const auto problem = poseProblem(Operation::Division, settings, random);
    QVERIFY(problem);
    // Traced: the top 0.5 gives floor(−0.5) + 1 = 0, and the bottom 0.1 gives floor(−0.3) + 1 = 0,
    // which restarts. The top 0.5 again gives 0, and the bottom 0.9 gives floor(−2.7) + 1 = −2, so
    // 0 divided by −2 is 0.
    QCOMPARE(problem->Number1, std::int16_t(0));
    QCOMPARE(problem->Number2, std::int16_t(-2));
    QCOMPARE(problem->Answer, 0);
    QCOMPARE(problem->Numbertemp, std::int16_t(0));
    QCOMPARE(random.draws, 4);
}

void tst_Generators::answersBeyond16BitsAreKept()
{
    // 200 × 200 = 40000 is beyond the 16-bit 32767, yet Answer keeps it whole.
    ScriptedRandom random{justBelowOne, justBelowOne};
    ExerciseSettings settings = ranges(200, 200, 200, 200);
    const auto product = poseProblem(Operation::Multiplication, settings, random);
    QVERIFY(product);
    QCOMPARE(product->Answer, 40000);

    // The bottom draw 0.1 over −32768 gives floor(−3276.8) + 1 = −3276, so 32767 − (−3276) =
    // 36043, again above 32767.
    ScriptedRandom extremes{justBelowOne, 0.1f};
    settings = ranges(32767, 32767, -32768, -32768);
    settings.yesorno = Reply::Yes;
    const auto difference = poseProblem(Operation::Subtraction, settings, extremes);
    QVERIFY(difference);
    QCOMPARE(difference->Answer, 32767 - difference->Number2);
    QVERIFY(difference->Answer > 32767);
}

void tst_Generators::reportsWhenNoProblemExists_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<ExerciseSettings>("settings");

    // Each row's settings leave no problem to pose. Five over 5 divides by its own top; a bottom
    // of −5 to −1 leaves only 0 to divide by; divisors 4 to 9 exceed tops 2 and 3; a top of −5 to
    // −3 lies below every bottom when negatives are not allowed; and a top range of 5 to 3 is
    // upside down.
    ExerciseSettings prime = ranges(5, 5, 5, 5);
    QTest::addRow("division of a lone prime") << Operation::Division << prime;
    QTest::addRow("division, only 0 to divide by") << Operation::Division << ranges(1, 10, -5, -1);
    QTest::addRow("division, divisors above every top")
        << Operation::Division << ranges(2, 3, 4, 9);
    ExerciseSettings belowZero = ranges(-5, -3, -5, 0);
    belowZero.yesorno = Reply::No;
    QTest::addRow("subtraction without negatives, top below every bottom")
        << Operation::Subtraction << belowZero;
    QTest::addRow("addition with a range upside down") << Operation::Addition << ranges(5, 3, 1, 2);
}

void tst_Generators::reportsWhenNoProblemExists()
{
    QFETCH(Operation, operation);
    QFETCH(ExerciseSettings, settings);
    // No number may be drawn at all: impossible settings must be found before any draw.
    ScriptedRandom random;
    QVERIFY(!poseProblem(operation, settings, random));
    QCOMPARE(random.draws, 0);
}

// No QApplication is built, since these tests create no widgets.
QTEST_APPLESS_MAIN(tst_Generators)
#include "tst_generators.moc"
