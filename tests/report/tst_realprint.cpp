// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "fakes.h"
#include "finishedrun.h"
#include "platform/moduleprinter.h"
#include "report/reportservice.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <cups/cups.h>

namespace {

constexpr const char* queue = "DrillmatePDF";

// Reads the private print server's folder from DRILLMATE_PRINT_SERVER; an unset variable gives an
// empty string, which init turns into a skip of every test.
QString serverFolder()
{
    return qEnvironmentVariable("DRILLMATE_PRINT_SERVER");
}

// The test server's printer copies every job unchanged into this one file.
QString printedPage()
{
    return serverFolder() + QStringLiteral("/printed/page.pdf");
}

// Gives back what the program wrote to standard output, as UTF-8; standard error is not read. If
// the program has not finished within 30 seconds, or never started, the answer is empty, so a
// caller looking for a word in it sees the word missing instead of blocking.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Prints the report through the real printing module to a print server set up for the run, then
// checks the page that comes out and the message shown for a stopped, rejecting, missing or
// unreachable printer. The fake message boxes and save dialog are fields, so they outlive each
// printReport call and are read afterwards.
class tst_RealPrint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void finishedExerciseComesOutAsOnePage();
    void faultsAreTold_data();
    void faultsAreTold();
    void noPrintSystemIsTold();

private:
    // Builds a report service, prints a finished run, and waits until the print has ended; the
    // outcome is read from messages and saveDialog.
    void printReport();

    FakeMessageBoxes messages;
    FakeSaveDialog saveDialog;
};

namespace {

// Runs one lpadmin-style command against the test server; false when it failed.
bool command(const QString& line)
{
    // splitCommand keeps a quoted reason such as "Out of paper" together as one argument.
    QStringList words = QProcess::splitCommand(line);
    const QString program = words.takeFirst();
    // execute gives the program's exit code, or a negative value when it could not start or
    // crashed, so only a clean exit with 0 counts as success.
    return QProcess::execute(program, words) == 0;
}

} // namespace

void tst_RealPrint::init()
{
    const QString dir = serverFolder();
    if (dir.isEmpty())
        QSKIP("no private print server was set up for this run (run it through CTest)");
    // The server's setup leaves this file when it could not run; its text becomes the reason for
    // the skip.
    QFile unavailable(dir + QStringLiteral("/unavailable"));
    if (unavailable.open(QIODevice::ReadOnly))
        QSKIP(qPrintable(QString::fromUtf8(unavailable.readAll()).trimmed()));
    // The fakes are shared by every test and every data row, so they are reset here; otherwise a
    // row's count of one message or one save dialog opening would include those left by earlier
    // rows.
    messages.shown.clear();
    saveDialog = FakeSaveDialog{};
    // The page's decimals follow the locale; this test reads them in US English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_RealPrint::printReport()
{
    // Everything except the fakes is built anew for each call, so no state from one print carries
    // over to the next.
    ModulePrinter printer({QByteArrayLiteral(DRILLMATE_PRINT_MODULE)});
    FakePasswordDialog passwordDialog;
    FixedCalendar calendar;
    ReportService service(messages, printer, saveDialog, passwordDialog, calendar);
    const FinishedRun run;
    service.print(nullptr, run.settings, run.state, QString::fromLatin1(run.time),
                  "Subject: Addition");
    // The QTRY wait runs the event loop, which the print needs in order to end, since print
    // returns while the print is still under way.
    QTRY_VERIFY_WITH_TIMEOUT(!service.printing(), 60000);
}

void tst_RealPrint::finishedExerciseComesOutAsOnePage()
{
    // Removing the old page keeps the pdfinfo poll below from passing on a page left by an earlier
    // test.
    QFile::remove(printedPage());
    printReport();
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
    QCOMPARE(saveDialog.openings, 0);

    // The file appears when the job starts and is whole once the job has completed.
    QTRY_VERIFY_WITH_TIMEOUT(
        run(QStringLiteral("pdfinfo"), {printedPage()}).contains(QStringLiteral("Pages:")), 30000);
    // Read again once the page is whole, because the poll's own output is not kept.
    const QString info = run(QStringLiteral("pdfinfo"), {printedPage()});
    // The newline after the count makes "Pages: 12" fail where "Pages: 1" passes.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString text = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), printedPage(), QStringLiteral("-")});
    // Two of three right gives 66.666…, printed to 15 significant digits as 66.6666666666667.
    const QStringList expected{"Drillmate 1.0",
                               "Name: ANN",
                               "Subject: Addition",
                               "Top Number Range: -5 to 5",
                               "Bottom Number Range: 1 to 10",
                               "Number of problems: 3",
                               "Number of problems correct: 2",
                               "Number of problems wrong: 1",
                               "Percent correct: 66.6666666666667%",
                               "Number of Attempts: 2",
                               "Time to complete excercise: 0hrs:1min:5sec"};
    // Blanks in print are wide or narrow as the font has them; compare words in order.
    const QString simplified = text.simplified();
    // Each search starts after the previous match, so the lines must appear in this order. For
    // example, after "Number of problems: 3" is found at position p, the next search starts at p +
    // 21.
    qsizetype from = 0;
    for (const QString& line : expected) {
        const qsizetype at = simplified.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(line, text)));
        from = at + line.size();
    }
}

