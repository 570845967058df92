// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "metatypes.h"
#include "model/reply.h"
#include "seededrandom.h"
#include "setup/begincheck.h"

#include <QTest>
#include <cctype>
#include <cstddef>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

// Every test shares these rules. The name function upper-cases byte by byte, so "ann" is stored as
// "ANN" and a single blank stays " ", as storesTheEntries checks.
const BeginRules rules{NumericText("."), [](const std::string& name) {
                           std::string upper = name;
                           // The cast to unsigned char keeps std::toupper's argument in range for
                           // bytes above 127; a negative char would be undefined behaviour.
                           for (char& c : upper)
                               c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                           return upper;
                       }};

// A refusal as the learner meets it: the message shown, and the box the focus goes to (none
// leaves it where it was).
struct Refused
{
    // Compared with the refusal's text after refusalText turns it into a std::string and then into
    // a QString.
    QString message;
    // An empty optional means the refusal moves no focus.
    std::optional<EntryBox> focus;

    // Lets two Refused values compare member by member.
    friend bool operator==(const Refused&, const Refused&) = default;
};

// What Begin does with a row's entries: refuses them, or opens the drill window of an
// operation.
using Expected = std::variant<Refused, Operation>;

// Empty optionals, named so that the rows below read as sentences: focus is left alone, or no
// operation option is picked.
constexpr std::optional<EntryBox> focusStays;
constexpr std::optional<Operation> noOperation;

// Decodes the literal as UTF-8 so it matches QString::fromStdString of the refusal text in
// checkOrder.
Expected refused(const char* message, std::optional<EntryBox> focus)
{
    return Refused{QString::fromUtf8(message), focus};
}

Expected opens(Operation operation)
{
    return operation;
}

// The arguments follow the order of the boxes on screen, but SetupEntries takes the operation
// last, so the helper reorders them. For example, entries("ann", add, "5", "1", "10", "1", "10")
// gives a name of "ann", a count of "5", the four range texts, and then Addition.
SetupEntries entries(const char* name, std::optional<Operation> operation, const char* problems,
                     const char* firstLower, const char* firstUpper, const char* secondLower,
                     const char* secondUpper)
{
    return {name, problems, firstLower, firstUpper, secondLower, secondUpper, operation};
}

} // namespace

// A failed comparison of focus names the box. Outside the unnamed namespace, where QTest
// finds it by the argument's type.
static char* toString(const std::optional<EntryBox>& focus)
{
    // An empty optional prints the same words as focusStays, so a failed row shows both sides in
    // the same terms.
    if (!focus)
        return qstrdup("focus stays");
    switch (*focus) {
    case EntryBox::Name:
        return qstrdup("Name");
    case EntryBox::NumberOfProblems:
        return qstrdup("NumberOfProblems");
    case EntryBox::FirstLower:
        return qstrdup("FirstLower");
    case EntryBox::FirstUpper:
        return qstrdup("FirstUpper");
    case EntryBox::SecondLower:
        return qstrdup("SecondLower");
    case EntryBox::SecondUpper:
        return qstrdup("SecondUpper");
    }
    // Reached only if the value lies outside the six enumerators. qstrdup is needed because QTest
    // frees the returned string with delete[].
    return qstrdup("?");
}

// Lets QTest data columns and QFETCH carry these types.
Q_DECLARE_METATYPE(SetupEntries)
Q_DECLARE_METATYPE(Expected)

class tst_BeginCheck : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs cleanup after every test function, once for each data row.
    void cleanup() { warnSeedIfFailed(); }
    void checkOrder_data();
    void checkOrder();
    void storesTheEntries();
    void subtractionQuestionAskedEachTimeAndKept();
    void divisionCopiesTheTopRange();
    void randomEntriesGiveOneKnownOutcome();
};

