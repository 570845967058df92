// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/drillexercise.h"

#include "drill/drilldesign.h"

#include <utility>

namespace {

constexpr const char* context = "DrillExercise";

} // namespace

void startRun(DrillState& state, std::int32_t numberOfProblems, bool firstRun)
{
    state.Attempts = firstRun ? 1 : state.Attempts + 1;
    state.Seconds = 0;
    state.Minutes = 0;
    state.Hours = 0;
    state.Totalright = 0;
    state.Totaltried = 0;
    state.Totalwrong = 0;
    state.Remaining = numberOfProblems;
}

Judgement judgeAnswer(std::string_view typed, const Problem& problem, Operation operation,
                      const NumericText& numbers, const Wording& wording)
{
    const std::optional<double> value = numbers.toDouble(typed);
    if (!value)
        return {Judgement::Verdict::NotNumeric,
                wording(context, TRANSLATABLE("DrillExercise", "Please enter a number."))};
    if (*value == static_cast<double>(problem.Answer))
        return {Judgement::Verdict::Right,
                wording(context, TRANSLATABLE("DrillExercise", "Correct"))};

    // Each line is a sentence of its own for the translators. The problem is written with
    // the language's sign and numbers; what the learner typed stays as typed.
    const std::string written = wording.number(problem.Number1) +
                                wording(drillDesignContext, drillDesign(operation).operatorText) +
                                wording.number(problem.Number2);
    std::string comment = wording(context, TRANSLATABLE("DrillExercise", "Wrong"));
    comment += lineBreak;
    //: %1 is the problem, such as "7 + 5", and %2 what the learner typed.
    comment +=
        wording(context, TRANSLATABLE("DrillExercise", "You entered %1 = %2"), {written, typed});
    comment += lineBreak;
    comment += wording(context, TRANSLATABLE("DrillExercise", "The correct answer is %1"),
                       {wording.number(problem.Answer)});
    return {Judgement::Verdict::Wrong, std::move(comment)};
}

void countJudgement(DrillState& state, const Judgement& judgement)
{
    if (judgement.verdict == Judgement::Verdict::NotNumeric)
        return;
    if (judgement.verdict == Judgement::Verdict::Right)
        ++state.Totalright;
    else
        ++state.Totalwrong;
    ++state.Totaltried;
    --state.Remaining;
}

std::string congratulation(const std::string& username, const DrillState& state,
                           const Wording& wording)
{
    return wording(context, TRANSLATABLE("DrillExercise", "Congratulations %1"), {username}) +
           lineBreak +
           wording.counted(
               context,
               //: %1 is the number of right answers and %n the number of problems.
               TRANSLATABLE_COUNTED("DrillExercise", "You have %1 right out of %n problems"),
               state.Totaltried, {wording.number(state.Totalright)});
}

std::optional<std::string> tickClock(DrillState& state, std::int32_t numberOfProblems,
                                     const Wording& wording)
{
    ++state.Seconds;
    if (state.Seconds == 60) {
        state.Seconds = 0;
        ++state.Minutes;
    }
    if (state.Minutes == 60) {
        state.Minutes = 0;
        ++state.Hours;
    }
    if (runFinished(state, numberOfProblems))
        return std::nullopt;
    return clockText(state, wording);
}

std::string clockText(const DrillState& state, const Wording& wording)
{
    //: The clock: hours, minutes and seconds. Its box is narrow; keep it as short.
    return wording(context, TRANSLATABLE("DrillExercise", "%1hrs:%2min:%3sec"),
                   {wording.number(state.Hours), wording.number(state.Minutes),
                    wording.number(state.Seconds)});
}
