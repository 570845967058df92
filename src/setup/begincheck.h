// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/exercisesettings.h"
#include "model/numerictext.h"
#include "model/operation.h"
#include "model/reply.h"
#include "model/wording.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The setup window's text boxes, by what they hold.
enum class EntryBox
{
    Name,
    NumberOfProblems,
    FirstLower,
    FirstUpper,
    SecondLower,
    SecondUpper
};

// What the setup window holds when Begin is pressed.
struct SetupEntries
{
    std::string name;
    std::string numberOfProblems;
    std::string firstLower;
    std::string firstUpper;
    std::string secondLower;
    std::string secondUpper;
    std::optional<Operation> operation;
};

struct Refusal
{
    // In English, with %1 and %2 where a message names the bounds of a range; the window
    // shows refusalText() of it.
    std::string message;
    // Where the focus goes; none leaves it where it was.
    std::optional<EntryBox> focus;
    // The numbers the message names, in the order of its place holders.
    std::vector<long long> numbers;

    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// The refusal's message in the wording's language, with its numbers as the language writes
// them.
std::string refusalText(const Refusal& refusal, const Wording& wording);

// Either a refusal or the operation whose drill window opens.
using BeginOutcome = std::variant<Refusal, Operation>;

struct BeginRules
{
    NumericText numbers;
    // Capital letters of a name by the rules of the learner's language, which the window
    // passes: Turkish "ali" is "ALİ", where English has "ALI".
    std::function<std::string(const std::string&)> capitals;
};

// Under Division the bottom range is the top range: Begin copies the two boxes first,
// and the copy stays whatever the checks say.
SetupEntries withDivisionCopy(SetupEntries entries);

// Checks the entries in their fixed order and stops at the first fault. Stores the exercise
// in `settings` as it goes, so a refusal after the conversion step leaves the new values
// there. `askNegatives` asks the subtraction question once every other check has passed
// and returns the learner's reply.
BeginOutcome beginOutcome(const SetupEntries& entries, ExerciseSettings& settings,
                          const BeginRules& rules, const std::function<Reply()>& askNegatives);

// Every message Begin may refuse with, each once, as Refusal::message holds it.
std::vector<std::string> beginRefusalMessages();

// The context of Begin's texts in the translators' catalogues.
inline constexpr const char* beginCheckContext = "BeginCheck";

inline constexpr const char* negativesQuestion =
    TRANSLATABLE("BeginCheck", "Would you like negative numbers to be produced?");
