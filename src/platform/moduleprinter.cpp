// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/moduleprinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <utility>

ModulePrinter::ModulePrinter(QStringList candidates) : m_candidates(std::move(candidates)) {}

// The printer's code lives in the module: it goes before the module may.
ModulePrinter::~ModulePrinter()
{
    m_printer.reset();
}

QStringList ModulePrinter::defaultCandidates()
{
    const QString file = QStringLiteral(DRILLMATE_PRINT_MODULE_FILE);
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(file),
            programFolder.filePath(QStringLiteral(DRILLMATE_PRINT_MODULE_DIR "/") + file)};
}

// Empty when the module is loaded, else why not.
QString ModulePrinter::load()
{
    if (m_printer)
        return {};
    QString why = tr("No printing module was found.");
    for (const QString& candidate : m_candidates) {
        if (!QFileInfo::exists(candidate))
            continue;
        m_library.setFileName(candidate);
        if (!m_library.load()) {
            why = m_library.errorString();
            continue;
        }
        const auto create = reinterpret_cast<CreatePrinter>(m_library.resolve(createPrinterSymbol));
        if (!create) {
            why = m_library.errorString();
            m_library.unload();
            continue;
        }
        m_printer.reset(create());
        return {};
    }
    return why;
}

PrintResult ModulePrinter::endDocument()
{
    std::vector<PrintLine> lines = std::exchange(m_lines, {});
    if (const QString why = load(); !why.isEmpty())
        return {PrintResult::Status::PrintingUnavailable, why};
    m_printer->setFontSize(m_points);
    for (const PrintLine& line : lines)
        m_printer->printLine(line);
    return m_printer->endDocument();
}
