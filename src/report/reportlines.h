// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/drillstate.h"
#include "model/exercisesettings.h"
#include "model/numerictext.h"
#include "model/printitem.h"
#include "model/wording.h"

#include <string>
#include <vector>

// Everything a report is made of, read at the moment of printing.
struct ReportInputs
{
    const ExerciseSettings& settings;
    const DrillState& state;
    // The window's clock label as it reads.
    std::string timeLabel;
    // "Subject: Addition", and so on, already in the learner's language.
    std::string subject;
    // Today in the short date format of the report's language, with a four-digit year.
    std::string date;
    NumericText numbers;
    // The language of the report's labels.
    Wording wording;
};

// The context of the report's texts in the translators' catalogues.
inline constexpr const char* reportLinesContext = "ReportLines";

//: The space at the start is the program's own; keep it.
inline constexpr const char* reportRefusal = TRANSLATABLE(
    "ReportLines",
    " You have not completed the exercise. Please complete the exercise before printing.");

// A number in print: a space in the sign's place (or a minus), the digits as the language
// writes them, a space.
PrintItem numberItem(long long value, const Wording& wording = {});

// "66.6666666666667%", or "n/a" when nothing was attempted.
std::string percentCorrect(const DrillState& state, const NumericText& numbers,
                           const Wording& wording);

// The report's 23 lines.
std::vector<PrintLine> reportLines(const ReportInputs& inputs);
