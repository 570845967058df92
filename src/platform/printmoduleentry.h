// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "platform/reportprinter.h"

#include <QtGlobal>
#include <cstdint>

// What the printing module exports, declared once for the module that defines it and for
// ModulePrinter, which looks it up by name: the version of the interface the module was built
// for, and a new printer for the system's default destination, owned by the caller. C++ types
// cross between the program and the module, so the two must agree on this version, which
// goes up with every change to ReportPrinter, PrintCaller, PrintPage or PrintResult.
inline constexpr std::uint32_t printModuleInterface = 4;

extern "C" {
Q_DECL_EXPORT extern const std::uint32_t drillmate_print_interface;
Q_DECL_EXPORT ReportPrinter* drillmate_create_printer();
}

using CreatePrinter = decltype(&drillmate_create_printer);
inline constexpr const char* interfaceSymbol = "drillmate_print_interface";
inline constexpr const char* createPrinterSymbol = "drillmate_create_printer";
