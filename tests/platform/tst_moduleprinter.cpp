// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "fakes.h"
#include "platform/moduleprinter.h"

#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(PrintResult::Status)

// The printing module, loaded when the learner first prints, and what a missing one says.
class tst_ModulePrinter : public QObject
{
    Q_OBJECT

private slots:
    void missingOrBrokenModuleIsAFault_data();
    void missingOrBrokenModuleIsAFault();
    void realModuleReachesThePrintSystem();
};

void tst_ModulePrinter::missingOrBrokenModuleIsAFault_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("reason");
    QTest::addRow("no module anywhere") << ""
                                        << "No printing module was found.";
    QTest::addRow("a file that is no library") << "not a library"
                                               << "drillmate_print.so";
}

void tst_ModulePrinter::missingOrBrokenModuleIsAFault()
{
    QFETCH(QString, content);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("drillmate_print.so"));
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
    }
    ModulePrinter printer({path});
    printer.setFontSize(15);
    printer.printLine({PrintItem{PrintItem::Kind::Text, "Drillmate 1.0"}});
    const PrintResult result = printer.endDocument();
    QCOMPARE(result.status, PrintResult::Status::PrintingUnavailable);
    QVERIFY2(result.detail.contains(reason), qPrintable(result.detail));
}

void tst_ModulePrinter::realModuleReachesThePrintSystem()
{
    // Nobody listens at this address: the module loads, asks the print system and hears
    // that it is not running.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    qputenv("CUPS_SERVER", QFile::encodeName(folder.filePath(QStringLiteral("none.sock"))));
    ModulePrinter printer({QStringLiteral("/nonexistent/drillmate_print.so"),
                           QStringLiteral(DRILLMATE_PRINT_MODULE)});
    printer.setFontSize(15);
    printer.printLine({PrintItem{PrintItem::Kind::Text, "Drillmate 1.0"}});
    QCOMPARE(printer.endDocument().status, PrintResult::Status::NoPrintSystem);
}

QTEST_MAIN(tst_ModulePrinter)
#include "tst_moduleprinter.moc"
