// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <string>
#include <vector>

// One piece of a printed line, already formatted for its kind.
struct PrintItem
{
    enum class Kind
    {
        Text,
        Number,
        Date
    };
    Kind kind = Kind::Text;
    std::string text;

    friend bool operator==(const PrintItem&, const PrintItem&) = default;
};

// The items of one line, printed left to right, each directly after the one before.
using PrintLine = std::vector<PrintItem>;
