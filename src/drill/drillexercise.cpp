// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/drillexercise.h"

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

Judgement judgeAnswer(std::string_view typed, const ExerciseSettings& settings,
                      std::string_view operatorText, const NumericText& numbers)
{
    const std::optional<double> value = numbers.toDouble(typed);
    if (!value)
        return {Judgement::Verdict::NotNumeric, "Please enter a number."};
    if (*value == static_cast<double>(settings.Answer))
        return {Judgement::Verdict::Right, "Correct"};

    std::string comment = "Wrong";
    comment += lineBreak;
    comment += "You entered ";
    comment += NumericText::fromWholeNumber(settings.Number1);
    comment += operatorText;
    comment += NumericText::fromWholeNumber(settings.Number2);
    comment += " = ";
    comment += typed;
    comment += lineBreak;
    comment += "The correct answer is ";
    comment += NumericText::fromWholeNumber(settings.Answer);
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

bool runFinished(const DrillState& state, std::int32_t numberOfProblems)
{
    return state.Totaltried == numberOfProblems;
}

std::string congratulation(const std::string& username, const DrillState& state)
{
    return "Congratulations " + username + lineBreak + "You have " +
           NumericText::fromWholeNumber(state.Totalright) + " right out of " +
           NumericText::fromWholeNumber(state.Totaltried) + " problems";
}

std::optional<std::string> tickClock(DrillState& state, std::int32_t numberOfProblems)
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
    if (state.Totaltried == numberOfProblems)
        return std::nullopt;
    return NumericText::fromWholeNumber(state.Hours) +
           "hrs:" + NumericText::fromWholeNumber(state.Minutes) +
           "min:" + NumericText::fromWholeNumber(state.Seconds) + "sec";
}
