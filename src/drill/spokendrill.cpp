// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/spokendrill.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

constexpr const char* spokenContext = "SpokenDrill";

bool endsSentence(std::string_view text)
{
    return !text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == '?');
}

} // namespace

std::string spokenProblem(const DrillDesign& design, const Problem& problem, const Wording& wording)
{
    return wording(drillDesignContext, design.spokenProblem,
                   {wording.number(problem.Number1), wording.number(problem.Number2)});
}

std::string spokenJudgement(const Judgement& judgement, std::string_view typed,
                            const DrillDesign& design, const Problem& problem,
                            const Wording& wording)
{
    if (judgement.verdict != Judgement::Verdict::Wrong)
        return judgement.comment;
    // The lines of the comment, with the problem in words: a sign such as "X" or "/" is
    // no word in the listener's language. They are written for the ear: a screen reader
    // reads out a colon or an equals sign as a word of its own.
    std::string lines = wording("DrillExercise", TRANSLATABLE("DrillExercise", "Wrong"));
    lines += lineBreak;
    lines += wording(spokenContext,
                     //: Said, not shown: %1 is the problem in words, such as "7 plus 3", and
                     //: %2 what the learner typed. No colon or other punctuation inside:
                     //: a screen reader reads it out.
                     TRANSLATABLE("SpokenDrill", "You entered %1 equals %2"),
                     {spokenProblem(design, problem, wording), typed});
    lines += lineBreak;
    lines += wording(spokenContext,
                     //: Said, not shown: %1 is the correct answer. No colon or other
                     //: punctuation inside: a screen reader reads it out.
                     TRANSLATABLE("SpokenDrill", "The correct answer is %1"),
                     {wording.number(problem.Answer)});
    return asSentences(lines);
}

std::string spokenClock(const DrillState& state, const Wording& wording)
{
    // English has no catalogue to choose its plural, so its singular is a text of its own;
    // a catalogue gives both of them every form of its language.
    const auto counted = [&wording](int count, const char* one, const char* more) {
        return wording.counted(spokenContext, count == 1 ? one : more, count);
    };
    return wording(spokenContext,
                   //: Said, not shown: the clock as a listener hears it, such as "0 hours
                   //: 4 minutes 1 second"; %1 is the hours, %2 the minutes and %3 the
                   //: seconds, each with its word. No punctuation: a screen reader reads it.
                   TRANSLATABLE("SpokenDrill", "%1 %2 %3"),
                   {counted(state.Hours, TRANSLATABLE_COUNTED("SpokenDrill", "%n hour"),
                            TRANSLATABLE_COUNTED("SpokenDrill", "%n hours")),
                    counted(state.Minutes, TRANSLATABLE_COUNTED("SpokenDrill", "%n minute"),
                            TRANSLATABLE_COUNTED("SpokenDrill", "%n minutes")),
                    counted(state.Seconds, TRANSLATABLE_COUNTED("SpokenDrill", "%n second"),
                            TRANSLATABLE_COUNTED("SpokenDrill", "%n seconds"))});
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
