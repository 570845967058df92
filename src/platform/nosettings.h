// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

// The program keeps nothing between runs. Qt's own dialogs would store their state (the
// colour dialog's custom colours, for one) in the user's settings; this sends such settings
// nowhere. Call it once, before the first dialog.
void keepNoSettings();
