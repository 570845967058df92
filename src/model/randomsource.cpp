// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "model/randomsource.h"

#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace {

// SplitMix64's finaliser: every bit of the input reaches every bit of the output.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t golden = 0x9e3779b97f4a7c15ULL;

} // namespace

ClockRandomSource::ClockRandomSource() : m_state(golden) {}

namespace {

// The finest clock at hand. The processor's time-stamp counter ticks every cycle and is read
// in a few nanoseconds, several times faster than the system clock; the generators read it
// before every draw.
std::uint64_t clockReading()
{
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
#endif
}

} // namespace

void ClockRandomSource::reseed()
{
    reseedWith(clockReading());
}

void ClockRandomSource::reseedWith(std::uint64_t clockReading)
{
    m_state = mix(m_state ^ mix(clockReading + golden));
}

float ClockRandomSource::next()
{
    m_state += golden;
    // 24 bits fill a float's mantissa exactly, so the value is never rounded up to 1.
    const auto bits = static_cast<std::uint32_t>(mix(m_state) >> 40);
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}
