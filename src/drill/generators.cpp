// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/generators.h"

#include "model/randomsource.h"
#include "model/reply.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The values a draw from `highest` gives in practice. A negative highest value also gives 1,
// but only for r exactly 0, which is too rare to wait for; it is left out here.
struct Drawable
{
    int lowest;
    int highest;
};

Drawable drawableFrom(std::int16_t highest)
{
    if (highest >= 1)
        return {1, highest};
    if (highest == 0)
        return {1, 1};
    return {highest + 1, 0};
}

// The smallest bottom number that a draw can give and the lowest value accepts.
int lowestBottom(const ExerciseSettings& settings)
{
    const Drawable bottom = drawableFrom(settings.Secondupper);
    return std::max(bottom.lowest, static_cast<int>(settings.Secondlower));
}

bool bottomCanBeDrawn(const ExerciseSettings& settings)
{
    return lowestBottom(settings) <= drawableFrom(settings.Secondupper).highest;
}

bool topCanBeDrawn(const ExerciseSettings& settings)
{
    return drawableFrom(settings.Firstupper).highest >= settings.Firstlower;
}

// Whether some bottom number between the lowest value and `top` can be drawn.
bool pairable(std::int16_t top, const ExerciseSettings& settings)
{
    return bottomCanBeDrawn(settings) && top >= lowestBottom(settings);
}

void drawTop(Problem& problem, const ExerciseSettings& settings, RandomSource& random)
{
    do {
        problem.Number1 = drawFrom(settings.Firstupper, random);
    } while (problem.Number1 < settings.Firstlower);
}

void drawBottom(Problem& problem, const ExerciseSettings& settings, RandomSource& random)
{
    do {
        problem.Number2 = drawFrom(settings.Secondupper, random);
    } while (problem.Number2 < settings.Secondlower);
}

// A bottom number not above the top number; the caller has made sure one can be drawn.
void drawBottomUpToTop(Problem& problem, const ExerciseSettings& settings, RandomSource& random)
{
    do {
        problem.Number2 = drawFrom(settings.Secondupper, random);
    } while (problem.Number2 > problem.Number1 || problem.Number2 < settings.Secondlower);
}

void poseSubtraction(Problem& problem, const ExerciseSettings& settings, RandomSource& random)
{
    if (settings.yesorno == Reply::Yes) {
        drawTop(problem, settings, random);
        drawBottom(problem, settings, random);
    } else {
        // A top number that no bottom number can pair with is drawn again.
        do {
            drawTop(problem, settings, random);
        } while (!pairable(problem.Number1, settings));
        drawBottomUpToTop(problem, settings, random);
    }
    problem.Answer = problem.Number1 - problem.Number2;
}

void poseDivision(Problem& problem, const ExerciseSettings& settings, RandomSource& random)
{
    for (;;) {
        problem.Number1 = drawFrom(settings.Firstupper, random);
        if (problem.Number1 < settings.Firstlower || problem.Number1 == 1)
            continue;
        if (!pairable(problem.Number1, settings))
            continue;
        drawBottomUpToTop(problem, settings, random);
        // A bottom number of 0 divides nothing: draw both again.
        if (problem.Number2 == 0)
            continue;
        problem.Numbertemp = static_cast<std::int16_t>(problem.Number1 % problem.Number2);
        if (problem.Numbertemp != 0)
            continue;
        problem.Answer = static_cast<std::int32_t>(
            std::nearbyint(static_cast<double>(problem.Number1) / problem.Number2));
        if (problem.Number2 == 1 || problem.Answer == 1)
            continue;
        return;
    }
}

bool divisionProblemExists(const ExerciseSettings& settings)
{
    const Drawable topDraws = drawableFrom(settings.Firstupper);
    const int topLowest = std::max(topDraws.lowest, static_cast<int>(settings.Firstlower));
    const int topHighest = topDraws.highest;
    const Drawable bottomDraws = drawableFrom(settings.Secondupper);
    const int bottomLowest = lowestBottom(settings);

    // For each drawable divisor, look for a multiple among the top numbers that is not
    // the divisor itself (a quotient of 1) and not 1.
    for (int divisor = bottomLowest; divisor <= bottomDraws.highest; ++divisor) {
        if (divisor == 0 || divisor == 1)
            continue;
        const int step = std::abs(divisor);
        const int from = std::max(topLowest, divisor);
        if (from > topHighest)
            continue;
        // The first multiple of the divisor at or above `from`.
        int multiple = from % step == 0 ? from : from + (step - ((from % step) + step) % step);
        for (; multiple <= topHighest; multiple += step) {
            if (multiple != divisor && multiple != 1)
                return true;
        }
    }
    return false;
}

} // namespace

std::int16_t drawFrom(std::int16_t highest, RandomSource& random)
{
    random.reseed();
    const float r = random.next();
    return static_cast<std::int16_t>(std::floor(static_cast<double>(highest) * r + 1.0));
}

bool problemExists(Operation operation, const ExerciseSettings& settings)
{
    switch (operation) {
    case Operation::Addition:
    case Operation::Multiplication:
        return topCanBeDrawn(settings) && bottomCanBeDrawn(settings);
    case Operation::Subtraction:
        if (settings.yesorno == Reply::Yes)
            return topCanBeDrawn(settings) && bottomCanBeDrawn(settings);
        return topCanBeDrawn(settings) && bottomCanBeDrawn(settings) &&
               drawableFrom(settings.Firstupper).highest >= lowestBottom(settings);
    case Operation::Division:
        return divisionProblemExists(settings);
    }
    return false;
}

std::optional<Problem> poseProblem(Operation operation, const ExerciseSettings& settings,
                                   RandomSource& random)
{
    if (!problemExists(operation, settings))
        return std::nullopt;
    Problem problem;
    switch (operation) {
    case Operation::Addition:
        drawTop(problem, settings, random);
        drawBottom(problem, settings, random);
        problem.Answer = problem.Number1 + problem.Number2;
        break;
    case Operation::Multiplication:
        drawTop(problem, settings, random);
        drawBottom(problem, settings, random);
        problem.Answer = problem.Number1 * problem.Number2;
        break;
    case Operation::Subtraction:
        poseSubtraction(problem, settings, random);
        break;
    case Operation::Division:
        poseDivision(problem, settings, random);
        break;
    }
    return problem;
}
