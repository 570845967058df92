// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/printitem.h"

#include <vector>

// A whole page for the printer: its lines from the top, all at one size.
struct PrintPage
{
    float points = 12.0f;
    std::vector<PrintLine> lines;
    // Each line from the right margin, as a language written right to left prints it.
    bool rightToLeft = false;
};
