// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

class QWidget;

// Places a top-level window in the middle of the screen's available area; one larger than
// that area starts at its top left, so that its menus can be reached.
void centerOnScreen(QWidget* window);
