// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "fakes.h"
#include "finishedrun.h"
#include "platform/moduleprinter.h"
#include "report/reportservice.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <vector>

// Lets the login lists be held in a QTest data column and read with QFETCH.
Q_DECLARE_METATYPE(std::vector<std::optional<PrintLogin>>)

namespace {

// Set by the test harness when it starts the print server; an empty value makes every test skip in
// init.
QString serverFolder()
{
    return qEnvironmentVariable("DRILLMATE_SCHOOL_PRINT_SERVER");
}

// The server's host:port comes from a file the harness writes; an empty string means the file
// could not be read.
QString server()
{
    QFile file(serverFolder() + QStringLiteral("/server"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// Runs a tool and returns its standard output, or an empty string if it does not finish within 30
// seconds; standard error is discarded.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The documents the school's printer has received, oldest first.
QStringList printedDocuments()
{
    // QDir::Time sorts newest first, and Reversed turns that into oldest first, so the last entry
    // is the newest document.
    QDir printed(serverFolder() + QStringLiteral("/printed"));
    QStringList files;
    for (const QFileInfo& file :
         printed.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
        files << file.filePath();
    return files;
}

// The newest job of `queue` at the print server, as its number.
int newestJob(const QString& queue)
{
    // -W all lists finished jobs as well as pending ones, so a job already printed is still found.
    const QString jobs = run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"),
                                                        QStringLiteral("-o"), queue});
    int newest = 0;
    // Job ids appear as "queue-number" followed by whitespace; the digits after the hyphen are the
    // job number. With no match, 0 is returned.
    static const QRegularExpression id(QStringLiteral("-(\\d+)\\s"));
    for (auto match = id.globalMatch(jobs); match.hasNext();)
        newest = std::max(newest, match.next().captured(1).toInt());
    return newest;
}

// Every fault shown here ends with this offer of a PDF, so the tests append it to the expected
// text.
const QString sayNoPdf = QStringLiteral("\nSave the report as a PDF instead?");

} // namespace

// The report printed through the real printing module to a school's print server of the
// test's own (report/school-print-server): IPP Everywhere printers behind a CUPS server that
// asks for a password, keeps a printer for another network and wants encryption for another,
// with a learner's own instance and options.
class tst_SchoolPrint : public QObject
{
    Q_OBJECT

private slots:
    // Skips when no server was set up, or when the harness left an "unavailable" file, using that
    // file's text as the reason.
    void init();
    // Puts HOME back and clears PRINTER. CUPS_SERVER is set anew in init for each test, so a row
    // that changes it does not affect the next.
    void cleanup();
    void pageArrivesWholeOnTheDefaultPrinter();
    void passwordIsAskedInAWindow_data();
    void passwordIsAskedInAWindow();
    void printerKeptForOthersIsRefused();
    void encryptedPrinterPrints();
    void learnersInstanceCarriesItsOptions();
    void faultsAreToldAsTheyAre_data();
    void faultsAreToldAsTheyAre();

private:
    // Prints a finished run on `destination` (empty: the default one) and waits for the answer.
    void printReport(const QString& destination = {});
    // The file the printer received for this test's print, waited for; empty when none came.
    QString receivedPage();

    // Optional so init can make a new, empty home for each test and cleanup can delete it.
    std::optional<QTemporaryDir> home;
    // Captured when the test object is built, before any init has changed HOME.
    QByteArray savedHome = qgetenv("HOME");
    FakeMessageBoxes messages;
    FakeSaveDialog saveDialog;
    FakePasswordDialog passwordDialog;
    // The count of received documents before this test's print; a higher count means this test's
    // page arrived.
    qsizetype printedBefore = 0;
};

void tst_SchoolPrint::init()
{
    if (serverFolder().isEmpty())
        QSKIP("no school print server was set up for this run (run it through CTest)");
    QFile unavailable(serverFolder() + QStringLiteral("/unavailable"));
    if (unavailable.open(QIODevice::ReadOnly))
        QSKIP(qPrintable(QString::fromUtf8(unavailable.readAll()).trimmed()));
    // CUPS clients in this process reach the test server through CUPS_SERVER.
    qputenv("CUPS_SERVER", server().toUtf8());
    // The learner's own lpoptions and client.conf live in a home of the test's own.
    home.emplace();
    QVERIFY(home->isValid());
    qputenv("HOME", QFile::encodeName(home->path()));
    // PRINTER and LPDEST would override the default destination, so they are removed; the default
    // comes from the server or the test's lpoptions.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // QTest reuses one object for every test, so the fakes are reset each time. Reply No turns
    // down the PDF offer after a fault.
    messages = FakeMessageBoxes{};
    messages.reply = Reply::No;
    saveDialog = FakeSaveDialog{};
    passwordDialog = FakePasswordDialog{};
    // The jobs of the test before are printed first, so that what this one prints is told apart.
    QTRY_VERIFY_WITH_TIMEOUT(run(QStringLiteral("lpstat"), {QStringLiteral("-o")}).isEmpty(),
                             30000);
    printedBefore = printedDocuments().size();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_SchoolPrint::cleanup()
{
    qputenv("HOME", savedHome);
    qunsetenv("PRINTER");
    home.reset();
}

void tst_SchoolPrint::printReport(const QString& destination)
{
    if (!destination.isEmpty())
        qputenv("PRINTER", destination.toUtf8());
    // Loads the real printing module from the path given at build time, so the print goes through
    // CUPS rather than a fake.
    ModulePrinter printer({QByteArrayLiteral(DRILLMATE_PRINT_MODULE)});
    FixedCalendar calendar;
    // The service works through the fakes for messages and dialogs and the fixed calendar, while
    // the printer is real.
    ReportService service(messages, printer, saveDialog, passwordDialog, calendar);
    const FinishedRun run;
    // No parent window is passed; the run's settings, state and time come from the FinishedRun
    // fixture.
    service.print(nullptr, run.settings, run.state, QString::fromLatin1(run.time),
                  "Subject: Addition");
    // The print runs in the background; this waits up to 60 seconds for it to end before the
    // checks read the fakes.
    QTRY_VERIFY_WITH_TIMEOUT(!service.printing(), 60000);
}

QString tst_SchoolPrint::receivedPage()
{
    // Returns empty if no new document arrives within 30 seconds.
    if (!QTest::qWaitFor([this] { return printedDocuments().size() > printedBefore; }, 30000))
        return {};
    const QString page = printedDocuments().constLast();
    // Whole once the printer has closed it: pdfinfo reads its end.
    if (!QTest::qWaitFor(
            [&page] {
                // pdfinfo finds the page count only in a complete file, so seeing "Pages:" means
                // the printer has finished writing it.
                return run(QStringLiteral("pdfinfo"), {page}).contains(QStringLiteral("Pages:"));
            },
            30000))
        return {};
    return page;
}

void tst_SchoolPrint::pageArrivesWholeOnTheDefaultPrinter()
{
    // No destination is given, so the server's default printer is used.
    printReport();
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
    const QString page = receivedPage();
    QVERIFY(!page.isEmpty());
    const QString info = run(QStringLiteral("pdfinfo"), {page});
    // The report must come out as exactly one page.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // The 23 lines, the blank ones as the blank lines between.
    const QStringList lines =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), page, QStringLiteral("-")})
            .split(QLatin1Char('\n'));
    // Only each line's start is compared, since the layout spacing varies; the date line is
    // checked up to its label.
    const QStringList expected{"Drillmate 1.0",
                               "Name: ANN",
                               "Date: ",
                               "Subject: Addition",
                               "Top Number Range: -5 to 5",
                               "Bottom Number Range: 1 to 10",
                               "Number of problems: 3",
                               "Number of problems correct: 2",
                               "Number of problems wrong: 1",
                               "Percent correct: 66.6666666666667%",
                               "Number of Attempts: 2",
                               "Time to complete excercise: 0hrs:1min:5sec"};
    QStringList content;
    // Blank lines are dropped and runs of spaces are collapsed before comparing.
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty())
            content << line.simplified();
    }
    QCOMPARE(content.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(content[i].startsWith(expected[i]),
                 qPrintable(QStringLiteral("line %1: %2").arg(2 * i + 1).arg(content[i])));
}

