// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// Any text through the numeric rules: no crash, and what passes keeps its promises.
#include "model/numerictext.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The point as decimal point, the comma beside it, and the comma with the point grouping.
    const std::pair<const char*, const char*> separators[] = {{".", ""}, {",", ""}, {",", "."}};
    for (const auto& [decimal, group] : separators) {
        const NumericText numbers(decimal, group);
        const auto value = numbers.toDouble(text);
        check(value.has_value() == numbers.isNumeric(text));
        if (!value)
            continue;
        check(std::isfinite(*value));

        // The printed form reads back, and prints the same again.
        const std::string printed = numbers.fromDouble(*value);
        const auto again = numbers.toDouble(printed);
        check(again.has_value());
        check(numbers.fromDouble(*again) == printed);

        if (const auto whole = NumericText::toWholeNumber16(*value))
            check(std::fabs(*value - *whole) <= 0.5);
        else
            check(*value < -32768.5 || *value >= 32767.5);
    }
    return 0;
}
