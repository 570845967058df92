// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "report/reportlines.h"

#include <QTest>

namespace {

// A line as its items, each quoted: 'Name: ' 'ANN'.
QString describe(const PrintLine& line)
{
    // Items are joined by one space outside their quotes, so an item's own leading and trailing
    // blanks stay visible inside the quotes; numberItem(10) shows as ' 10 '.
    QStringList parts;
    for (const PrintItem& item : line)
        parts << QLatin1Char('\'') + QString::fromStdString(item.text) + QLatin1Char('\'');
    return parts.join(QLatin1Char(' '));
}

// One row's run: its counts and the two ranges' bounds. They are narrowed to std::int16_t when
// copied into the settings, so values stay within -32768 to 32767; the "0 problems" row uses both
// ends.
struct Run
{
    int problems;
    int right;
    int wrong;
    int attempts;
    int firstLower;
    int firstUpper;
    int secondLower;
    int secondUpper;
};

} // namespace

// Lets Run be used as a QTest column type and fetched with QFETCH.
Q_DECLARE_METATYPE(Run)

class tst_ReportLines : public QObject
{
    Q_OBJECT

private slots:
    void finishedRuns_data();
    void finishedRuns();
    void numberItems_data();
    void numberItems();
    void availableOnlyWhenFinished();
};

// The columns hold only the parts of the described report that change from row to row; the fixed
// lines are written out in finishedRuns.
void tst_ReportLines::finishedRuns_data()
{
    QTest::addColumn<Run>("run");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("topRange");
    QTest::addColumn<QString>("bottomRange");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("attempts");

    // Every row has its own ranges, attempts and time, none equal to another field of the row
    // where the run allows, so that a line printing the wrong field shows.
    QTest::addRow("all right out of 10") << Run{10, 10, 0, 2, 1, 12, -3, 7} << "0hrs:2min:5sec"
                                         << "'Top Number Range: 1 to 12'"
                                         << "'Bottom Number Range: -3 to 7'"
                                         << "' 10 '|' 10 '|' 0 '"
                                         << "'100%'"
                                         << "'Number of Attempts: 2'";
    // 2 / 3 × 100 = 66.666…, printed to 15 significant digits, which rounds the last digit up to
    // 7.
    QTest::addRow("2 out of 3") << Run{3, 2, 1, 4, 5, 9, 0, 6} << "0hrs:0min:9sec"
                                << "'Top Number Range: 5 to 9'"
                                << "'Bottom Number Range: 0 to 6'"
                                << "' 3 '|' 2 '|' 1 '"
                                << "'66.6666666666667%'"
                                << "'Number of Attempts: 4'";
    // 1 / 3 × 100 = 33.333…, where the 16th digit, a 3, leaves the last printed digit as 3.
    QTest::addRow("1 out of 3") << Run{3, 1, 2, 5, 4, 20, 6, 11} << "0hrs:0min:41sec"
                                << "'Top Number Range: 4 to 20'"
                                << "'Bottom Number Range: 6 to 11'"
                                << "' 3 '|' 1 '|' 2 '"
                                << "'33.3333333333333%'"
                                << "'Number of Attempts: 5'";
    // 3 / 8 × 100 = 37.5 exactly, printed with no trailing zeros.
    QTest::addRow("3 out of 8") << Run{8, 3, 5, 6, 7, 99, 2, 50} << "0hrs:1min:0sec"
                                << "'Top Number Range: 7 to 99'"
                                << "'Bottom Number Range: 2 to 50'"
                                << "' 8 '|' 3 '|' 5 '"
                                << "'37.5%'"
                                << "'Number of Attempts: 6'";
    // None right prints as 0%, not 0.0%.
    QTest::addRow("0 out of 5") << Run{5, 0, 5, 7, -20, -1, -9, 9} << "1hrs:0min:13sec"
                                << "'Top Number Range: -20 to -1'"
                                << "'Bottom Number Range: -9 to 9'"
                                << "' 5 '|' 0 '|' 5 '"
                                << "'0%'"
                                << "'Number of Attempts: 7'";
    QTest::addRow("negative range bound") << Run{2, 1, 1, 9, -5, 5, -12, -2} << "0hrs:3min:17sec"
                                          << "'Top Number Range: -5 to 5'"
                                          << "'Bottom Number Range: -12 to -2'"
                                          << "' 2 '|' 1 '|' 1 '"
                                          << "'50%'"
                                          << "'Number of Attempts: 9'";
    QTest::addRow("three attempts") << Run{1, 1, 0, 3, 11, 18, 21, 22} << "0hrs:0min:1sec"
                                    << "'Top Number Range: 11 to 18'"
                                    << "'Bottom Number Range: 21 to 22'"
                                    << "' 1 '|' 1 '|' 0 '"
                                    << "'100%'"
                                    << "'Number of Attempts: 3'";
    // The time string is printed as given, even in a form other than hours, minutes and seconds.
    QTest::addRow("clock not yet ticked") << Run{1, 0, 1, 1, 10, 100, 8, 15} << "0:0:0"
                                          << "'Top Number Range: 10 to 100'"
                                          << "'Bottom Number Range: 8 to 15'"
                                          << "' 1 '|' 0 '|' 1 '"
                                          << "'0%'"
                                          << "'Number of Attempts: 1'";
    // With no problems the percent is n/a rather than a division by zero; the top range sits at
    // the int16 limits so that the cast can be seen to keep them.
    QTest::addRow("0 problems") << Run{0, 0, 0, 8, -32768, 32767, 13, 14} << "0hrs:0min:4sec"
                                << "'Top Number Range: -32768 to 32767'"
                                << "'Bottom Number Range: 13 to 14'"
                                << "' 0 '|' 0 '|' 0 '"
                                << "'n/a'"
                                << "'Number of Attempts: 8'";
}

