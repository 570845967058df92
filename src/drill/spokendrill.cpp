// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/spokendrill.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

bool endsSentence(std::string_view text)
{
    return !text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == '?');
}

} // namespace

std::string spokenProblem(const DrillDesign& design, const ExerciseSettings& settings,
                          const Wording& wording)
{
    return wording(drillDesignContext, design.spokenProblem,
                   {wording.number(settings.Number1), wording.number(settings.Number2)});
}

std::string spokenJudgement(const Judgement& judgement, std::string_view typed,
                            const DrillDesign& design, const ExerciseSettings& settings,
                            const Wording& wording)
{
    if (judgement.verdict != Judgement::Verdict::Wrong)
        return judgement.comment;
    // The lines of the comment, with the problem in words: a sign such as "X" or "/" is
    // no word in the listener's language.
    constexpr const char* context = "DrillExercise";
    std::string lines = wording(context, TRANSLATABLE("DrillExercise", "Wrong"));
    lines += lineBreak;
    lines += wording(context, TRANSLATABLE("DrillExercise", "You entered %1 = %2"),
                     {spokenProblem(design, settings, wording), typed});
    lines += lineBreak;
    lines += wording(context, TRANSLATABLE("DrillExercise", "The correct answer is %1"),
                     {wording.number(settings.Answer)});
    return asSentences(lines);
}

std::string asSentences(std::string_view lines)
{
    std::string result;
    const std::string_view separator = lineBreak;
    while (!lines.empty()) {
        const std::size_t end = lines.find(separator);
        std::string_view line = lines.substr(0, end);
        while (!line.empty() && line.back() == ' ')
            line.remove_suffix(1);
        if (!line.empty()) {
            if (!result.empty())
                result += ' ';
            result += line;
            if (!endsSentence(line))
                result += '.';
        }
        if (end == std::string_view::npos)
            break;
        lines.remove_prefix(end + separator.size());
    }
    return result;
}
