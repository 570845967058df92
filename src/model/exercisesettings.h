// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/colorscheme.h"
#include "model/reply.h"

#include <cstdint>
#include <optional>
#include <string>

// The exercise the setup window hands to the drill windows. The problem posed from it is a
// Problem of the drill window's own.
struct ExerciseSettings
{
    std::int16_t Firstlower = 0;
    std::int16_t Firstupper = 0;
    std::int16_t Secondlower = 0;
    std::int16_t Secondupper = 0;
    // As typed, in capitals.
    std::string Username;
    // The reply to the subtraction question; unset until first asked.
    std::optional<Reply> yesorno;
    // Never negative once stored.
    std::int16_t Numberofproblems = 0;

    ColorScheme Scheme;
};
