// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "setup/begincheck.h"

#include "model/wording.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

// Every message Begin refuses with, each written once.
constexpr const char* enterName = TRANSLATABLE("BeginCheck", "Please Enter Name");
constexpr const char* chooseOperation =
    TRANSLATABLE("BeginCheck", "Please Choose Addition, Subtraction, Multiplication, or Division");
constexpr const char* topRangeReversed = TRANSLATABLE(
    "BeginCheck",
    "Your LOWEST VALUE for the TOP NUMBER cannot be higher than the HIGHEST VALUE for the TOP "
    "NUMBER.");
constexpr const char* bottomRangeReversed = TRANSLATABLE(
    "BeginCheck",
    "Your LOWEST VALUE for the BOTTOM NUMBER cannot be higher than your HIGHEST VALUE for the "
    "BOTTOM NUMBER.");
constexpr const char* bottomAboveTop = TRANSLATABLE(
    "BeginCheck",
    "Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not be higher than the HIGHEST "
    "VALUE of the TOP NUMBER.");
constexpr const char* divisionTooLow =
    TRANSLATABLE("BeginCheck", "Highest Value must be 10 or higher");

// Which of the typed entries a box's text is.
using EntryText = std::string SetupEntries::*;

// The checks for one number box: which entry it reads, which box to focus, its three refusal
// texts, and the lowest value it takes. The highest value is the same for every box.
struct BoxCheck
{
    EntryText text;
    EntryBox box;
    const char* emptyMessage;
    const char* notNumericMessage;
    // Names the lowest and the highest value the box takes, as %1 and %2.
    const char* outOfRangeMessage;
    long long lowest;
};

// These bounds are those of a signed 16-bit whole number.
constexpr long long highestValue = 32767;
constexpr long long lowestValue = -32768;
// -32768 has no 16-bit absolute value.
constexpr long long lowestNumberOfProblems = -32767;

// The five number boxes in the order in which they are checked.
const std::array<BoxCheck, 5> numberBoxes{{
    {&SetupEntries::numberOfProblems, EntryBox::NumberOfProblems,
     TRANSLATABLE("BeginCheck", "Please Enter the Number of Problems"),
     TRANSLATABLE("BeginCheck", "The number of problems must be a number."),
     TRANSLATABLE("BeginCheck", "The number of problems must be between %1 and %2."),
     lowestNumberOfProblems},
    {&SetupEntries::firstLower, EntryBox::FirstLower,
     TRANSLATABLE("BeginCheck", "Please enter the LOWEST VALUE of the TOP NUMBER."),
     TRANSLATABLE("BeginCheck", "The LOWEST VALUE of the TOP NUMBER must be a number."),
     TRANSLATABLE("BeginCheck", "The LOWEST VALUE of the TOP NUMBER must be between %1 and %2."),
     lowestValue},
    {&SetupEntries::firstUpper, EntryBox::FirstUpper,
     TRANSLATABLE("BeginCheck", "Please enter the HIGHEST VALUE of the TOP NUMBER."),
     TRANSLATABLE("BeginCheck", "The HIGHEST VALUE of the TOP NUMBER must be a number."),
     TRANSLATABLE("BeginCheck", "The HIGHEST VALUE of the TOP NUMBER must be between %1 and %2."),
     lowestValue},
    {&SetupEntries::secondLower, EntryBox::SecondLower,
     TRANSLATABLE("BeginCheck", "Please enter the LOWEST VALUE of the BOTTOM NUMBER."),
     TRANSLATABLE("BeginCheck", "The LOWEST VALUE of the BOTTOM NUMBER must be a number."),
     TRANSLATABLE("BeginCheck", "The LOWEST VALUE of the BOTTOM NUMBER must be between %1 and %2."),
     lowestValue},
    {&SetupEntries::secondUpper, EntryBox::SecondUpper,
     TRANSLATABLE("BeginCheck", "Please enter the HIGHEST VALUE of the BOTTOM NUMBER."),
     TRANSLATABLE("BeginCheck", "The HIGHEST VALUE of the BOTTOM NUMBER must be a number."),
     TRANSLATABLE("BeginCheck",
                  "The HIGHEST VALUE of the BOTTOM NUMBER must be between %1 and %2."),
     lowestValue},
}};

// Searches the five boxes in order. A box that is not among them falls back to the first check,
// the number of problems.
const BoxCheck& checkFor(EntryBox box)
{
    for (const BoxCheck& check : numberBoxes) {
        if (check.box == box)
            return check;
    }
    return numberBoxes.front();
}

// A refusal with no numbers, which `refusalText` shows without filling anything in.
BeginOutcome refuse(const char* message, std::optional<EntryBox> focus)
{
    return Refusal{message, focus, {}};
}

// Carries the box's two bounds for %1 and %2. For the number of problems these are -32767 and
// 32767.
BeginOutcome refuseOutOfRange(const BoxCheck& check)
{
    return Refusal{check.outOfRangeMessage, check.box, {check.lowest, highestValue}};
}

} // namespace

// Under Division the bottom range becomes a copy of the top one, so a top range of 1 to 12 also
// gives a bottom range of 1 to 12. Other operations pass through unchanged.
SetupEntries withDivisionCopy(SetupEntries entries)
{
    if (entries.operation == Operation::Division) {
        entries.secondLower = entries.firstLower;
        entries.secondUpper = entries.firstUpper;
    }
    return entries;
}

