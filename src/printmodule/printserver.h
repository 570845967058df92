// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QString>

// The print server libcups talks to (CUPS_SERVER, client.conf or this computer's own), as the
// print system names it: "localhost" for this computer's own.
QString printServerName();
// Whether it is this computer's own print system rather than a named one.
bool printServerIsLocal();
