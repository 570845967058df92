// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <cstdint>

// A colour as a 24-bit red-green-blue value: red in the low byte, green in the middle byte,
// blue in the high byte.
using Rgb = std::uint32_t;

constexpr Rgb rgb(unsigned red, unsigned green, unsigned blue)
{
    return (red & 0xffu) | (green & 0xffu) << 8 | (blue & 0xffu) << 16;
}

constexpr unsigned redOf(Rgb color)
{
    return color & 0xffu;
}
constexpr unsigned greenOf(Rgb color)
{
    return (color >> 8) & 0xffu;
}
constexpr unsigned blueOf(Rgb color)
{
    return (color >> 16) & 0xffu;
}
