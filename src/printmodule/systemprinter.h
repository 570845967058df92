// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "platform/reportprinter.h"

#include <QCoreApplication>

// The page drawn with Qt and handed to the print system's default destination. It lives in
// the printing module, which the program loads when the learner first prints, so that start-up
// loads neither Qt's print support nor the print system's library.
class SystemPrinter final : public ReportPrinter
{
    Q_DECLARE_TR_FUNCTIONS(SystemPrinter)

public:
    PrintResult print(const PrintPage& page) override;
};
