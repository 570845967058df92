// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "model/numerictext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <system_error>
#include <utility>

namespace {

// Only a space or a tab counts as blank, so a text with a line break or other white space at
// either end keeps it after trimming and is then rejected by the check that everything was read.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
// Only the ASCII digits pass; other scripts' digits must first be rewritten by europeanDigits.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The zeros of the decimal digits a learner of the program's languages may type besides
// 0-9: Arabic-Indic, Eastern Arabic-Indic, Devanagari and Bengali; each runs on to its nine.
constexpr std::array<char32_t, 4> otherZeros{U'\u0660', U'\u06f0', U'\u0966', U'\u09e6'};

// The code point of the two- or three-byte UTF-8 sequence at `at`, with its length; none where
// the bytes there are no such sequence.
std::optional<std::pair<char32_t, std::size_t>> codePointAt(std::string_view text, std::size_t at)
{
    // byte reads without a bounds check, so the caller must pass an `at` inside the text;
    // continues does its own check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continues = [&](std::size_t i) {
        return i < text.size() && (byte(i) & 0xc0) == 0x80;
    };
    // A lead byte 110xxxxx gives five bits and its continuation byte six; for example 0xD9 0xA0
    // gives (0x19 << 6) | 0x20 = U+0660.
    if ((byte(at) & 0xe0) == 0xc0 && continues(at + 1))
        return std::pair{char32_t((byte(at) & 0x1f) << 6 | (byte(at + 1) & 0x3f)), std::size_t{2}};
    // A lead byte 1110xxxx gives four bits and two continuation bytes six each; the Devanagari and
    // Bengali zeros take this form.
    if ((byte(at) & 0xf0) == 0xe0 && continues(at + 1) && continues(at + 2))
        return std::pair{
            char32_t((byte(at) & 0x0f) << 12 | (byte(at + 1) & 0x3f) << 6 | (byte(at + 2) & 0x3f)),
            std::size_t{3}};
    // Four-byte sequences and lead bytes with too few continuation bytes give none, and the caller
    // then copies the byte as it is.
    return std::nullopt;
}

// The text with every digit of `otherZeros`' kinds written as the European digit of its value.
std::string europeanDigits(std::string_view text)
{
    std::string european;
    european.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a byte of 0xc0 or above can lead a sequence; ASCII and continuation bytes are
        // copied unchanged.
        if (static_cast<unsigned char>(text[i]) >= 0xc0) {
            if (const auto point = codePointAt(text, i)) {
                const auto [code, length] = *point;
                // The kind is the one whose zero to zero + 9 holds the code point, so U+0663
                // becomes '3'.
                const auto zero =
                    std::find_if(otherZeros.begin(), otherZeros.end(),
                                 [&](char32_t z) { return code >= z && code <= z + 9; });
                if (zero != otherZeros.end()) {
                    european.push_back(static_cast<char>('0' + (code - *zero)));
                    // Skips the sequence's continuation bytes; the loop's own increment passes the
                    // last one.
                    i += length - 1;
                    continue;
                }
            }
        }
        european.push_back(text[i]);
    }
    return european;
}

// The first character of UTF-8 text, or '0' where the text does not begin with one.
char32_t firstCharacter(std::string_view text)
{
    // An empty text gives '0', which leaves localDigits writing the ASCII digits unchanged.
    if (text.empty())
        return U'0';
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return lead;
    // A continuation byte (0x80 to 0xbf) as lead gives length 0, and a text shorter than its
    // sequence is refused the same way.
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || text.size() < length)
        return U'0';
    // The mask keeps the lead byte's payload: 0x1f for two bytes, 0x0f for three, 0x07 for four.
    char32_t character = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i)
        character = (character << 6) | (static_cast<unsigned char>(text[i]) & 0x3f);
    return character;
}

void appendUtf8(std::string& text, char32_t character)
{
    // Encodes by range into one to four bytes; a local zero U+0966 plus 5 gives U+096B, three
    // bytes.
    if (character < 0x80) {
        text.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        text.push_back(static_cast<char>(0xc0 | (character >> 6)));
        text.push_back(static_cast<char>(0x80 | (character & 0x3f)));
    } else if (character < 0x10000) {
        text.push_back(static_cast<char>(0xe0 | (character >> 12)));
        text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3f)));
        text.push_back(static_cast<char>(0x80 | (character & 0x3f)));
    } else {
        text.push_back(static_cast<char>(0xf0 | (character >> 18)));
        text.push_back(static_cast<char>(0x80 | ((character >> 12) & 0x3f)));
        text.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3f)));
        text.push_back(static_cast<char>(0x80 | (character & 0x3f)));
    }
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The digits of a mantissa, read past leading zeros, tell whether a value that from_chars
// finds out of range is too large (not numeric) or too small (zero).
bool magnitudeBelowOne(std::string_view integerDigits, std::string_view fractionDigits,
                       long long exponent)
{
    // scale is the power of ten of the first nonzero digit: "12345" gives 4, "0.005" gives -3; an
    // all-zero mantissa is zero at any exponent.
    const auto firstNonZero = integerDigits.find_first_not_of('0');
    long long scale = 0;
    if (firstNonZero != std::string_view::npos) {
        scale = static_cast<long long>(integerDigits.size() - firstNonZero) - 1;
    } else {
        const auto leading = fractionDigits.find_first_not_of('0');
        if (leading == std::string_view::npos)
            return true;
        scale = -static_cast<long long>(leading) - 1;
    }
    return scale + exponent < 0;
}

} // namespace

