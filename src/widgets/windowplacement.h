// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

class QWidget;

// Places a top-level window in the middle of the screen's available area.
void centerOnScreen(QWidget* window);
