// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/moduleprinter.h"

#include "platform/printmoduleentry.h"

#include <QFile>
#include <climits>
#include <dlfcn.h>
#include <exception>
#include <unistd.h>
#include <utility>

namespace {

// The program's folder in the file system's own bytes: a name that is not UTF-8 survives.
QByteArray programFolder()
{
    char link[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", link, sizeof link);
    QByteArray program = length > 0 && std::size_t(length) < sizeof link
                             ? QByteArray(link, length)
                             : QFile::encodeName(QCoreApplication::applicationFilePath());
    return program.left(program.lastIndexOf('/'));
}

QString loaderError()
{
    const char* error = ::dlerror();
    return error ? QString::fromLocal8Bit(error) : QString();
}

} // namespace

ModulePrinter::ModulePrinter(const QList<QByteArray>& candidates)
{
    for (const QByteArray& candidate : candidates) {
        auto file = std::make_unique<ModuleFile>(candidate);
        if (file->isOpen()) {
            m_file = std::move(file);
            break;
        }
    }
}

// The printer's code lives in the module: it goes first. The module itself stays loaded for
// the rest of the run, as Qt's plugins do: the libraries it brought (the print system's, the
// fonts') keep memory of their own that they never give back, and unloaded they would leave
// it unreachable.
ModulePrinter::~ModulePrinter()
{
    m_printer.reset();
}

QList<QByteArray> ModulePrinter::defaultCandidates()
{
    const QByteArray file = DRILLMATE_PRINT_MODULE_FILE;
    const QByteArray folder = programFolder();
    return {folder + '/' + file, folder + '/' + DRILLMATE_PRINT_MODULE_DIR + '/' + file};
}

// Empty when the module is loaded, else why not.
std::optional<QString> ModulePrinter::load()
{
    if (m_printer)
        return std::nullopt;
    if (!m_file)
        return tr("No printing module was found.");
    if (auto why = m_file->check())
        return why;
    const QString shown = m_file->shownPath();
    const QByteArray name = m_file->loadName();
    if (name.isEmpty())
        return ModuleFile::tr("%1 was changed after Drillmate started; Drillmate must be "
                              "started again to print.")
            .arg(shown);

    void* handle = ::dlopen(name.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return tr("%1 could not be loaded: %2").arg(shown, loaderError());
    const auto fail = [handle](const QString& why) {
        ::dlclose(handle);
        return why;
    };
    const auto* version = static_cast<const std::uint32_t*>(::dlsym(handle, interfaceSymbol));
    if (!version)
        return fail(tr("%1 is a printing module of another version; this Drillmate needs "
                       "version %2.")
                        .arg(shown)
                        .arg(printModuleInterface));
    if (*version != printModuleInterface)
        return fail(tr("%1 is a printing module of version %2; this Drillmate needs version %3.")
                        .arg(shown)
                        .arg(*version)
                        .arg(printModuleInterface));
    const auto create = reinterpret_cast<CreatePrinter>(::dlsym(handle, createPrinterSymbol));
    if (!create)
        return fail(tr("%1 has no entry point %2.").arg(shown, QLatin1String(createPrinterSymbol)));
    ReportPrinter* printer = nullptr;
    try {
        printer = create();
    } catch (const std::exception& error) {
        return fail(tr("%1 failed to start: %2").arg(shown, QString::fromLocal8Bit(error.what())));
    } catch (...) {
        return fail(tr("%1 failed to start.").arg(shown));
    }
    if (!printer)
        return fail(tr("%1 made no printer.").arg(shown));
    m_printer.reset(printer);
    return std::nullopt;
}

PrintResult ModulePrinter::print(const PrintPage& page, PrintCaller& caller)
{
    if (const auto why = load())
        return {PrintResult::Status::PrintingUnavailable, *why};
    try {
        return m_printer->print(page, caller);
    } catch (const std::exception& error) {
        return {PrintResult::Status::PrintingUnavailable,
                tr("%1 failed while printing: %2")
                    .arg(m_file->shownPath(), QString::fromLocal8Bit(error.what()))};
    } catch (...) {
        return {PrintResult::Status::PrintingUnavailable,
                tr("%1 failed while printing.").arg(m_file->shownPath())};
    }
}