// Each row gives the typed boxes, the answer the subtraction question would get, the expected
// refusal or opened operation, and whether the question was asked at all. The order of the rows
// follows the order of the checks.
void tst_BeginCheck::checkOrder_data()
{
    QTest::addColumn<SetupEntries>("typed");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<bool>("asked");

    const auto add = Operation::Addition;
    const auto sub = Operation::Subtraction;
    const auto mul = Operation::Multiplication;
    const auto div = Operation::Division;
    const auto name = EntryBox::Name;
    const auto problems = EntryBox::NumberOfProblems;
    const auto firstLower = EntryBox::FirstLower;
    const auto firstUpper = EntryBox::FirstUpper;
    const auto secondLower = EntryBox::SecondLower;
    const auto secondUpper = EntryBox::SecondUpper;

    // The name is checked first, even before the operation.
    QTest::addRow("all empty, no operation: the name first")
        << entries("", noOperation, "", "", "", "", "") << Reply::Yes
        << refused("Please Enter Name", name) << false;
    QTest::addRow("name without operation, focus stays")
        << entries("ann", noOperation, "x", "", "", "", "") << Reply::Yes
        << refused("Please Choose Addition, Subtraction, Multiplication, or Division", focusStays)
        << false;
    QTest::addRow("number of problems empty")
        << entries("ann", add, "", "1", "10", "1", "10") << Reply::Yes
        << refused("Please Enter the Number of Problems", problems) << false;
    // Every box is checked for emptiness before any is checked as a number. Here "abc" goes
    // unreported because the empty lowest top value comes first.
    QTest::addRow("emptiness before numeric: lowest top value empty, count not numeric")
        << entries("ann", add, "abc", "", "10", "1", "10") << Reply::Yes
        << refused("Please enter the LOWEST VALUE of the TOP NUMBER.", firstLower) << false;
    QTest::addRow("highest top value empty")
        << entries("ann", mul, "5", "1", "", "1", "10") << Reply::Yes
        << refused("Please enter the HIGHEST VALUE of the TOP NUMBER.", firstUpper) << false;
    QTest::addRow("lowest bottom value empty")
        << entries("ann", add, "5", "1", "10", "", "10") << Reply::Yes
        << refused("Please enter the LOWEST VALUE of the BOTTOM NUMBER.", secondLower) << false;
    QTest::addRow("highest bottom value empty")
        << entries("ann", add, "5", "1", "10", "1", "") << Reply::Yes
        << refused("Please enter the HIGHEST VALUE of the BOTTOM NUMBER.", secondUpper) << false;
    // A single blank counts as filled, so it passes the emptiness check and fails the number
    // check.
    QTest::addRow("count of one blank is not empty but not numeric")
        << entries("ann", add, " ", "1", "10", "1", "10") << Reply::Yes
        << refused("The number of problems must be a number.", problems) << false;
    QTest::addRow("lowest top value not numeric")
        << entries("ann", add, "5", "one", "10", "1", "10") << Reply::Yes
        << refused("The LOWEST VALUE of the TOP NUMBER must be a number.", firstLower) << false;
    // The letter O in place of a zero makes the text non-numeric.
    QTest::addRow("highest top value not numeric")
        << entries("ann", add, "5", "1", "1O", "1", "10") << Reply::Yes
        << refused("The HIGHEST VALUE of the TOP NUMBER must be a number.", firstUpper) << false;
    QTest::addRow("lowest bottom value not numeric")
        << entries("ann", add, "5", "1", "10", "1,0", "10") << Reply::Yes
        << refused("The LOWEST VALUE of the BOTTOM NUMBER must be a number.", secondLower) << false;
    QTest::addRow("highest bottom value not numeric")
        << entries("ann", add, "5", "1", "10", "1", "ten") << Reply::Yes
        << refused("The HIGHEST VALUE of the BOTTOM NUMBER must be a number.", secondUpper)
        << false;
    // Range values must fit a signed 16-bit integer, -32768 to 32767.
    QTest::addRow("lowest top value beyond 16 bits")
        << entries("ann", add, "5", "-40000", "10", "1", "10") << Reply::Yes
        << refused("The LOWEST VALUE of the TOP NUMBER must be between -32768 and 32767.",
                   firstLower)
        << false;
    // Rounding happens before the range check. 32767.5 rounds to 32768, which is one past the
    // limit.
    QTest::addRow("highest bottom value rounds past 32767")
        << entries("ann", add, "5", "1", "10", "1", "32767.5") << Reply::Yes
        << refused("The HIGHEST VALUE of the BOTTOM NUMBER must be between -32768 and 32767.",
                   secondUpper)
        << false;
    // The count "1e9" is also out of range, but the refusal names the top highest value, so the
    // range boxes are checked before the count.
    QTest::addRow("ranges checked before the count")
        << entries("ann", add, "1e9", "1", "1e9", "1", "10") << Reply::Yes
        << refused("The HIGHEST VALUE of the TOP NUMBER must be between -32768 and 32767.",
                   firstUpper)
        << false;
    QTest::addRow("count with an exponent beyond 16 bits")
        << entries("ann", add, "9e99", "1", "10", "1", "10") << Reply::Yes
        << refused("The number of problems must be between -32767 and 32767.", problems) << false;
    // The count's range is one narrower than int16 at the bottom. A count of -12 is stored as 12,
    // and -32768 has no 16-bit positive counterpart.
    QTest::addRow("count of -32768 has no absolute value")
        << entries("ann", add, "-32768", "1", "10", "1", "10") << Reply::Yes
        << refused("The number of problems must be between -32767 and 32767.", problems) << false;
    QTest::addRow("top range 5 to 3")
        << entries("ann", add, "5", "5", "3", "1", "10") << Reply::Yes
        << refused("Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE "
                   "for the TOP NUMBER.",
                   firstLower)
        << false;
    // Equal bounds are accepted.
    QTest::addRow("top range 7 to 7 accepted")
        << entries("ann", add, "5", "7", "7", "1", "10") << Reply::Yes << opens(add) << false;
    QTest::addRow("bottom range 9 to 2")
        << entries("ann", mul, "5", "1", "10", "9", "2") << Reply::Yes
        << refused("Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST "
                   "VALUE for the BOTTOM NUMBER.",
                   secondLower)
        << false;
    // Both bounds round to 2 (2.5 to even 2, 2.4 down to 2), and 2 <= 2 passes. Comparing the raw
    // texts would refuse this row.
    QTest::addRow("ranges compared after rounding: 2.5 to 2.4")
        << entries("ann", add, "5", "2.5", "2.4", "1", "10") << Reply::Yes << opens(add) << false;
    // The lowest bottom value (6) is above the highest top value (5). The question is asked, and
    // No refuses without moving focus.
    QTest::addRow("subtraction, bottom above top, No refuses, focus stays")
        << entries("ann", sub, "5", "1", "5", "6", "9") << Reply::No
        << refused("Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher "
                   "than the HIGHEST VALUE of the TOP NUMBER.",
                   focusStays)
        << true;
    QTest::addRow("subtraction, bottom above top, Yes opens")
        << entries("ann", sub, "5", "1", "5", "6", "9") << Reply::Yes << opens(sub) << true;
    // The question is asked for every subtraction that gets this far. No refuses only when the
    // bottom lowest is strictly above the top highest, and here 5 equals 5.
    QTest::addRow("subtraction, No with equal bounds opens")
        << entries("ann", sub, "5", "5", "5", "5", "9") << Reply::No << opens(sub) << true;
    // An earlier refusal ends the check before the question, so asked stays false.
    QTest::addRow("subtraction asked only after every other check")
        << entries("ann", sub, "5", "5", "3", "1", "9") << Reply::No
        << refused("Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE "
                   "for the TOP NUMBER.",
                   firstLower)
        << false;
    // For division, the top highest value must be at least 10. withDivisionCopy has already copied
    // the top range into the bottom boxes.
    QTest::addRow("division with 9 refused")
        << entries("ann", div, "5", "1", "9", "1", "9") << Reply::Yes
        << refused("Highest Value must be 10 or higher", firstUpper) << false;
    QTest::addRow("division with 10 opens")
        << entries("ann", div, "5", "1", "10", "1", "10") << Reply::Yes << opens(div) << false;
    // With 1 above 0 the top range fails, but for division the focus goes to FirstUpper, not
    // FirstLower as in the "top range 5 to 3" row.
    QTest::addRow("division with a highest value below 1: the visible box")
        << entries("ann", div, "5", "1", "0", "1", "0") << Reply::Yes
        << refused("Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE "
                   "for the TOP NUMBER.",
                   firstUpper)
        << false;
    // A blank name, a negative count and an empty bottom range of 0 to 0 all open the drill.
    QTest::addRow("name of one blank, zero problems, negative count")
        << entries(" ", add, "-12", "-5", "5", "0", "0") << Reply::Yes << opens(add) << false;
}

