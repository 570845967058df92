// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/operation.h"
#include "widgets/placement.h"

// Where the setup window's controls stand, in twips: moving one is one edit here. Controls
// inside a frame are placed relative to it.
namespace setupLayout {

// The client area is 6720 by 6030 twips, which is about 4.67 by 4.19 inches at 1440 twips per
// inch; buildControls converts it with twipsSize.
inline constexpr int clientWidth = 6720;
inline constexpr int clientHeight = 6030;

inline constexpr Placement lblname{.name = "lblname",
                                   .box = {.left = 360, .top = 360, .width = 1575, .height = 255}};
// Of the name controls, only txtname sets a size and weight for its text: 12 points, not bold.
inline constexpr Placement txtname{.name = "txtname",
                                   .box = {.left = 2040, .top = 315, .width = 3015, .height = 420},
                                   .points = 12,
                                   .bold = false};

inline constexpr Placement frmchoice{
    .name = "frmchoice", .box = {.left = 240, .top = 1080, .width = 6255, .height = 615}};
// The four options sit at top 240 inside frmchoice's height of 615, left to right from 120 to
// 4920; optdivide ends at 4920 + 1215 = 6135, within the frame's width of 6255.
inline constexpr Placement optAdd{.name = "optAdd",
                                  .box = {.left = 120, .top = 240, .width = 1215, .height = 255}};
inline constexpr Placement optsub{.name = "optsub",
                                  .box = {.left = 1440, .top = 240, .width = 1695, .height = 255}};
inline constexpr Placement optmultiply{
    .name = "optmultiply", .box = {.left = 3120, .top = 240, .width = 1815, .height = 255}};
inline constexpr Placement optdivide{
    .name = "optdivide", .box = {.left = 4920, .top = 240, .width = 1215, .height = 255}};

// The option of frmchoice that chooses `operation`.
constexpr const Placement& optionFor(Operation operation)
{
    // SetupWindow::option looks for the button among frmchoice's children by the name returned
    // here, so each Placement's name is what links an Operation to its radio button.
    switch (operation) {
    case Operation::Addition:
        return optAdd;
    case Operation::Subtraction:
        return optsub;
    case Operation::Multiplication:
        return optmultiply;
    case Operation::Division:
        return optdivide;
    }
    // This line is reached only for a value outside the four enumerators, so every path returns a
    // reference.
    return optAdd;
}

inline constexpr Placement lblnumberofproblems{
    .name = "lblnumberofproblems", .box = {.left = 480, .top = 2160, .width = 2775, .height = 375}};
// The box is 615 twips wide; SetupWindow caps its text at four characters.
inline constexpr Placement txtnumberofproblems{
    .name = "txtnumberofproblems", .box = {.left = 3360, .top = 2160, .width = 615, .height = 240}};

// frmfirst and frmsecond share the top 2880 and the size 2775 by 1815; frmsecond's left edge at
// 3480 sits 225 twips past frmfirst's right edge at 480 + 2775 = 3255.
inline constexpr Placement frmfirst{
    .name = "frmfirst", .box = {.left = 480, .top = 2880, .width = 2775, .height = 1815}};
inline constexpr Placement lblfirstlower{
    .name = "lblfirstlower", .box = {.left = 120, .top = 600, .width = 1335, .height = 255}};
// The top-number boxes are 650 wide with 8.25-point text, while the bottom-number boxes are 615
// wide and set no point size.
inline constexpr Placement txtfirstlower{
    .name = "txtfirstlower",
    .box = {.left = 1560, .top = 600, .width = 650, .height = 240},
    .points = 8.25};
inline constexpr Placement lblfirstupper{
    .name = "lblfirstupper", .box = {.left = 120, .top = 1200, .width = 1335, .height = 255}};
inline constexpr Placement txtfirstupper{
    .name = "txtfirstupper",
    .box = {.left = 1560, .top = 1200, .width = 650, .height = 240},
    .points = 8.25};

inline constexpr Placement frmsecond{
    .name = "frmsecond", .box = {.left = 3480, .top = 2880, .width = 2775, .height = 1815}};
inline constexpr Placement lblsecondlower{
    .name = "lblsecondlower", .box = {.left = 120, .top = 600, .width = 1335, .height = 255}};
inline constexpr Placement txtsecondlower{
    .name = "txtsecondlower", .box = {.left = 1560, .top = 600, .width = 615, .height = 240}};
inline constexpr Placement lblsecondupper{
    .name = "lblsecondupper", .box = {.left = 120, .top = 1200, .width = 1335, .height = 255}};
inline constexpr Placement txtsecondupper{
    .name = "txtsecondupper", .box = {.left = 1560, .top = 1200, .width = 615, .height = 240}};

// Begin's centre, 2640 + 1455 / 2 = 3367.5, lies close to half the client width, 3360.
inline constexpr Placement cmdBegin{
    .name = "cmdBegin", .box = {.left = 2640, .top = 5160, .width = 1455, .height = 495}};

} // namespace setupLayout
