// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "widgets/placement.h"

// Where the About window's controls stand, in twips: moving one is one edit here. Its texts
// keep the system's font.
namespace aboutLayout {

inline constexpr int clientWidth = 4845;
inline constexpr int clientHeight = 2325;

// The icon's sunken box takes the picture's size.
inline constexpr int picIconLeft = 240;
inline constexpr int picIconTop = 240;
inline constexpr Placement lblTitle{.name = "lblTitle",
                                    .box = {.left = 1080, .top = 120, .width = 2805, .height = 480},
                                    .points = 0};
inline constexpr Placement lblBywho{.name = "lblBywho",
                                    .box = {.left = 1080, .top = 720, .width = 2775, .height = 255},
                                    .points = 0};
inline constexpr Placement lblVersion{
    .name = "lblVersion",
    .box = {.left = 1080, .top = 1080, .width = 2835, .height = 225},
    .points = 0};
inline constexpr Placement lblDescription{
    .name = "lblDescription",
    .box = {.left = 1080, .top = 1320, .width = 2085, .height = 330},
    .points = 0};
inline constexpr Placement cmdOK{
    .name = "cmdOK", .box = {.left = 3480, .top = 1920, .width = 1260, .height = 345}, .points = 0};

} // namespace aboutLayout
