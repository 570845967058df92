// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "platform/reportprinter.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>
#include <memory>
#include <vector>

// What the printing module exports, by this name: a new printer for the system's default
// destination, owned by the caller. The program and the module are built together, so C++
// types cross between them.
using CreatePrinter = ReportPrinter* (*)();
inline constexpr const char* createPrinterSymbol = "drillmate_create_printer";

// The report's printer, loaded when the learner first prints: Qt's print support and the print
// system's library come with the module, so start-up loads neither. A module that cannot be
// loaded is told as a print fault, and the report can still be saved as a PDF.
class ModulePrinter final : public ReportPrinter
{
    Q_DECLARE_TR_FUNCTIONS(ModulePrinter)

public:
    // Where to look for the module, first match wins.
    explicit ModulePrinter(QStringList candidates = defaultCandidates());
    ~ModulePrinter() override;

    void setFontSize(float points) override { m_points = points; }
    void printLine(const PrintLine& line) override { m_lines.push_back(line); }
    PrintResult endDocument() override;

    // Beside the program (a build folder), then the library folder beside the program's folder,
    // where the package installs it.
    static QStringList defaultCandidates();

private:
    QString load();

    QStringList m_candidates;
    QLibrary m_library;
    std::unique_ptr<ReportPrinter> m_printer;
    float m_points = 12.0f;
    std::vector<PrintLine> m_lines;
};
