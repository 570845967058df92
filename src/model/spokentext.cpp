// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "model/spokentext.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::string_view fullWidthColon = "\xEF\xBC\x9A";
constexpr std::string_view fullWidthComma = "\xEF\xBC\x8C";
// The blanks that may stand before a colon (French) or after one.
constexpr std::array<std::string_view, 4> blanks{" ", "\xC2\xA0", "\xE2\x80\xAF", "\t"};

bool startsWithBlank(std::string_view text)
{
    for (const std::string_view blank : blanks) {
        if (text.substr(0, blank.size()) == blank)
            return true;
    }
    return false;
}

// Removes one blank from the end of `text`, if it ends with one.
void dropTrailingBlank(std::string& text)
{
    for (const std::string_view blank : blanks) {
        if (text.size() >= blank.size() &&
            std::string_view(text).substr(text.size() - blank.size()) == blank) {
            text.resize(text.size() - blank.size());
            return;
        }
    }
}

} // namespace

std::string forTheEar(std::string_view text)
{
    std::string spoken;
    spoken.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.substr(i, fullWidthColon.size()) == fullWidthColon) {
            spoken += fullWidthComma;
            i += fullWidthColon.size();
            continue;
        }
        if (text[i] == ':') {
            const std::string_view rest = text.substr(i + 1);
            if (rest.empty() || startsWithBlank(rest)) {
                dropTrailingBlank(spoken);
                if (!rest.empty())
                    spoken += ',';
                ++i;
                continue;
            }
        }
        spoken += text[i];
        ++i;
    }
    return spoken;
}