// The entries pass through withDivisionCopy before beginOutcome, so division rows are checked with
// the bottom range copied from the top. The lambda records whether the question was put and gives
// the row's reply.
void tst_BeginCheck::checkOrder()
{
    QFETCH(SetupEntries, typed);
    QFETCH(Reply, reply);
    QFETCH(Expected, expected);
    QFETCH(bool, asked);

    ExerciseSettings settings;
    bool wasAsked = false;
    const BeginOutcome outcome = beginOutcome(withDivisionCopy(typed), settings, rules, [&] {
        wasAsked = true;
        return reply;
    });

    // Checked before the outcome, so a row that asks when it should not fails even if the outcome
    // matches.
    QCOMPARE(wasAsked, asked);
    const auto* refusal = std::get_if<Refusal>(&outcome);
    if (const auto* operation = std::get_if<Operation>(&expected)) {
        // If a refusal comes where an opening was expected, its message becomes the failure text.
        QVERIFY2(!refusal, refusal ? refusal->message.c_str() : "");
        QCOMPARE(std::get<Operation>(outcome), *operation);
        return;
    }
    const Refused& wanted = std::get<Refused>(expected);
    QVERIFY(refusal);
    // The default Wording turns the refusal into the text the learner would see.
    QCOMPARE(QString::fromStdString(refusalText(*refusal, Wording())), wanted.message);
    QCOMPARE(refusal->focus, wanted.focus);
}

