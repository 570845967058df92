// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/randomsource.h"

#include <deque>
#include <initializer_list>

// Returns the listed values in turn, then `fallback`; counts the reseeds.
class ScriptedRandom final : public RandomSource
{
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::initializer_list<float> scripted) : values(scripted) {}

    void reseed() override { ++reseeds; }
    float next() override
    {
        ++draws;
        if (values.empty())
            return fallback;
        const float value = values.front();
        values.pop_front();
        return value;
    }

    std::deque<float> values;
    float fallback = 0.0f;
    int reseeds = 0;
    int draws = 0;
};
