// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/colors.h"

// The setup window's own background and text colours, which every drill window copies.
struct ColorScheme
{
    Rgb BackColor = 0;
    Rgb ForeColor = 0;

    friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};
