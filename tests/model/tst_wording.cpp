// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "model/wording.h"

#include <QTest>

// How a text is filled in: the place holders the translation has, in its own order.
class tst_Wording : public QObject
{
    Q_OBJECT

private slots:
    void filling_data();
    void filling();
    void countReachesTheTranslation();
    void numbersAsTheLanguageWritesThem();
};

// In each row the translator returns the translation whatever it is asked, and Wording fills %1
// and %2 by their numbers wherever the translation puts them. An argument is put in as it is, so a
// "%2" inside it is not filled again. A percent sign after a place holder is kept, and a place
// holder with no argument is left as written.
void tst_Wording::filling_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("filled");

    QTest::addRow("none") << "Correct" << QStringList{} << "Correct";
    QTest::addRow("in order") << "You entered %1 = %2" << QStringList{"7 + 5", "13"}
                              << "You entered 7 + 5 = 13";
    QTest::addRow("in the translation's order")
        << "%2 war die Eingabe für %1" << QStringList{"7 + 5", "13"}
        << "13 war die Eingabe für 7 + 5";
    QTest::addRow("an argument's own place holder stays")
        << "Congratulations %1" << QStringList{"%2 50%"} << "Congratulations %2 50%";
    QTest::addRow("a percent sign after the place holder")
        << "%1%" << QStringList{"66.5"} << "66.5%";
    QTest::addRow("a place holder without an argument stays")
        << "%1 to %2" << QStringList{"1"} << "1 to %2";
}

void tst_Wording::filling()
{
    QFETCH(QString, translation);
    QFETCH(QStringList, arguments);
    QFETCH(QString, filled);

    const std::string text = translation.toStdString();
    const Wording wording([&](const char*, const char*, int) { return text; });
    std::vector<std::string> values;
    for (const QString& argument : arguments)
        values.push_back(argument.toStdString());
    std::string result;
    // Wording is called with no argument list or with a braced list of one or two, so the switch
    // picks the call by how many arguments the row has; no row holds more than two.
    switch (values.size()) {
    case 0:
        result = wording("Context", "source");
        break;
    case 1:
        result = wording("Context", "source", {values[0]});
        break;
    default:
        result = wording("Context", "source", {values[0], values[1]});
        break;
    }
    QCOMPARE(QString::fromStdString(result), filled);
}

void tst_Wording::countReachesTheTranslation()
{
    // seen starts at -2, a value neither call passes, so each check shows the count the translator
    // really got. counted hands over its count and fills %n with it, while the plain call passes
    // -1 and leaves %n in place.
    int seen = -2;
    const Wording translated([&](const char* context, const char* text, int count) {
        seen = count;
        return std::string(context) + ": " + text;
    });
    QCOMPARE(translated.counted("Drill", "%1 of %n", 5, {"3"}), std::string("Drill: 3 of 5"));
    QCOMPARE(seen, 5);
    QCOMPARE(translated("Drill", "%1 of %n", {"3"}), std::string("Drill: 3 of %n"));
    QCOMPARE(seen, -1);
    // Without a translation the English source is filled in the same way.
    QCOMPARE(Wording().counted("Drill", "%1 of %n problems", 1, {"1"}),
             std::string("1 of 1 problems"));
}

void tst_Wording::numbersAsTheLanguageWritesThem()
{
    // English writes plain decimal, with no grouping.
    QCOMPARE(Wording().number(-32768), std::string("-32768"));
    QCOMPARE(Wording().number(1000), std::string("1000"));

    // The second constructor argument writes whole numbers for number(). Here it marks them with
    // angle brackets, so the checks show which text went through it.
    const Wording grouped([](const char*, const char* text, int) { return std::string(text); },
                          [](long long value) { return "<" + std::to_string(value) + ">"; });
    QCOMPARE(grouped.number(-32768), std::string("<-32768>"));
    // The count of a plural text is written the same way, the arguments as they are given.
    QCOMPARE(grouped.counted("Drill", "%1 of %n", 1000, {"999"}), std::string("999 of <1000>"));
}

QTEST_APPLESS_MAIN(tst_Wording)
#include "tst_wording.moc"

#include <string>
#include <vector>
