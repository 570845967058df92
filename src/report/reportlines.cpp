// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "report/reportlines.h"

#include <utility>

namespace {

constexpr const char* context = reportLinesContext;

// Wraps a string as a single print item.
PrintItem text(std::string value)
{
    return {std::move(value)};
}

} // namespace

// Builds the item as sign plus digits plus one space. For example, -5 gives "-5 " and 7 gives " 7
// ", so signed and unsigned values take the same width before their digits.
PrintItem numberItem(long long value, const Wording& wording)
{
    const std::string sign = value < 0 ? "-" : " ";
    const long long magnitude = value < 0 ? -value : value;
    return {sign + wording.number(magnitude) + " "};
}

// Divides in double and scales to a percent, which `numbers` then writes in the report's decimal
// style. For example, 2 right of 3 tried gives 66.666…, placed into "%1%". A zero count of tries
// returns before the division.
std::string percentCorrect(const DrillState& state, const NumericText& numbers,
                           const Wording& wording)
{
    // Only an exercise of 0 problems reaches the report with nothing attempted.
    if (state.Totaltried == 0)
        return wording(context, TRANSLATABLE("ReportLines", "n/a"));
    const double percent =
        static_cast<double>(state.Totalright) / static_cast<double>(state.Totaltried) * 100.0;
    return wording(context, TRANSLATABLE("ReportLines", "%1%"), {numbers.fromDouble(percent)});
}

std::vector<PrintLine> reportLines(const ReportInputs& inputs)
{
    const ExerciseSettings& settings = inputs.settings;
    const DrillState& state = inputs.state;
    const Wording& wording = inputs.wording;
    // A label and its value stay two items, as the page prints them.
    const auto label = [&](const char* english) { return text(wording(context, english)); };
    // Twelve lines of content. With a blank between each pair, this makes 12 + 11 = 23 printed
    // lines.
    const std::vector<PrintLine> content{
        {text("Drillmate 1.0")},
        {label(TRANSLATABLE("ReportLines", "Name: ")), text(settings.Username)},
        {label(TRANSLATABLE("ReportLines", "Date: ")), text(inputs.date)},
        {text(inputs.subject)},
        {text(wording(context, TRANSLATABLE("ReportLines", "Top Number Range: %1 to %2"),
                      {wording.number(settings.Firstlower), wording.number(settings.Firstupper)}))},
        {text(
            wording(context, TRANSLATABLE("ReportLines", "Bottom Number Range: %1 to %2"),
                    {wording.number(settings.Secondlower), wording.number(settings.Secondupper)}))},
        {label(TRANSLATABLE("ReportLines", "Number of problems: ")),
         numberItem(settings.Numberofproblems, wording)},
        {label(TRANSLATABLE("ReportLines", "Number of problems correct: ")),
         numberItem(state.Totalright, wording)},
        {label(TRANSLATABLE("ReportLines", "Number of problems wrong: ")),
         numberItem(state.Totalwrong, wording)},
        {label(TRANSLATABLE("ReportLines", "Percent correct: ")),
         text(percentCorrect(state, inputs.numbers, wording))},
        {text(wording(context, TRANSLATABLE("ReportLines", "Number of Attempts: %1"),
                      {wording.number(state.Attempts)}))},
        {label(TRANSLATABLE("ReportLines", "Time to complete excercise: ")),
         text(inputs.timeLabel)},
    };
    // A line of one blank between every two lines of content.
    std::vector<PrintLine> lines;
    for (const PrintLine& line : content) {
        // A blank goes before every line except the first, so the page neither starts nor ends
        // with a blank.
        if (!lines.empty())
            lines.push_back({text(" ")});
        lines.push_back(line);
    }
    return lines;
}