void tst_RealPrint::faultsAreTold_data()
{
    // The device under which the printers are re-created; it writes to the same file that
    // printedPage reads.
    const QString device = QStringLiteral("drillmate-file:%1/printed/page.pdf").arg(serverFolder());
    // The "before" commands change the server before the print. The "after" commands bring back
    // DrillmatePDF as the default printer, so later rows and tests start from the same server.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("message");
    QTest::addRow("stopped, with the reason")
        << QStringList{"cupsdisable -r \"Out of paper\" DrillmatePDF"}
        << QStringList{"cupsenable DrillmatePDF"}
        << "The report could not be printed.\nThe printer DrillmatePDF is stopped. The print "
           "system says: Out of paper\nSave the report as a PDF instead?";
    QTest::addRow("not accepting jobs, with the reason")
        << QStringList{"cupsreject -r \"Closed for the day\" DrillmatePDF"}
        << QStringList{"cupsaccept DrillmatePDF"}
        << "The report could not be printed.\nThe printer DrillmatePDF is not accepting jobs. "
           "The print system says: Closed for the day\nSave the report as a PDF instead?";
    // Re-creating the printer and setting it as default are separate commands; both are needed to
    // restore the starting state.
    QTest::addRow("no printer at all")
        << QStringList{"lpadmin -x DrillmatePDF"}
        << QStringList{"lpadmin -p DrillmatePDF -E -v " + device, "lpadmin -d DrillmatePDF"}
        << "The report could not be printed: there is no printer.\n"
           "Save the report as a PDF instead?";
    // A printer is left, but the default one is gone.
    QTest::addRow("printers but no default one")
        << QStringList{"lpadmin -p Spare -E -v " + device, "lpadmin -x DrillmatePDF"}
        << QStringList{"lpadmin -p DrillmatePDF -E -v " + device, "lpadmin -d DrillmatePDF",
                       "lpadmin -x Spare"}
        << "The report could not be printed: no printer is set as the default one.\n"
           "Save the report as a PDF instead?";
}

void tst_RealPrint::faultsAreTold()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, message);
    // A command that fails ends the row before anything is printed.
    for (const QString& line : before)
        QVERIFY2(command(line), qPrintable(line));
    printReport();
    // Runs after the print has ended, because printReport waits for it.
    for (const QString& line : after)
        QVERIFY2(command(line), qPrintable(line));
    // Exactly one message, compared in full.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.lastText(), message);
    // The PDF was offered.
    QCOMPARE(saveDialog.openings, 1);
}

void tst_RealPrint::noPrintSystemIsTold()
{
    // The print system is reached from the printer's own thread, which reads the address anew.
    const QByteArray server = qgetenv("CUPS_SERVER");
    // The socket named here has nothing listening on it.
    qputenv("CUPS_SERVER",
            QFile::encodeName(serverFolder() + QStringLiteral("/nobody-listens.sock")));
    printReport();
    // Restored before the checks, so that a failed comparison, which returns at once, does not
    // leave later tests pointing at the dead socket.
    qputenv("CUPS_SERVER", server);
    QCOMPARE(messages.lastText(),
             QStringLiteral("The report could not be printed: the print system is not running.\n"
                            "Save the report as a PDF instead?"));
    QCOMPARE(saveDialog.openings, 1);
}

// QTEST_MAIN gives the test an application object and event loop, which the QTRY waits depend on.
QTEST_MAIN(tst_RealPrint)
#include "tst_realprint.moc"
