#pragma once

#include "model/numerictext.h"

// The numeric rules of the learner's locale: its decimal separator beside the point.
NumericText localeNumericText();
