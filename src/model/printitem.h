// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <string>
#include <vector>

// One piece of a printed line, as it is printed: a number already has its sign and spaces.
struct PrintItem
{
    std::string text;

    friend bool operator==(const PrintItem&, const PrintItem&) = default;
};

// The items of one line, printed left to right, each directly after the one before.
using PrintLine = std::vector<PrintItem>;
