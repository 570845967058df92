// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QMargins>
#include <optional>

class QWidget;

// Places a top-level window, at its own size, so that its frame is centred on the screen's
// available area. A frame wider or taller than that area (a large scale factor) starts at its
// left or top edge instead, so that the title bar and the menu bar are on the screen and the
// rest runs off the far side; the frame's top left is never above or left of the area.
//
// `frame` is how far the window manager's frame reaches beyond the client area, where it has
// told beforehand; without it, the frame Qt knows of the window (none before it is shown).
void placeOnScreen(QWidget* window, std::optional<QMargins> frame = std::nullopt);
