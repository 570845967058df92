// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/drillstate.h"
#include "model/exercisesettings.h"

// A finished run to print: ANN's three additions with a negative range, two of them right,
// on the second attempt, which the report lines show as "Top Number Range: -5 to 5" and
// "Percent correct: 66.6666666666667%".
struct FinishedRun
{
    ExerciseSettings settings = [] {
        ExerciseSettings exercise;
        exercise.Username = "ANN";
        exercise.Numberofproblems = 3;
        exercise.Firstlower = -5;
        exercise.Firstupper = 5;
        exercise.Secondlower = 1;
        exercise.Secondupper = 10;
        return exercise;
    }();
    DrillState state = [] {
        DrillState run;
        run.Totaltried = 3;
        run.Totalright = 2;
        run.Totalwrong = 1;
        run.Attempts = 2;
        return run;
    }();
    // The clock's label as it stood at the finish.
    const char* time = "0hrs:1min:5sec";
};