// From one accepted entry: "2.5" and "3.5" round half to even to 2 and 4, "1e1" is read as 10,
// "-12" is stored as 12, and the name is upper-cased. Addition leaves yesorno unset.
void tst_BeginCheck::storesTheEntries()
{
    ExerciseSettings settings;
    const auto outcome =
        beginOutcome(entries("ann", Operation::Addition, "-12", "2.5", "3.5", "-7", "1e1"),
                     settings, rules, [] { return Reply::Yes; });
    QVERIFY(std::holds_alternative<Operation>(outcome));
    QCOMPARE(settings.Firstlower, std::int16_t(2));
    QCOMPARE(settings.Firstupper, std::int16_t(4));
    QCOMPARE(settings.Secondlower, std::int16_t(-7));
    QCOMPARE(settings.Secondupper, std::int16_t(10));
    QCOMPARE(settings.Username, std::string("ANN"));
    QCOMPARE(settings.Numberofproblems, std::int16_t(12));
    QVERIFY(!settings.yesorno);

    // A second call on the same settings overwrites the earlier values.
    beginOutcome(entries(" ", Operation::Addition, "0", "1", "1", "1", "1"), settings, rules,
                 [] { return Reply::Yes; });
    QCOMPARE(settings.Username, std::string(" "));
    QCOMPARE(settings.Numberofproblems, std::int16_t(0));

    // A refusal after the conversion step leaves the new values stored.
    const auto refused = beginOutcome(entries("bo", Operation::Addition, "3", "9", "4", "1", "2"),
                                      settings, rules, [] { return Reply::Yes; });
    // The top range 9 to 4 is refused, yet Firstlower and the name already hold the new entries.
    QVERIFY(std::holds_alternative<Refusal>(refused));
    QCOMPARE(settings.Firstlower, std::int16_t(9));
    QCOMPARE(settings.Username, std::string("BO"));
}

