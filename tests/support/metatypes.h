#pragma once

#include "model/operation.h"
#include "model/reply.h"

#include <QMetaType>

// The program's own types as columns of the tests' data tables.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Reply)
