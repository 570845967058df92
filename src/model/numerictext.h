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
// (1.000.000); where that separator is '.', a point only ever groups. Its digits may be typed
// as European (0-9), Arabic-Indic (U+0660-0669), Eastern Arabic-Indic (U+06F0-06F9),
// Devanagari (U+0966-096F) or Bengali (U+09E6-09EF) ones, in any mix: each is read as the same
// digit.
class NumericText
{
public:
    // `zeroDigit` is the locale's digit zero, in UTF-8; the other nine follow it in Unicode.
    explicit NumericText(std::string decimalSeparator = ".", std::string groupSeparator = {},
                         std::string zeroDigit = "0");

    bool isNumeric(std::string_view text) const { return toDouble(text).has_value(); }
    std::optional<double> toDouble(std::string_view text) const;

    // At most 15 significant digits, no trailing zeros, the locale's separator and digits.
    std::string fromDouble(double value) const;

    // `text` with each of its digits 0-9 written in the locale's digits.
    std::string localDigits(std::string_view text) const;

    // Nearest whole number, a half going to the even neighbour; nothing outside -32768..32767.
    static std::optional<std::int16_t> toWholeNumber16(double value);

    // Plain decimal: a minus sign for a negative value, no blanks, no leading zeros.
    static std::string fromWholeNumber(long long value);

private:
    std::string m_decimalSeparator;
    std::string m_groupSeparator;
    char32_t m_zeroDigit = U'0';
};
