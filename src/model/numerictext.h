// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the learner types and reads them. A text is numeric when it has the shape
//   blanks, optional sign, digits with an optional decimal point, optional exponent, blanks
// and its value fits in a double. The decimal point is '.' or the locale's decimal separator.
// With a group separator, the whole part may also be written in groups of three digits
// (1.000.000); where that separator is '.', a point only ever groups.
class NumericText
{
public:
    explicit NumericText(std::string decimalSeparator = ".", std::string groupSeparator = {});

    bool isNumeric(std::string_view text) const { return toDouble(text).has_value(); }
    std::optional<double> toDouble(std::string_view text) const;

    // At most 15 significant digits, no trailing zeros, the locale's decimal separator.
    std::string fromDouble(double value) const;

    // Nearest whole number, a half going to the even neighbour; nothing outside -32768..32767.
    static std::optional<std::int16_t> toWholeNumber16(double value);

    // Plain decimal: a minus sign for a negative value, no blanks, no leading zeros.
    static std::string fromWholeNumber(long long value);

private:
    std::string m_decimalSeparator;
    std::string m_groupSeparator;
};
