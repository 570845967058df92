// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/randomsource.h"

#include <QTest>
#include <QtGlobal>
#include <chrono>
#include <cstdint>
#include <random>

// The seed of this test run: DRILLMATE_TEST_SEED when it is set, to replay a failure,
// otherwise a fresh one, so that every run explores other draws.
inline std::uint64_t testSeed()
{
    static const std::uint64_t seed = [] {
        bool given = false;
        const qulonglong value = qEnvironmentVariable("DRILLMATE_TEST_SEED").toULongLong(&given);
        if (given)
            return std::uint64_t{value};
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        return (std::uint64_t{std::random_device{}()} << 32) ^ static_cast<std::uint64_t>(now);
    }();
    return seed;
}

// Call from cleanup(): a failed test names the seed that replays it.
inline void warnSeedIfFailed()
{
    if (QTest::currentTestFailed())
        qWarning("random draws of this run: replay with DRILLMATE_TEST_SEED=%llu",
                 static_cast<unsigned long long>(testSeed()));
}

// Draws as the program's source does, but from a seed instead of the clock: the same seed
// gives the same draws, so a failure can be replayed.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed = testSeed()) { m_source.reseedWith(seed); }

    // Stands in for a clock reading that moves on at every reseed.
    void reseed() override { m_source.reseedWith(++m_reseeds); }
    float next() override { return m_source.next(); }

private:
    ClockRandomSource m_source;
    std::uint64_t m_reseeds = 0;
};

// A standard engine for a test's own choices (settings, texts), from the same seed.
inline std::mt19937_64 seededPicks()
{
    return std::mt19937_64(testSeed());
}