// Only the first character of zeroDigit is kept; its digits one to nine are taken to follow it.
NumericText::NumericText(std::string decimalSeparator, std::string groupSeparator,
                         std::string zeroDigit)
    : m_decimalSeparator(std::move(decimalSeparator)), m_groupSeparator(std::move(groupSeparator)),
      m_zeroDigit(firstCharacter(zeroDigit))
{
    // Every later step reads a decimal separator, and fromDouble steps past it by its size minus
    // one, so it is never left empty.
    if (m_decimalSeparator.empty())
        m_decimalSeparator = ".";
    // A separator that is also the decimal point would make every text ambiguous.
    if (m_groupSeparator == m_decimalSeparator)
        m_groupSeparator.clear();
}

std::optional<double> NumericText::toDouble(std::string_view typed) const
{
    // Digits are made European before trimming and reading, so everything below handles only ASCII
    // digits.
    const std::string european = europeanDigits(typed);
    std::string_view text = trimmed(european);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    std::size_t pos = 0;
    auto readDigits = [&] {
        const std::size_t start = pos;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        return text.substr(start, pos - start);
    };

    std::string integerDigits(readDigits());
    // Groups of three after a first group of one to three digits, and nothing else.
    if (!m_groupSeparator.empty() && !integerDigits.empty() && integerDigits.size() <= 3) {
        while (text.substr(pos).starts_with(m_groupSeparator)) {
            pos += m_groupSeparator.size();
            const std::string_view group = readDigits();
            if (group.size() != 3)
                return std::nullopt;
            integerDigits.append(group);
        }
    }
    std::string_view fractionDigits;
    const std::string_view rest = text.substr(pos);
    // A '.' is read as the decimal point besides the local separator, unless '.' groups thousands;
    // with decimal "," and group " ", both "2.5" and "2,5" give 2.5.
    if (m_groupSeparator != "." && rest.starts_with('.')) {
        ++pos;
        fractionDigits = readDigits();
    } else if (rest.starts_with(m_decimalSeparator)) {
        pos += m_decimalSeparator.size();
        fractionDigits = readDigits();
    }
    // A digit is needed on one side of the point at least: ".5" and "5." are read, "." alone is
    // not.
    if (integerDigits.empty() && fractionDigits.empty())
        return std::nullopt;

    std::string_view exponentText;
    // An exponent needs digits after its optional sign, so "1e" and "1e+" are rejected.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        const std::size_t start = ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        if (readDigits().empty())
            return std::nullopt;
        exponentText = text.substr(start, pos - start);
    }
    // Anything left over, such as a letter or a second point, rejects the whole text.
    if (pos != text.size())
        return std::nullopt;

    // The parts are rebuilt with '.' and a leading "0" where the integer part is missing, the form
    // from_chars reads in any locale.
    std::string normal;
    normal.reserve(text.size() + 2);
    normal.append(integerDigits.empty() ? std::string_view("0") : integerDigits);
    if (!fractionDigits.empty()) {
        normal.push_back('.');
        normal.append(fractionDigits);
    }
    if (!exponentText.empty()) {
        normal.push_back('e');
        normal.append(exponentText);
    }

    double value = 0.0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (end != normal.data() + normal.size())
        return std::nullopt;
    // from_chars reports both overflow and underflow as out of range; the mantissa's scale plus
    // the exponent tells them apart, underflow giving zero and overflow giving none.
    if (error == std::errc::result_out_of_range) {
        // An exponent too long for a long long is far outside a double either way.
        long long exponent = 0;
        if (!exponentText.empty()) {
            std::string_view digits = exponentText;
            const bool negativeExponent = digits.front() == '-';
            if (digits.front() == '+' || digits.front() == '-')
                digits.remove_prefix(1);
            const auto parsed =
                std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
            // An exponent that does not fit in a long long is taken as 1,000,000,000 in size, so
            // its sign alone decides overflow or underflow.
            if (parsed.ec != std::errc())
                exponent = 1'000'000'000;
            if (negativeExponent)
                exponent = -exponent;
        }
        if (!magnitudeBelowOne(integerDigits, fractionDigits, exponent))
            return std::nullopt;
        value = 0.0;
    } else if (error != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    // The sign is applied last, so "-0" gives negative zero.
    return negative ? -value : value;
}

std::string NumericText::fromDouble(double value) const
{
    // Negative zero compares equal to 0.0, so the assignment replaces it with positive zero.
    if (value == 0.0)
        value = 0.0; // no "-0"
    char buffer[64];
    // General format with 15 significant digits: 0.1 + 0.2 writes "0.3", and 1e20 writes "1e+20",
    // shown below as "1E+20".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::string text(buffer, result.ptr);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == 'e') {
            text[i] = 'E';
        } else if (text[i] == '.') {
            // The separator may be several bytes long; i is moved to its last byte.
            text.replace(i, 1, m_decimalSeparator);
            i += m_decimalSeparator.size() - 1;
        }
    }
    return localDigits(text);
}

std::string NumericText::localDigits(std::string_view text) const
{
    if (m_zeroDigit == U'0')
        return std::string(text);
    std::string local;
    local.reserve(text.size() * 2);
    for (const char c : text) {
        // Each ASCII digit becomes the local zero plus its value; signs, 'E' and separators are
        // left as they are.
        if (isDigit(c))
            appendUtf8(local, m_zeroDigit + static_cast<char32_t>(c - '0'));
        else
            local.push_back(c);
    }
    return local;
}

// Rounds to nearest with ties to even: 2.5 gives 2 and 3.5 gives 4.
std::optional<std::int16_t> NumericText::toWholeNumber16(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const double rounded = std::nearbyint(value);
    // The range is checked after rounding, so 32767.4 gives 32767 while 32767.5 rounds to 32768
    // and gives none.
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

// Uses neither the separators nor the local digits: always ASCII, with a '-' for negatives.
std::string NumericText::fromWholeNumber(long long value)
{
    return std::to_string(value);
}
