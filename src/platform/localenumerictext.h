// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/numerictext.h"

// The numeric rules of the learner's locale: its decimal separator beside the point, and its
// grouping of thousands where the point is not its decimal separator.
NumericText localeNumericText();
