// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

// A control's place in twips (1/1440 inch, 15 to a pixel at 96 dots per inch), relative to
// the client area or to the frame that holds it.
struct TwipsBox
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
