// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/operation.h"
#include "model/reply.h"

#include <QMetaType>

// The program's own types as columns of the tests' data tables.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Reply)