void tst_SchoolPrint::passwordIsAskedInAWindow_data()
{
    using Answers = std::vector<std::optional<PrintLogin>>;
    QTest::addColumn<Answers>("answers");
    // Empty when printed.
    QTest::addColumn<QString>("fault");
    const PrintLogin right{QStringLiteral("learner"), QStringLiteral("sesame")};
    const PrintLogin wrong{QStringLiteral("learner"), QStringLiteral("open")};
    const QString server = ::server();
    // Empty fault: the print must succeed with no message.
    QTest::addRow("right password") << Answers{right} << "";
    QTest::addRow("wrong, then right") << Answers{wrong, right} << "";
    // After three wrong passwords the server gives up and the fault names it.
    QTest::addRow("wrong three times") << Answers{wrong, wrong, wrong}
                                       << "The report could not be printed.\nThe print server " +
                                              server + " did not accept the password.";
    QTest::addRow("cancelled") << Answers{std::nullopt}
                               << "The report could not be printed.\nThe print server " + server +
                                      " asked for a password, and none was given.";
}

void tst_SchoolPrint::passwordIsAskedInAWindow()
{
    QFETCH(std::vector<std::optional<PrintLogin>>, answers);
    QFETCH(QString, fault);
    passwordDialog.answers = answers;
    // Staffroom is a queue that asks for a password.
    printReport(QStringLiteral("Staffroom"));

    QCOMPARE(passwordDialog.asked.size(), answers.size());
    for (std::size_t i = 0; i < passwordDialog.asked.size(); ++i) {
        QCOMPARE(passwordDialog.asked[i].server, ::server());
        // Every ask after the first must be marked as a repeat.
        QCOMPARE(passwordDialog.asked[i].again, i > 0);
    }
    if (fault.isEmpty()) {
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
        QVERIFY(!receivedPage().isEmpty());
    } else {
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.lastText(), fault + sayNoPdf);
        // On a fault, no new document may reach the printer.
        QCOMPARE(printedDocuments().size(), printedBefore);
    }
}

