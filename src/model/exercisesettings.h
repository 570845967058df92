// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/colorscheme.h"
#include "model/reply.h"

#include <cstdint>
#include <optional>
#include <string>

// The exercise the setup window hands to the drill windows, and the problem now posed.
struct ExerciseSettings
{
    std::int16_t Firstlower = 0;
    std::int16_t Firstupper = 0;
    std::int16_t Secondlower = 0;
    std::int16_t Secondupper = 0;
    std::int16_t Number1 = 0;
    std::int16_t Number2 = 0;
    // The division generator's remainder of its last trial; 0 once a problem is accepted.
    std::int16_t Numbertemp = 0;
    // 32 bits: a sum, difference or product of two 16-bit numbers always fits.
    std::int32_t Answer = 0;
    // As typed, in capitals.
    std::string Username;
    // The reply to the subtraction question; unset until first asked.
    std::optional<Reply> yesorno;
    // Never negative once stored.
    std::int16_t Numberofproblems = 0;

    ColorScheme Scheme;
};
