// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/colorscheme.h"

#include <array>

class RandomSource;

// How the setup window chooses its colour scheme: drawn at start, or from the learner's colour.

inline constexpr Rgb blackText = rgb(0, 0, 0);
inline constexpr Rgb whiteText = rgb(255, 255, 255);

// The sixteen colours a scheme is drawn from.
inline constexpr std::array<Rgb, 16> schemePalette{
    rgb(0, 0, 0),       rgb(0, 0, 128),   rgb(0, 128, 0),   rgb(0, 128, 128),
    rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(192, 192, 192),
    rgb(128, 128, 128), rgb(0, 0, 255),   rgb(0, 255, 0),   rgb(0, 255, 255),
    rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(255, 255, 255)};

inline constexpr int lightYellowIndex = 14;

// White on black, red, magenta, light blue and blue (exact values); black on anything else.
Rgb textColorFor(Rgb background);

// A random value 0 <= r < 1 as a palette index: r x 15 rounded, a half going to even.
int paletteIndexFor(float r);

// One reseed, then draws until the background is not light yellow.
ColorScheme startupScheme(RandomSource& random);

// The scheme for a background the learner chose; any colour is taken as it is.
ColorScheme schemeFor(Rgb background);
