// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <cstdint>

// The counters of one drill window. 32 bits, so that no run a learner can make overflows them.
struct DrillState
{
    std::int32_t Totalright = 0;
    std::int32_t Totaltried = 0;
    std::int32_t Totalwrong = 0;
    std::int32_t Remaining = 0;
    std::int32_t Seconds = 0;
    std::int32_t Minutes = 0;
    std::int32_t Hours = 0;
    std::int32_t Attempts = 0;
};

// A run is finished when as many problems have been attempted as the exercise holds; the
// clock stops then, and the report may be printed.
inline bool runFinished(const DrillState& state, std::int32_t numberOfProblems)
{
    return state.Totaltried == numberOfProblems;
}
