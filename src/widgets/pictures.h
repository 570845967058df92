// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, compiled in as resources.
QIcon programIcon();
QPixmap programIconPicture();
// The faces are animated pictures shown still, as their first frame.
QPixmap smileFace();
QPixmap sadFace();
