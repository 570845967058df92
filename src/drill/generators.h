// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/exercisesettings.h"
#include "model/operation.h"
#include "model/problem.h"

#include <cstdint>
#include <optional>

class RandomSource;

// One draw from a highest value U: reseed, take r, and round U x r + 1 down (in double
// precision). So U >= 1 gives 1..U, U = 0 gives 1, and U < 0 gives U + 1..0 (1 when r is 0).
std::int16_t drawFrom(std::int16_t highest, RandomSource& random);

// Poses the next problem of `operation` from the ranges of `settings`. Returns nothing when
// the ranges admit no acceptable problem at all; the rejection loops would otherwise never end.
std::optional<Problem> poseProblem(Operation operation, const ExerciseSettings& settings,
                                   RandomSource& random);

// Whether the ranges admit an acceptable problem of `operation`.
bool problemExists(Operation operation, const ExerciseSettings& settings);
