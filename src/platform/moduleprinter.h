// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "platform/modulefile.h"
#include "platform/reportprinter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// What the printing module exports, by these names: the version of the interface it was built
// for, and a new printer for the system's default destination, owned by the caller. C++ types
// cross between the program and the module, so the two must agree on this version, which
// goes up with every change to ReportPrinter or PrintResult.
inline constexpr std::uint32_t printModuleInterface = 1;
inline constexpr const char* interfaceSymbol = "drillmate_print_interface";
using CreatePrinter = ReportPrinter* (*)();
inline constexpr const char* createPrinterSymbol = "drillmate_create_printer";

// The report's printer, loaded when the learner first prints: Qt's PDF writer and the print
// system's library come with the module, so start-up loads neither. The module's file is found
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

    void setFontSize(float points) override { m_points = points; }
    void printLine(const PrintLine& line) override { m_lines.push_back(line); }
    PrintResult endDocument() override;

    // Beside the program (a build folder), then the library folder beside the program's folder,
    // where the package installs it; from the program's own path as the system gives it.
    static QList<QByteArray> defaultCandidates();

private:
    std::optional<QString> load();

    std::unique_ptr<ModuleFile> m_file;
    std::unique_ptr<ReportPrinter> m_printer;
    float m_points = 12.0f;
    std::vector<PrintLine> m_lines;
};
