// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "drill/drilldesign.h"
#include "drill/drillexercise.h"
#include "model/drillstate.h"
#include "model/problem.h"
#include "model/wording.h"

#include <string>
#include <string_view>

// The drill as a listener hears it. The window writes the problem as a column and the
// comments in lines; a screen reader is told them as sentences, with the operation in words.

// The problem posed, such as "7 plus 3".
std::string spokenProblem(const DrillDesign& design, const Problem& problem,
                          const Wording& wording = {});

// The verdict on `typed`: "Correct", "Please enter a number.", or "Wrong", the entered
// problem in words and the correct answer, as sentences.
std::string spokenJudgement(const Judgement& judgement, std::string_view typed,
                            const DrillDesign& design, const Problem& problem,
                            const Wording& wording = {});

// The clock in words, with the plural each number takes: "0 hours 4 minutes 1 second".
std::string spokenClock(const DrillState& state, const Wording& wording = {});

// A text of several lines as sentences: each line ends as one, and a blank parts them.
std::string asSentences(std::string_view lines);
