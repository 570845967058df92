// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "report/reportlines.h"

namespace {

PrintItem text(std::string value)
{
    return {PrintItem::Kind::Text, std::move(value)};
}

std::string whole(long long value)
{
    return NumericText::fromWholeNumber(value);
}

} // namespace

bool reportAvailable(const DrillState& state, std::int32_t numberOfProblems)
{
    return state.Totaltried == numberOfProblems;
}

PrintItem numberItem(long long value)
{
    const std::string sign = value < 0 ? "-" : " ";
    const long long magnitude = value < 0 ? -value : value;
    return {PrintItem::Kind::Number, sign + whole(magnitude) + " "};
}

std::string percentCorrect(const DrillState& state, const NumericText& numbers)
{
    // Only an exercise of 0 problems reaches the report with nothing attempted.
    if (state.Totaltried == 0)
        return "n/a";
    const double percent =
        static_cast<double>(state.Totalright) / static_cast<double>(state.Totaltried) * 100.0;
    return numbers.fromDouble(percent) + "%";
}

std::vector<PrintLine> reportLines(const ReportInputs& inputs)
{
    const ExerciseSettings& settings = inputs.settings;
    const DrillState& state = inputs.state;
    const std::vector<PrintLine> content{
        {text("Drillmate 1.0")},
        {text("Name: "), text(settings.Username)},
        {text("Date: "), {PrintItem::Kind::Date, inputs.date}},
        {text(inputs.subject)},
        {text("Top Number Range: " + whole(settings.Firstlower) + " to " +
              whole(settings.Firstupper))},
        {text("Bottom Number Range: " + whole(settings.Secondlower) + " to " +
              whole(settings.Secondupper))},
        {text("Number of problems: "), numberItem(settings.Numberofproblems)},
        {text("Number of problems correct: "), numberItem(state.Totalright)},
        {text("Number of problems wrong: "), numberItem(state.Totalwrong)},
        {text("Percent correct: "), text(percentCorrect(state, inputs.numbers))},
        {text("Number of Attempts: " + whole(state.Attempts))},
        {text("Time to complete excercise: "), text(inputs.timeLabel)},
    };
    // A line of one blank between every two lines of content.
    std::vector<PrintLine> lines;
    for (const PrintLine& line : content) {
        if (!lines.empty())
            lines.push_back({text(" ")});
        lines.push_back(line);
    }
    return lines;
}
