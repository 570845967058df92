// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QString>

// The learner's home folder, always an absolute path: HOME where it names one, else the home
// of the account in the password database, else the folder for temporary files. A relative
// path would be read from wherever the program happened to be started.
QString homeFolder();
