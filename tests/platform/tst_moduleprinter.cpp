// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "fakes.h"
#include "platform/moduleprinter.h"
#include "platform/printmoduleentry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(PrintResult::Status)

namespace {

// The test's own printing module, as the program loads it, and its print helper, which the
// module finds beside it.
const QByteArray realModule = DRILLMATE_PRINT_MODULE;
const QByteArray realHelper = DRILLMATE_PRINT_HELPER;

QByteArray brokenModule(int kind)
{
    return QByteArrayLiteral(DRILLMATE_BROKEN_MODULES) + "/broken_module_" +
           QByteArray::number(kind) + ".so";
}

// Files by the file system's own bytes, which need not be UTF-8.
std::string readBytes(const QByteArray& path)
{
    std::ifstream in(path.constData(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeBytes(const QByteArray& path, const std::string& content)
{
    std::ofstream out(path.constData(), std::ios::binary | std::ios::trunc);
    out.write(content.data(), std::streamsize(content.size()));
    return bool(out.flush());
}

// The print helper put in `folder`, beside a module copied there.
bool copyHelper(const QByteArray& folder)
{
    const QByteArray helper = folder + '/' + realHelper.mid(realHelper.lastIndexOf('/') + 1);
    return writeBytes(helper, readBytes(realHelper)) && ::chmod(helper.constData(), 0755) == 0;
}

PrintResult printOnePage(ModulePrinter& printer)
{
    NoPasswordCaller caller;
    return printer.print({15, {{PrintItem{"Drillmate 1.0"}}}}, caller);
}

// The module loads, asks the print system and hears that it is not running: nobody listens
// at this address.
void pointCupsAtNobody(const QTemporaryDir& folder)
{
    qputenv("CUPS_SERVER", QFile::encodeName(folder.filePath(QStringLiteral("none.sock"))));
}

} // namespace

// The printing module, loaded when the learner first prints: each way it can be missing,
// damaged, mismatched or failing is a print fault with its true reason, never a crash.
class tst_ModulePrinter : public QObject
{
    Q_OBJECT

private slots:
    void brokenModuleIsAFault_data();
    void brokenModuleIsAFault();
    void realModuleReachesThePrintSystem();
    void moduleReplacedAfterStart_data();
    void moduleReplacedAfterStart();
    void moduleFoundInAFolderNamedInAnyBytes();
};

void tst_ModulePrinter::brokenModuleIsAFault_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    const std::string module = readBytes(realModule);
    std::string foreign = module;
    // The same library for another processor.
    const Elf64_Half arm =
        EM_AARCH64 == reinterpret_cast<const Elf64_Ehdr*>(module.data())->e_machine ? EM_X86_64
                                                                                    : EM_AARCH64;
    std::memcpy(foreign.data() + offsetof(Elf64_Ehdr, e_machine), &arm, sizeof arm);

    const QString notOne = QStringLiteral("%1 is not a printing module for this computer.");
    QTest::addRow("no module anywhere") << QByteArray() << "No printing module was found.";
    QTest::addRow("a file that is no library") << QByteArray("not a library") << notOne;
    QTest::addRow("an empty file") << QByteArray("") << notOne;
    QTest::addRow("cut to its first 4096 bytes")
        << QByteArray::fromStdString(module.substr(0, 4096))
        << "%1 is cut short: it is not a whole printing module.";
    QTest::addRow("cut after its headers")
        << QByteArray::fromStdString(module.substr(0, module.size() / 2))
        << "%1 is cut short: it is not a whole printing module.";
    QTest::addRow("of another processor") << QByteArray::fromStdString(foreign) << notOne;
    // The module of another version says one more than this program's.
    const QString needed =
        QStringLiteral("; this Drillmate needs version %1.").arg(printModuleInterface);
    QTest::addRow("of another interface version")
        << QByteArray::fromStdString(readBytes(brokenModule(1)))
        << QStringLiteral("%1 is a printing module of version ") +
               QString::number(printModuleInterface + 1) + needed;
    QTest::addRow("of no version") << QByteArray::fromStdString(readBytes(brokenModule(2)))
                                   << "%1 is a printing module of another version" + needed;
    QTest::addRow("entry point makes no printer")
        << QByteArray::fromStdString(readBytes(brokenModule(3))) << "%1 made no printer.";
    QTest::addRow("entry point throws") << QByteArray::fromStdString(readBytes(brokenModule(4)))
                                        << "%1 failed to start: the printer driver is missing";
    QTest::addRow("no entry point") << QByteArray::fromStdString(readBytes(brokenModule(5)))
                                    << "%1 has no entry point drillmate_create_printer.";
}

void tst_ModulePrinter::brokenModuleIsAFault()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("drillmate_print.so"));
    if (!content.isNull())
        QVERIFY(writeBytes(QFile::encodeName(path), content.toStdString()));
    ModulePrinter printer({QFile::encodeName(path)});
    const PrintResult result = printOnePage(printer);
    QCOMPARE(result.status, PrintResult::Status::PrintingUnavailable);
    QCOMPARE(result.detail, reason.contains(QLatin1String("%1")) ? reason.arg(path) : reason);
    // Asked again, it says the same: nothing half-loaded stays behind.
    QCOMPARE(printOnePage(printer).detail, result.detail);
}

