// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/operation.h"
#include "widgets/placement.h"

#include <array>
#include <cstddef>

// The controls of a drill window that take the focus.
enum class FocusStop
{
    Answer,
    Enter,
    Again,
    Menu
};

// Where the drill windows' controls stand, in twips: moving one is one edit here. What
// differs between the four windows is in their row of `operationLayouts` at the end.
namespace drillLayout {

inline constexpr int clientWidth = 6720;
inline constexpr int clientHeight = 6030;

inline constexpr double numberPoints = 24;
inline constexpr Placement lblFirstnumber{
    .name = "lblFirstnumber",
    .box = {.left = 2640, .top = 600, .width = 1455, .height = 735},
    .points = numberPoints};
inline constexpr Placement lblSecondnumber{
    .name = "lblSecondnumber",
    .box = {.left = 2640, .top = 1320, .width = 1455, .height = 615},
    .points = numberPoints};
// A sign that stands in one label, left of the bottom number.
inline constexpr TwipsBox signBox{.left = 1920, .top = 1320, .width = 615, .height = 615};
// The division sign drawn from three labels: its dash, and its dots above and below it.
inline constexpr Placement divisionDash{
    .name = "Label3",
    .box = {.left = 2280, .top = 1320, .width = 255, .height = 375},
    .points = numberPoints,
    .bold = false};
// The division sign's dot above its dash (Label1) and dot below it (Label2).
inline constexpr Placement Label1{.name = "Label1",
                                  .box = {.left = 2400, .top = 1080, .width = 135, .height = 495},
                                  .points = numberPoints,
                                  .bold = false};
inline constexpr Placement Label2{.name = "Label2",
                                  .box = {.left = 2400, .top = 1440, .width = 135, .height = 555},
                                  .points = numberPoints,
                                  .bold = false};
// The rule under the bottom number, from one x to the other at one y.
inline constexpr int lineLeft = 2640;
inline constexpr int lineRight = 4080;
inline constexpr int lineTop = 1920;

// The caption "Answer:" left of the answer box.
inline constexpr Placement Label4{.name = "Label4",
                                  .box = {.left = 840, .top = 2160, .width = 1455, .height = 375},
                                  .points = 13.5};
inline constexpr Placement txtanswer{
    .name = "txtanswer",
    .box = {.left = 2640, .top = 2040, .width = 1455, .height = 675},
    .points = numberPoints};
// The faces stand at the window's own left, at this height, at their pictures' size.
inline constexpr int faceTop = 480;
inline constexpr double commentPoints = 13.5;
inline constexpr double congratsPoints = 12;

// The four counters' frames stand in one column; the label inside each is placed alike.
inline constexpr TwipsBox counterFrame{.left = 4920, .top = 0, .width = 1335, .height = 615};
inline constexpr int frmrightTop = 360;
inline constexpr int frmwrongTop = 1080;
inline constexpr int frmtotalTop = 1800;
inline constexpr int frmremainingTop = 2520;
inline constexpr TwipsBox counterLabel{.left = 240, .top = 240, .width = 615, .height = 255};
inline constexpr int lblremainingWidth = 735;

inline constexpr Placement frmTime{
    .name = "frmTime", .box = {.left = 4320, .top = 3240, .width = 2295, .height = 615}};
inline constexpr Placement lblTime{.name = "lblTime",
                                   .box = {.left = 120, .top = 240, .width = 2055, .height = 255}};

inline constexpr int buttonLeft = 4920;
inline constexpr int cmdagainTop = 4200;
inline constexpr int cmdmenuTop = 5160;
inline constexpr int buttonHeight = 735;
// Below the client area: never seen. It keeps the system's font.
inline constexpr Placement cmdEnter{
    .name = "cmdEnter",
    .box = {.left = 1800, .top = 7200, .width = 2055, .height = 495},
    .points = 0};

// What sets one window's layout apart from the others'.
struct OperationLayout
{
    Operation operation;
    int buttonWidth;
    double remainingPoints;
    int faceLeft;
    TwipsBox comment;
    TwipsBox congrats;
    std::array<FocusStop, 4> tabOrder;
};

inline constexpr std::array<FocusStop, 4> enterSecond{FocusStop::Answer, FocusStop::Enter,
                                                      FocusStop::Again, FocusStop::Menu};

// A row per operation, in the order of Operation.
inline constexpr std::array<OperationLayout, 4> operationLayouts{{
    {
        .operation = Operation::Addition,
        .buttonWidth = 1335,
        .remainingPoints = 9.75,
        .faceLeft = 720,
        .comment = {.left = 240, .top = 3000, .width = 3855, .height = 1335},
        .congrats = {.left = 240, .top = 4560, .width = 4455, .height = 1335},
        .tabOrder = enterSecond,
    },
    {
        .operation = Operation::Subtraction,
        .buttonWidth = 1335,
        .remainingPoints = 8.25,
        .faceLeft = 720,
        .comment = {.left = 360, .top = 3000, .width = 3735, .height = 1335},
        .congrats = {.left = 120, .top = 4560, .width = 4455, .height = 1335},
        .tabOrder = enterSecond,
    },
    {
        .operation = Operation::Multiplication,
        .buttonWidth = 1215,
        .remainingPoints = 8.25,
        .faceLeft = 720,
        .comment = {.left = 360, .top = 3000, .width = 3735, .height = 1215},
        .congrats = {.left = 240, .top = 4440, .width = 4335, .height = 1455},
        .tabOrder = {FocusStop::Answer, FocusStop::Again, FocusStop::Menu, FocusStop::Enter},
    },
    {
        .operation = Operation::Division,
        .buttonWidth = 1215,
        .remainingPoints = 8.25,
        .faceLeft = 840,
        .comment = {.left = 120, .top = 3000, .width = 3975, .height = 1215},
        .congrats = {.left = 120, .top = 4440, .width = 4575, .height = 1455},
        .tabOrder = enterSecond,
    },
}};

constexpr bool rowsInOperationOrder()
{
    for (std::size_t row = 0; row < operationLayouts.size(); ++row)
        if (static_cast<std::size_t>(operationLayouts[row].operation) != row)
            return false;
    return true;
}
static_assert(rowsInOperationOrder(), "operationLayouts is indexed by Operation");

constexpr const OperationLayout& operationLayout(Operation operation)
{
    return operationLayouts[static_cast<std::size_t>(operation)];
}

} // namespace drillLayout
