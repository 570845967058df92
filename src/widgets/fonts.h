// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QFont>

// The program's typeface, "MS Sans Serif", at the given size; where the system lacks it, a
// sans-serif face of similar width stands in so that texts keep to their boxes.
QFont programFont(qreal points, bool bold);