void tst_ReportLines::finishedRuns()
{
    QFETCH(Run, run);
    QFETCH(QString, time);
    QFETCH(QString, topRange);
    QFETCH(QString, bottomRange);
    QFETCH(QString, counts);
    QFETCH(QString, percent);
    QFETCH(QString, attempts);

    ExerciseSettings settings;
    settings.Username = "ANN";
    settings.Numberofproblems = static_cast<std::int16_t>(run.problems);
    settings.Firstlower = static_cast<std::int16_t>(run.firstLower);
    settings.Firstupper = static_cast<std::int16_t>(run.firstUpper);
    settings.Secondlower = static_cast<std::int16_t>(run.secondLower);
    settings.Secondupper = static_cast<std::int16_t>(run.secondUpper);
    DrillState state;
    state.Totalright = run.right;
    state.Totalwrong = run.wrong;
    // The tried count is right plus wrong, as a finished run has it.
    state.Totaltried = run.right + run.wrong;
    state.Attempts = run.attempts;

    const auto lines = reportLines({settings,
                                    state,
                                    time.toStdString(),
                                    "Subject: Division",
                                    "16/12/2026",
                                    NumericText(),
                                    {}});
    // Each line becomes one string of quoted items, so whole reports compare as two string lists,
    // and a mismatch shows which line differs.
    QStringList described;
    for (const PrintLine& line : lines)
        described << describe(line);

    // The counts column holds the problems, correct and wrong items, in that order, separated by
    // '|'.
    const QStringList countsItems = counts.split(QLatin1Char('|'));
    // A ' ' line stands between every two report lines. The range and attempts lines are one item
    // each, while the name, date, counts, percent and time lines are a label item followed by a
    // value item.
    const QStringList expected{
        "'Drillmate 1.0'",
        "' '",
        "'Name: ' 'ANN'",
        "' '",
        "'Date: ' '16/12/2026'",
        "' '",
        "'Subject: Division'",
        "' '",
        topRange,
        "' '",
        bottomRange,
        "' '",
        "'Number of problems: ' " + countsItems[0],
        "' '",
        "'Number of problems correct: ' " + countsItems[1],
        "' '",
        "'Number of problems wrong: ' " + countsItems[2],
        "' '",
        "'Percent correct: ' " + percent,
        "' '",
        attempts,
        "' '",
        "'Time to complete excercise: ' '" + time + "'",
    };
    // Comparing the whole list also catches lines that are extra, missing or in the wrong order.
    QCOMPARE(described, expected);
}

void tst_ReportLines::numberItems_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("printed");
    // Numbers get one blank on each side; for a negative number the minus sign takes the leading
    // blank's place, so -7 prints as "-7 ".
    QTest::addRow("10") << 10 << " 10 ";
    QTest::addRow("0") << 0 << " 0 ";
    QTest::addRow("-7") << -7 << "-7 ";
    // 40000 is beyond std::int16_t, so numberItem is checked with values wider than the settings
    // fields.
    QTest::addRow("40000") << 40000 << " 40000 ";
}

void tst_ReportLines::numberItems()
{
    QFETCH(int, value);
    QFETCH(QString, printed);
    const PrintItem item = numberItem(value);
    QCOMPARE(QString::fromStdString(item.text), printed);
}

void tst_ReportLines::availableOnlyWhenFinished()
{
    DrillState state;
    state.Totaltried = 2;
    // In these cases a run counts as finished once the tried count reaches the number of problems:
    // 2 of 3 is not finished, 2 of 2 is, and 0 of 0 counts as finished.
    QVERIFY(!runFinished(state, 3));
    QVERIFY(runFinished(state, 2));
    state.Totaltried = 0;
    QVERIFY(runFinished(state, 0));
}

// Runs without an application object; nothing in these tests waits on events.
QTEST_APPLESS_MAIN(tst_ReportLines)
#include "tst_reportlines.moc"
