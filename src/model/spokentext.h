// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <string>
#include <string_view>

// A shown sentence as a screen reader is to say it. Orca's default punctuation level reads a
// colon out as a word ("Bei dir steht Doppelpunkt ..."), so a colon that ends a phrase is
// said as the pause it stands for, a comma; the blank before a French colon goes with it,
// and a full-width colon becomes a full-width comma. A colon inside a word or a number
// ("10:30") stays. UTF-8 in and out.
std::string forTheEar(std::string_view text);
