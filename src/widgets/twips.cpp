// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/twips.h"

#include <cmath>

int twipsToPixels(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}