void tst_ModulePrinter::realModuleReachesThePrintSystem()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    pointCupsAtNobody(folder);
    ModulePrinter printer({"/nonexistent/drillmate_print.so", realModule});
    QCOMPARE(printOnePage(printer).status, PrintResult::Status::NoPrintSystem);
}

void tst_ModulePrinter::moduleReplacedAfterStart_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<PrintResult::Status>("status");
    // As a package upgrade does it: the new file takes the name, the one opened at start is
    // still whole and is the one loaded.
    QTest::addRow("a new file renamed over it") << false << PrintResult::Status::NoPrintSystem;
    // As a copy over it does: the file opened at start now holds something else.
    QTest::addRow("written over in place") << true << PrintResult::Status::PrintingUnavailable;
}

void tst_ModulePrinter::moduleReplacedAfterStart()
{
    QFETCH(bool, inPlace);
    QFETCH(PrintResult::Status, status);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    pointCupsAtNobody(folder);
    const QByteArray path =
        QFile::encodeName(folder.filePath(QStringLiteral("drillmate_print.so")));
    const std::string module = readBytes(realModule);
    QVERIFY(writeBytes(path, module));
    QVERIFY(copyHelper(QFile::encodeName(folder.path())));
    ModulePrinter printer({path});

    // Another build's module, cut short by the copy: loading it would fault.
    const std::string other = module.substr(0, 4096);
    if (inPlace) {
        QVERIFY(writeBytes(path, other));
    } else {
        QVERIFY(writeBytes(path + ".new", other));
        QCOMPARE(std::rename((path + ".new").constData(), path.constData()), 0);
    }
    const PrintResult result = printOnePage(printer);
    QCOMPARE(result.status, status);
    if (inPlace)
        QCOMPARE(result.detail,
                 QStringLiteral("%1 was changed after Drillmate started; Drillmate must be "
                                "started again to print.")
                     .arg(QFile::decodeName(path)));
}

// The program's folder is named in bytes that are no UTF-8: the module beside it is found
// all the same, from the program's own path.
void tst_ModulePrinter::moduleFoundInAFolderNamedInAnyBytes()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray own = QFile::encodeName(folder.path()) + "/Bericht \xff\xfe";
    QCOMPARE(::mkdir(own.constData(), 0755), 0);
    QVERIFY(writeBytes(own + "/drillmate_print.so", readBytes(realModule)));
    QVERIFY(copyHelper(own));
    QVERIFY(writeBytes(own + "/tst_moduleprinter", readBytes("/proc/self/exe")));
    QCOMPARE(::chmod((own + "/tst_moduleprinter").constData(), 0755), 0);

    // The shell names the folder by a pattern, so that its bytes never pass through a text.
    QProcess copy;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), folder.filePath(QStringLiteral("none.sock")));
    copy.setProcessEnvironment(environment);
    copy.setWorkingDirectory(folder.path());
    copy.start(QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"),
                QStringLiteral("exec ./Bericht*/tst_moduleprinter --print-from-own-folder")});
    QVERIFY(copy.waitForFinished(60000));
    const QString said = QString::fromLocal8Bit(copy.readAllStandardOutput()).trimmed();
    // QTemporaryDir cannot name the folder to remove it.
    for (const QByteArray& file :
         {QByteArray("/drillmate_print.so"), QByteArray("/tst_moduleprinter"),
          realHelper.mid(realHelper.lastIndexOf('/'))})
        ::unlink((own + file).constData());
    ::rmdir(own.constData());
    QCOMPARE(copy.exitCode(), 0);
    QVERIFY2(
        said == QString::number(int(PrintResult::Status::NoPrintSystem)),
        qPrintable(said + QLatin1Char(' ') + QString::fromLocal8Bit(copy.readAllStandardError())));
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The copy of moduleFoundInAFolderNamedInAnyBytes: the program's own way of finding it.
    if (argc > 1 && std::strcmp(argv[1], "--print-from-own-folder") == 0) {
        ModulePrinter printer;
        const PrintResult result = printOnePage(printer);
        std::printf("%d\n", int(result.status));
        if (result.status != PrintResult::Status::NoPrintSystem)
            std::fprintf(stderr, "%s\n", qPrintable(result.detail));
        return 0;
    }
    tst_ModulePrinter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_moduleprinter.moc"
