// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <cstdint>

// The reply to a Yes/No question, stored as the numbers the program has always used for it.
enum class Reply : std::int32_t
{
    Yes = 6,
    No = 7
};
