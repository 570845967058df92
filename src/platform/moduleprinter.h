// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "platform/modulefile.h"
#include "platform/reportprinter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <memory>
#include <optional>

// The report's printer, loaded when the learner first prints: the print system's library, with
// the twenty or so it brings, comes with the module, so start-up does not load it (the page
// itself is drawn by code the program has too, for the PDF it saves). The module's file is found
// and opened when the printer is made, at start; whatever keeps it from being used (missing,
// damaged, of another version, failing) is told as a print fault, and the report can still be
// saved as a PDF.
class ModulePrinter final : public ReportPrinter
{
    Q_DECLARE_TR_FUNCTIONS(ModulePrinter)

public:
    // Where to look for the module, in the file system's bytes; the first that opens is used.
    explicit ModulePrinter(const QList<QByteArray>& candidates = defaultCandidates());
    ~ModulePrinter() override;

    PrintResult print(const PrintPage& page, PrintCaller& caller) override;

    // Beside the program (a build folder), then the library folder beside the program's folder,
    // where the package installs it; from the program's own path as the system gives it.
    static QList<QByteArray> defaultCandidates();

private:
    std::optional<QString> load();

    std::unique_ptr<ModuleFile> m_file;
    std::unique_ptr<ReportPrinter> m_printer;
};