void tst_BeginCheck::subtractionQuestionAskedEachTimeAndKept()
{
    ExerciseSettings settings;
    int asked = 0;
    const auto subtraction = entries("ann", Operation::Subtraction, "3", "1", "9", "1", "9");
    // The comma operator counts the call, then returns the reply.
    beginOutcome(subtraction, settings, rules, [&] { return ++asked, Reply::Yes; });
    beginOutcome(subtraction, settings, rules, [&] { return ++asked, Reply::No; });
    QCOMPARE(asked, 2);
    QCOMPARE(settings.yesorno, std::optional<Reply>(Reply::No));

    // Addition neither asks nor clears the answer kept from the last subtraction.
    beginOutcome(entries("ann", Operation::Addition, "3", "1", "9", "1", "9"), settings, rules,
                 [&] { return ++asked, Reply::Yes; });
    QCOMPARE(asked, 2);
    QCOMPARE(settings.yesorno, std::optional<Reply>(Reply::No));
}

// Only division copies the top range over the bottom boxes. Addition keeps "" and "x" as typed.
void tst_BeginCheck::divisionCopiesTheTopRange()
{
    const auto division =
        withDivisionCopy(entries("a", Operation::Division, "", "1", "20", "", "x"));
    QCOMPARE(division.secondLower, std::string("1"));
    QCOMPARE(division.secondUpper, std::string("20"));
    const auto addition =
        withDivisionCopy(entries("a", Operation::Addition, "", "1", "20", "", "x"));
    QCOMPARE(addition.secondLower, std::string(""));
    QCOMPARE(addition.secondUpper, std::string("x"));
}

// Over 20000 random rows, every refusal message must appear exactly once in beginRefusalMessages,
// so the list also has no duplicates. Every opening must leave ordered ranges and a non-negative
// count, and every known message must be reached at least once.
void tst_BeginCheck::randomEntriesGiveOneKnownOutcome()
{
    // Texts made of the pieces that matter to the rules, so that every step is reached.
    const std::vector<std::string> pieces{"",   "",     " ", "-", "+", ".", "e",
                                          "E",  "0",    "1", "2", "5", "9", "10",
                                          "99", "3276", "7", "8", "x", ",", "1e5"};
    auto pick = seededPicks();
    auto text = [&] {
        // Half of the texts are plain integers from -50 to 50. The other half join zero to four
        // pieces.
        if (pick() % 2)
            return std::to_string(std::uniform_int_distribution<int>(-50, 50)(pick));
        std::string result;
        const int count = std::uniform_int_distribution<int>(0, 4)(pick);
        for (int i = 0; i < count; ++i)
            result +=
                pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(pick)];
        return result;
    };
    const auto messages = beginRefusalMessages();
    const std::multiset<std::string> known(messages.begin(), messages.end());
    int opened = 0;
    std::set<std::string> seen;
    for (int trial = 0; trial < 20000; ++trial) {
        SetupEntries typed{text(), text(), text(), text(), text(), text(), {}};
        // A choice of 0 leaves the operation unset. Choices 1 to 4 become Operation values 0 to 3.
        const int choice = std::uniform_int_distribution<int>(0, 4)(pick);
        if (choice > 0)
            typed.operation = static_cast<Operation>(choice - 1);
        // Division rows always start from a lowest top value of "1".
        if (typed.operation == Operation::Division)
            typed.firstLower = "1";
        const Reply reply = pick() % 2 ? Reply::Yes : Reply::No;
        ExerciseSettings settings;
        const BeginOutcome outcome =
            beginOutcome(withDivisionCopy(typed), settings, rules, [&] { return reply; });

        if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
            QVERIFY2(known.count(refusal->message) == 1, refusal->message.c_str());
            seen.insert(refusal->message);
        } else {
            ++opened;
            QVERIFY(settings.Firstlower <= settings.Firstupper);
            QVERIFY(settings.Secondlower <= settings.Secondupper);
            QVERIFY(settings.Numberofproblems >= 0);
        }
    }
    // The pieces reach every refusal and the opening too.
    for (const std::string& message : messages)
        QVERIFY2(seen.count(message) == 1, ("never reached: " + message).c_str());
    // More than 100 of the 20000 rows must open a drill window.
    QVERIFY(opened > 100);
}

QTEST_APPLESS_MAIN(tst_BeginCheck)
#include "tst_begincheck.moc"
