// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// The cost of posing one problem under the settings that need the most draws, beside the
// cost of one bare draw (a reseed and a value), which bounds what any generator can do.
#include "drill/generators.h"
#include "model/randomsource.h"
#include "model/reply.h"

#include <benchmark/benchmark.h>

namespace {

// The program's source, counting the values it hands out.
class CountingRandom final : public RandomSource
{
public:
    void reseed() override { m_source.reseed(); }
    float next() override
    {
        ++draws;
        return m_source.next();
    }
    long long draws = 0;

private:
    ClockRandomSource m_source;
};

ExerciseSettings ranges(int firstLower, int firstUpper, int secondLower, int secondUpper,
                        Reply reply = Reply::Yes)
{
    ExerciseSettings settings;
    settings.Firstlower = static_cast<std::int16_t>(firstLower);
    settings.Firstupper = static_cast<std::int16_t>(firstUpper);
    settings.Secondlower = static_cast<std::int16_t>(secondLower);
    settings.Secondupper = static_cast<std::int16_t>(secondUpper);
    settings.yesorno = reply;
    return settings;
}

void bareDraw(benchmark::State& state)
{
    ClockRandomSource random;
    for (auto _ : state) {
        random.reseed();
        benchmark::DoNotOptimize(random.next());
    }
}
BENCHMARK(bareDraw);

void pose(benchmark::State& state, Operation operation, ExerciseSettings settings)
{
    CountingRandom random;
    for (auto _ : state) {
        benchmark::DoNotOptimize(poseProblem(operation, settings, random));
        benchmark::ClobberMemory();
    }
    state.counters["draws"] =
        benchmark::Counter(static_cast<double>(random.draws), benchmark::Counter::kAvgIterations);
}

// Typical exercises.
BENCHMARK_CAPTURE(pose, addition_1to10, Operation::Addition, ranges(1, 10, 1, 10));
BENCHMARK_CAPTURE(pose, multiplication_1to999, Operation::Multiplication, ranges(1, 999, 1, 999));
BENCHMARK_CAPTURE(pose, subtraction_no_1to999, Operation::Subtraction,
                  ranges(1, 999, 1, 999, Reply::No));
BENCHMARK_CAPTURE(pose, division_1to10, Operation::Division, ranges(1, 10, 1, 10));
BENCHMARK_CAPTURE(pose, division_1to999, Operation::Division, ranges(1, 999, 1, 999));

// The admissible settings that need the most draws.
BENCHMARK_CAPTURE(pose, addition_top_32767only, Operation::Addition,
                  ranges(32767, 32767, 32767, 32767));
BENCHMARK_CAPTURE(pose, multiplication_narrow_top_of_wide, Operation::Multiplication,
                  ranges(32700, 32767, 32700, 32767));
BENCHMARK_CAPTURE(pose, subtraction_no_32767only, Operation::Subtraction,
                  ranges(32767, 32767, 32767, 32767, Reply::No));
BENCHMARK_CAPTURE(pose, subtraction_no_narrow_high, Operation::Subtraction,
                  ranges(32760, 32767, 32760, 32767, Reply::No));
BENCHMARK_CAPTURE(pose, division_1to32767, Operation::Division, ranges(1, 32767, 1, 32767));
BENCHMARK_CAPTURE(pose, division_1to10000, Operation::Division, ranges(1, 10000, 1, 10000));

} // namespace

BENCHMARK_MAIN();
