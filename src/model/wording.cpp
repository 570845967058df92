// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "model/wording.h"

#include "model/numerictext.h"

#include <cstddef>

namespace {

// Each '%' followed by a digit from 1 up to the number of arguments takes that argument, and "%n"
// takes `count` when `count` is not empty; any other '%' is copied as it is. Inserted text is
// never scanned again. For example, "%2 of %1" with {"3", "5"} gives "5 of 3".
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments,
                   const std::string& count)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' at the very end meets '\0' here, so it is copied as plain text.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < arguments.size()) {
            text += *(arguments.begin() + (next - '1'));
            ++i;
        } else if (pattern[i] == '%' && next == 'n' && !count.empty()) {
            text += count;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace

std::string Wording::translated(const char* context, const char* text, int count) const
{
    // Without a translator, the English source text is used.
    return m_translate ? m_translate(context, text, count) : std::string(text);
}

std::string Wording::operator()(const char* context, const char* text,
                                std::initializer_list<std::string_view> arguments) const
{
    // A count of -1 asks for no plural form; the empty count leaves any "%n" unchanged.
    return filled(translated(context, text, -1), arguments, {});
}

std::string Wording::counted(const char* context, const char* text, int count,
                             std::initializer_list<std::string_view> arguments) const
{
    // The count passes through number(), so "%n" gets the language's own digits and grouping.
    return filled(translated(context, text, count), arguments, number(count));
}

std::string Wording::number(long long value) const
{
    return m_writeNumber ? m_writeNumber(value) : NumericText::fromWholeNumber(value);
}
