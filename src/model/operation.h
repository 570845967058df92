// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <array>

// In this order wherever the operations are tested in turn.
enum class Operation
{
    Addition,
    Subtraction,
    Multiplication,
    Division
};

inline constexpr std::array<Operation, 4> allOperations{
    Operation::Addition, Operation::Subtraction, Operation::Multiplication, Operation::Division};
