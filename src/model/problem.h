// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <cstdint>

// The problem a drill window has posed: what the generators return and the answer check reads.
struct Problem
{
    std::int16_t Number1 = 0;
    std::int16_t Number2 = 0;
    // The division generator's remainder of its last trial; 0 once a problem is accepted.
    std::int16_t Numbertemp = 0;
    // 32 bits: a sum, difference or product of two 16-bit numbers always fits.
    std::int32_t Answer = 0;
};
