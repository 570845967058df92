// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/drillstate.h"
#include "model/numerictext.h"
#include "model/operation.h"
#include "model/problem.h"
#include "model/wording.h"

#include <optional>
#include <string>
#include <string_view>

// How one typed answer was judged.
struct Judgement
{
    enum class Verdict
    {
        NotNumeric,
        Right,
        Wrong
    };
    Verdict verdict = Verdict::NotNumeric;
    // The text for the comment label.
    std::string comment;
};

// Counters of a new run: what the window's load (first run) and Play Again set.
void startRun(DrillState& state, std::int32_t numberOfProblems, bool firstRun);

// Judges `typed` against `problem`, posed for `operation`, whose sign the comment on a wrong
// answer writes between the two numbers.
Judgement judgeAnswer(std::string_view typed, const Problem& problem, Operation operation,
                      const NumericText& numbers, const Wording& wording = {});

// Counts a right or wrong judgement; a text that was not numeric changes nothing.
void countJudgement(DrillState& state, const Judgement& judgement);

std::string congratulation(const std::string& username, const DrillState& state,
                           const Wording& wording = {});

// One second of the clock; returns the label's new text, or nothing once the run is finished.
std::optional<std::string> tickClock(DrillState& state, std::int32_t numberOfProblems,
                                     const Wording& wording = {});

// The clock's label for a time.
std::string clockText(const DrillState& state, const Wording& wording = {});

inline constexpr const char* lineBreak = "\r\n";
inline constexpr const char* clockStartText = "0:0:0";
