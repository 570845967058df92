// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// The printing module's exports, which ModulePrinter looks up by name.
#include "platform/printmoduleentry.h"
#include "printmodule/systemprinter.h"

#include <cstdint>

extern "C" {
const std::uint32_t drillmate_print_interface = printModuleInterface;

ReportPrinter* drillmate_create_printer()
{
    return new SystemPrinter;
}
}