void tst_SchoolPrint::printerKeptForOthersIsRefused()
{
    // The learner signs in as the learner, and the printer is the teacher's.
    passwordDialog.answers = {PrintLogin{QStringLiteral("learner"), QStringLiteral("sesame")}};
    // Office is kept for another network; the password is accepted, but the print is still
    // refused.
    printReport(QStringLiteral("Office"));
    QCOMPARE(messages.shown.size(), 1);
    // Only the start is compared, since the rest is the print system's own wording.
    QVERIFY2(messages.lastText().startsWith(
                 QStringLiteral("The report could not be printed.\nThe printer Office is not "
                                "available to you. The print system says: ")),
             qPrintable(messages.lastText()));
    QVERIFY(messages.lastText().endsWith(sayNoPdf));
    // The password is asked once; the refusal is not treated as a wrong password.
    QCOMPARE(passwordDialog.asked.size(), std::size_t(1));
    QCOMPARE(printedDocuments().size(), printedBefore);
}

void tst_SchoolPrint::encryptedPrinterPrints()
{
    // Secure requires encryption; printing must succeed without any message.
    printReport(QStringLiteral("Secure"));
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
    QVERIFY(!receivedPage().isEmpty());
}

void tst_SchoolPrint::learnersInstanceCarriesItsOptions()
{
    QVERIFY(QDir(home->path()).mkpath(QStringLiteral(".cups")));
    QFile options(home->filePath(QStringLiteral(".cups/lpoptions")));
    QVERIFY(options.open(QIODevice::WriteOnly));
    // Makes an instance of Room12 with two copies and two-sided printing the default destination
    // in the learner's own lpoptions.
    options.write("Dest Room12/duplex copies=2 sides=two-sided-long-edge\n"
                  "Default Room12/duplex\n");
    options.close();
    printReport();
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
    QVERIFY(!receivedPage().isEmpty());

    // The job's attributes at the server show whether the instance's options went with the print.
    const int job = newestJob(QStringLiteral("Room12"));
    QVERIFY(job > 0);
    const QString attributes =
        run(QStringLiteral("ipptool"),
            {QStringLiteral("-tv"), QStringLiteral("ipp://%1/jobs/%2").arg(::server()).arg(job),
             QStringLiteral("get-job-attributes.test")});
    QVERIFY2(attributes.contains(QStringLiteral("copies (integer) = 2")), qPrintable(attributes));
    QVERIFY2(attributes.contains(QStringLiteral("sides (keyword) = two-sided-long-edge")),
             qPrintable(attributes));
}

void tst_SchoolPrint::faultsAreToldAsTheyAre_data()
{
    QTest::addColumn<QString>("cupsServer");
    QTest::addColumn<QString>("lpoptions");
    QTest::addColumn<QString>("fault");
    // Nothing listens on port 9 of the loopback.
    QTest::addRow("server cannot be reached")
        << "127.0.0.1:9"
        << ""
        << "The report could not be printed.\nThe print server 127.0.0.1:9 cannot be reached.";
    // An empty server here keeps the one init set; the lpoptions names a default that is not a
    // real destination.
    QTest::addRow("no default among several")
        << ""
        << "Default Library\n"
        << "The report could not be printed: no printer is set as the default one.";
}

void tst_SchoolPrint::faultsAreToldAsTheyAre()
{
    QFETCH(QString, cupsServer);
    QFETCH(QString, lpoptions);
    QFETCH(QString, fault);
    // Overrides the server init set; it is set again before the next row.
    if (!cupsServer.isEmpty())
        qputenv("CUPS_SERVER", cupsServer.toUtf8());
    if (!lpoptions.isEmpty()) {
        QVERIFY(QDir(home->path()).mkpath(QStringLiteral(".cups")));
        QFile options(home->filePath(QStringLiteral(".cups/lpoptions")));
        QVERIFY(options.open(QIODevice::WriteOnly));
        options.write(lpoptions.toUtf8());
    }
    printReport();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.lastText(), fault + sayNoPdf);
    // Reply No declines the PDF offer, so the save dialog never opens.
    QCOMPARE(saveDialog.openings, 0);
}

QTEST_MAIN(tst_SchoolPrint)
#include "tst_schoolprint.moc"
