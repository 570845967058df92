// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// Any entries through Begin: one known outcome, and an opened exercise the generators can pose.
#include "drill/generators.h"
#include "model/randomsource.h"
#include "model/reply.h"
#include "setup/begincheck.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

std::vector<std::string> fields(std::string_view data, std::size_t count)
{
    std::vector<std::string> result;
    while (result.size() + 1 < count) {
        const auto end = data.find('\n');
        if (end == std::string_view::npos)
            break;
        result.emplace_back(data.substr(0, end));
        data.remove_prefix(end + 1);
    }
    result.emplace_back(data);
    result.resize(count);
    return result;
}

} // namespace

// Input: a control byte (operation and the reply to the subtraction question), then the six
// boxes separated by new lines: name, problems, top lowest, top highest, bottom lowest and
// bottom highest.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const unsigned control = data[0];
    const auto boxes =
        fields(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), 6);
    SetupEntries entries{boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5], {}};
    if (control % 5 != 0)
        entries.operation = static_cast<Operation>(control % 5 - 1);
    // Choosing Division writes 1 into the lowest value's box and hides it.
    if (entries.operation == Operation::Division)
        entries.firstLower = "1";
    const Reply reply = (control / 5) % 2 ? Reply::Yes : Reply::No;

    const BeginRules rules{NumericText("."), [](const std::string& name) {
                               std::string upper = name;
                               for (char& c : upper)
                                   c = static_cast<char>(
                                       std::toupper(static_cast<unsigned char>(c)));
                               return upper;
                           }};
    ExerciseSettings settings;
    const SetupEntries typed = withDivisionCopy(entries);
    const BeginOutcome outcome = beginOutcome(typed, settings, rules, [&] { return reply; });

    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        const auto known = beginRefusalMessages();
        check(std::count(known.begin(), known.end(), refusal->message) == 1);
        return 0;
    }

    const Operation operation = std::get<Operation>(outcome);
    check(operation == *entries.operation);
    check(settings.Firstlower <= settings.Firstupper);
    check(settings.Secondlower <= settings.Secondupper);
    check(settings.Numberofproblems >= 0);
    if (operation == Operation::Division) {
        check(settings.Firstupper >= settings.Firstlower + 9);
        check(settings.Secondlower == settings.Firstlower);
        check(settings.Secondupper == settings.Firstupper);
    }
    if (operation == Operation::Subtraction) {
        check(settings.yesorno == reply);
        if (reply == Reply::No)
            check(settings.Secondlower <= settings.Firstupper);
    }

    // What Begin opens, the drill window can pose, but for the one case it says it cannot.
    if (!problemExists(operation, settings)) {
        check(operation == Operation::Subtraction && reply == Reply::No &&
              settings.Firstupper < 0 && settings.Secondupper >= 0);
        return 0;
    }
    // Division over a range far from 1 needs many draws; one problem shows the loop ends.
    ClockRandomSource random;
    const auto problem = poseProblem(operation, settings, random);
    check(problem.has_value());
    check(problem->Number1 >= settings.Firstlower && problem->Number2 >= settings.Secondlower);
    return 0;
}
