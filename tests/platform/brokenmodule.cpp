// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// A printing module that goes wrong in one way, chosen by BROKEN_MODULE when it is built:
//   1 built for another version of the interface
//   2 says no version at all
//   3 its entry point makes no printer
//   4 its entry point throws
//   5 it has no entry point
#include "platform/printmoduleentry.h"

#include <cstdint>
#include <stdexcept>

extern "C" {
#if BROKEN_MODULE != 2
const std::uint32_t drillmate_print_interface =
    BROKEN_MODULE == 1 ? printModuleInterface + 1 : printModuleInterface;
#endif

#if BROKEN_MODULE != 5
ReportPrinter* drillmate_create_printer()
{
    if (BROKEN_MODULE == 4)
        throw std::runtime_error("the printer driver is missing");
    return nullptr;
}
#endif
}
