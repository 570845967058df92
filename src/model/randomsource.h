// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <cstdint>

// The program's one pseudo-random source.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // Folds a reading of the system clock into the state.
    virtual void reseed() = 0;

    // The next value, 0 <= value < 1.
    virtual float next() = 0;
};

// Reseeding folds the clock into the current state rather than replacing it, so draws made
// within one clock reading still differ: the generators reseed before every single draw.
class ClockRandomSource final : public RandomSource
{
public:
    ClockRandomSource();

    void reseed() override;
    float next() override;

    // For reproducible runs of the same source in benchmarks and tests.
    void reseedWith(std::uint64_t clockReading);

private:
    std::uint64_t m_state;
};