// Checks run in a fixed order, and the first failure refuses: the name, the operation, every box
// for emptiness, every box for being numeric, then fitting in 16 bits, the two reversed ranges,
// and finally the operation's own rule. `settings` is written as the checks pass, so a refusal can
// leave some fields already changed.
BeginOutcome beginOutcome(const SetupEntries& entries, ExerciseSettings& settings,
                          const BeginRules& rules, const std::function<Reply()>& askNegatives)
{
    // A box is empty only when it holds nothing at all; blanks are not empty.
    if (entries.name.empty())
        return refuse(enterName, EntryBox::Name);
    if (!entries.operation)
        return refuse(chooseOperation, std::nullopt);
    // Every box is checked for emptiness before any is checked for being numeric. An empty later
    // box is therefore reported ahead of an earlier box holding letters.
    for (const BoxCheck& check : numberBoxes) {
        if ((entries.*check.text).empty())
            return refuse(check.emptyMessage, check.box);
    }
    for (const BoxCheck& check : numberBoxes) {
        if (!rules.numbers.isNumeric(entries.*check.text))
            return refuse(check.notNumericMessage, check.box);
    }

    // Stored in this order; a value that does not fit in 16 bits stops the storing there.
    auto wholeNumber = [&](EntryBox box) {
        // The conversion is dereferenced without a check; this relies on `isNumeric` having
        // accepted the same text above. `toWholeNumber16` gives no value when the number does not
        // fit in 16 bits.
        return NumericText::toWholeNumber16(*rules.numbers.toDouble(entries.*checkFor(box).text));
    };
    const std::array<std::pair<EntryBox, std::int16_t ExerciseSettings::*>, 4> ranges{{
        {EntryBox::FirstLower, &ExerciseSettings::Firstlower},
        {EntryBox::FirstUpper, &ExerciseSettings::Firstupper},
        {EntryBox::SecondLower, &ExerciseSettings::Secondlower},
        {EntryBox::SecondUpper, &ExerciseSettings::Secondupper},
    }};
    // Each value is stored before the next one is read. For example, 40000 in the top range's
    // highest box leaves `Firstlower` stored and `Firstupper` as it was.
    for (const auto& [box, field] : ranges) {
        const auto value = wholeNumber(box);
        if (!value)
            return refuseOutOfRange(checkFor(box));
        settings.*field = *value;
    }
    // With no `capitals` rule set, the name is stored exactly as typed.
    settings.Username = rules.capitals ? rules.capitals(entries.name) : entries.name;
    const auto problems = wholeNumber(EntryBox::NumberOfProblems);
    // -32768 fits in 16 bits but is refused, because its magnitude would not. A negative count is
    // otherwise taken as its magnitude, so -20 problems becomes 20.
    if (!problems || *problems < lowestNumberOfProblems)
        return refuseOutOfRange(checkFor(EntryBox::NumberOfProblems));
    settings.Numberofproblems = static_cast<std::int16_t>(std::abs(*problems));

    const Operation operation = *entries.operation;
    // The comparison uses the stored 16-bit values, not the typed text.
    if (settings.Firstlower > settings.Firstupper) {
        // Under Division the lowest value's box is hidden; the learner can mend the highest.
        const EntryBox focus =
            operation == Operation::Division ? EntryBox::FirstUpper : EntryBox::FirstLower;
        return refuse(topRangeReversed, focus);
    }
    if (settings.Secondlower > settings.Secondupper)
        return refuse(bottomRangeReversed, EntryBox::SecondLower);

    switch (operation) {
    case Operation::Addition:
    case Operation::Multiplication:
        return operation;
    case Operation::Subtraction:
        // The learner is asked only for Subtraction, and only after every other check has passed.
        // Answering No refuses a bottom range that starts above the top range, as with top 1 to 5
        // and bottom 6 to 9.
        settings.yesorno = askNegatives();
        if (settings.yesorno == Reply::No && settings.Secondlower > settings.Firstupper)
            return refuse(bottomAboveTop, std::nullopt);
        return operation;
    case Operation::Division:
        // The 16-bit lowest value is promoted to int before adding 9, so the sum cannot overflow.
        // For example, a lowest value of 1 needs a highest value of at least 10, and 3 with 11 is
        // refused.
        if (settings.Firstupper >= settings.Firstlower + 9)
            return operation;
        return refuse(divisionTooLow, EntryBox::FirstUpper);
    }
    // Reached only by an operation value outside the four cases above.
    return refuse(chooseOperation, std::nullopt);
}

// Lists every message that `beginOutcome` can refuse with: 2 general ones, then 3 kinds times 5
// boxes grouped by kind in box order, then 4 rule messages, 21 in all.
std::vector<std::string> beginRefusalMessages()
{
    std::vector<std::string> messages{enterName, chooseOperation};
    for (const auto message :
         {&BoxCheck::emptyMessage, &BoxCheck::notNumericMessage, &BoxCheck::outOfRangeMessage}) {
        for (const BoxCheck& check : numberBoxes)
            messages.emplace_back(check.*message);
    }
    for (const char* message :
         {topRangeReversed, bottomRangeReversed, bottomAboveTop, divisionTooLow})
        messages.emplace_back(message);
    return messages;
}

std::string refusalText(const Refusal& refusal, const Wording& wording)
{
    // A refusal holding fewer than two numbers is worded with no arguments; otherwise its first
    // two numbers fill %1 and %2 in the language's digits.
    const char* message = refusal.message.c_str();
    // A message names no numbers, or a range's two bounds.
    if (refusal.numbers.size() < 2)
        return wording(beginCheckContext, message);
    return wording(beginCheckContext, message,
                   {wording.number(refusal.numbers[0]), wording.number(refusal.numbers[1])});
}
