// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/colors.h"

#include <QColor>

// The QColor is opaque: its integer constructor sets alpha to 255 when none is given.
inline QColor toQColor(Rgb color)
{
    return QColor(static_cast<int>(redOf(color)), static_cast<int>(greenOf(color)),
                  static_cast<int>(blueOf(color)));
}

// Alpha is not carried over: only red, green and blue go into the Rgb.
inline Rgb fromQColor(const QColor& color)
{
    return rgb(static_cast<unsigned>(color.red()), static_cast<unsigned>(color.green()),
               static_cast<unsigned>(color.blue()));
}
