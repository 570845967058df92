// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "setup/schemechoice.h"

#include "model/randomsource.h"

#include <cmath>

// The loop checks all five listed indices against the background, and any match gives white text;
// rgb(128, 0, 0) matches index 4, while rgb(128, 128, 0) at index 6 keeps black.
Rgb textColorFor(Rgb background)
{
    Rgb text = blackText;
    for (const int index : {0, 4, 5, 9, 1}) {
        if (background == schemePalette[index])
            text = whiteText;
    }
    return text;
}

int paletteIndexFor(float r)
{
    // The product is single precision, as the value is.
    const float product = r * 15.0f;
    // With the default rounding mode, 0.5f gives 7.5, which rounds to 8.
    return static_cast<int>(std::nearbyint(product));
}

ColorScheme startupScheme(RandomSource& random)
{
    // The reseed happens once per call, not once per draw, so a redraw after index 14 continues
    // the same sequence.
    random.reseed();
    int index = 0;
    do {
        index = paletteIndexFor(random.next());
    } while (index == lightYellowIndex);
    return schemeFor(schemePalette[index]);
}

ColorScheme schemeFor(Rgb background)
{
    return ColorScheme{background, textColorFor(background)};
}
