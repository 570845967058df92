// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// The printing module's exports, which ModulePrinter looks up by name.
#include "platform/moduleprinter.h"
#include "printmodule/systemprinter.h"

#include <cstdint>
#include <type_traits>

extern "C" {
Q_DECL_EXPORT extern const std::uint32_t drillmate_print_interface;
const std::uint32_t drillmate_print_interface = printModuleInterface;

Q_DECL_EXPORT ReportPrinter* drillmate_create_printer()
{
    return new SystemPrinter;
}
}

// The entry point keeps the type the loader expects.
static_assert(std::is_same_v<decltype(&drillmate_create_printer), CreatePrinter>);
