// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/colors.h"

class QWidget;

// Run-time colours of one control, as the colour scheme sets them.
void setBackgroundColor(QWidget* widget, Rgb color);
void setTextColor(QWidget* widget, Rgb color);
