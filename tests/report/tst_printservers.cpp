// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "fakes.h"
#include "finishedrun.h"
#include "platform/moduleprinter.h"
#include "report/reportservice.h"

#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The disc of this test's own (tests/support/with-small-disk), or none.
QString disk()
{
    return qEnvironmentVariable("DRILLMATE_SMALL_DISK");
}

// The memory this process holds, in kilobytes.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

bool fillDisk()
{
    const QByteArray path = QFile::encodeName(QDir(disk()).filePath(QStringLiteral("filler")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(64 * 1024, 'x');
    while (::write(fd, block.constData(), std::size_t(block.size())) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

// The report service over the real printing module, each of its boxes a fake.
struct ModuleReport
{
    FakeMessageBoxes messages;
    FakeSaveDialog saveDialog;
    FakePasswordDialog passwordDialog;
    FixedCalendar calendar;
    ModulePrinter printer{QList<QByteArray>{QByteArrayLiteral(DRILLMATE_PRINT_MODULE)}};
    ReportService service{messages, printer, saveDialog, passwordDialog, calendar};

    // Asks for a finished run's print, which goes on after the call has returned.
    void printFinishedRun()
    {
        const FinishedRun run;
        service.print(nullptr, run.settings, run.state, QString::fromLatin1(run.time),
                      "Subject: Addition");
    }
};

} // namespace

// The report printed through the real printing module to print servers of the test's own
// (report/fake-print-server): the windows go on while the print system takes its time, a
// server that does not answer is given up, and each fault is told as what happened, with the
// PDF offered.
class tst_PrintServers : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void serverAnswersAsItDoes_data();
    void serverAnswersAsItDoes();
    void endlessRedirectsLeaveTheProgramFreeToEnd();
    void hugeAnswerLeavesMemoryAsItWas();
    void stopCancelsABegunJob();

private:
    // Starts the fake server behaving as told and points the print system at it.
    void startServer(const QString& socket, const QString& behaviour, const QString& received);
    // Prints a finished run through `report` and waits until its answer has been told.
    static void printAndWait(ModuleReport& report);

    QProcess server;
    QByteArray savedCupsServer = qgetenv("CUPS_SERVER");
    QByteArray savedTemporary = qgetenv("TMPDIR");
};

void tst_PrintServers::startServer(const QString& socket, const QString& behaviour,
                                   const QString& received)
{
    server.start(QStringLiteral(DRILLMATE_FAKE_PRINT_SERVER),
                 {socket, behaviour, received, QStringLiteral("120")});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 20000);
    qputenv("CUPS_SERVER", QFile::encodeName(socket));
}

void tst_PrintServers::cleanup()
{
    if (server.state() != QProcess::NotRunning) {
        server.kill();
        server.waitForFinished();
    }
    qputenv("CUPS_SERVER", savedCupsServer);
    if (savedTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTemporary);
    if (!disk().isEmpty())
        QFile::remove(QDir(disk()).filePath(QStringLiteral("filler")));
}

void tst_PrintServers::serverAnswersAsItDoes_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<bool>("temporaryFolderFull");
    // Empty when the page is printed.
    QTest::addColumn<QString>("fault");
    const QString noAnswer = QStringLiteral("The print system did not answer within 10 seconds.");
    QTest::addRow("answers at once") << "good" << false << "";
    QTest::addRow("answers each request after a second") << "slow" << false << "";
    QTest::addRow("never answers") << "silent" << false << noAnswer;
    QTest::addRow("never answers Create-Job") << "stall-create" << false << noAnswer;
    // A byte each half second keeps every single wait short; the request is still given up.
    QTest::addRow("trickles its answers") << "trickle" << false << noAnswer;
    // Each request in time, the print as a whole not.
    QTest::addRow("answers each request after 8 seconds")
        << "slow:8" << false
        << QStringLiteral("The print system did not answer within 30 seconds.");
    // The server's refusal in its own words, never "no printer"; libcups words the status in
    // the learner's language, so only that some words follow is pinned (the "…").
    QTest::addRow("refuses every request as too large")
        << "too-large" << false
        << QStringLiteral("The print server localhost did not say which printer to use. "
                          "The print system says: \u2026");
    // libcups follows a redirect without waiting, so no wait of its ends it: the print helper
    // sees it busy without end (or the print's deadline comes), and says what the server did.
    QTest::addRow("redirects every request to itself")
        << "redirect" << false
        << QStringLiteral("The print server localhost kept answering, but never took the report.");
    QTest::addRow("answers with 400 MB")
        << "huge" << false
        << QStringLiteral("The print server localhost sent an answer too large to read.");
    // Sent at once, but libcups holds the list in more memory than the print helper has: told
    // as what it is, never as a silence, though digesting it keeps the helper busy for seconds.
    QTest::addRow("lists 20 MB of printers at once")
        << "many-printers" << false
        << QStringLiteral("The print server localhost sent an answer too large to read.");
    // A name that no real print server would give still names the default printer.
    QTest::addRow("names its default printer with 3,000 characters") << "long-name" << false << "";
    QTest::addRow("names its default printer with markup") << "markup-name" << false << "";
    QTest::addRow("goes away in the middle of the page")
        << "dying" << false
        << "The print system broke off the connection before it took the report.";
    QTest::addRow("temporary folder full") << "good" << true << "";
}

// AddressSanitizer's runtime maps its own memory as it goes and ends the process when a mapping
// is refused, so under it the print helper's memory bound ends the helper instead of failing the
// answer's allocation. The bound is tested in the build without sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool underAddressSanitizer = true;
#else
constexpr bool underAddressSanitizer = false;
#endif

void tst_PrintServers::serverAnswersAsItDoes()
{
    QFETCH(QString, behaviour);
    QFETCH(bool, temporaryFolderFull);
    QFETCH(QString, fault);
    const bool meetsTheMemoryBound =
        behaviour == QLatin1String("huge") || behaviour == QLatin1String("many-printers");
    if (meetsTheMemoryBound && underAddressSanitizer)
        QSKIP("the memory bound ends AddressSanitizer's runtime itself");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString socket = folder.filePath(QStringLiteral("ipp.sock"));
    const QString received = folder.filePath(QStringLiteral("received.pdf"));
    if (temporaryFolderFull) {
        if (disk().isEmpty())
            QSKIP("a full disc of the test's own needs root and a mount namespace: run it "
                  "through CTest as root");
        QVERIFY(fillDisk());
        qputenv("TMPDIR", QFile::encodeName(disk()));
    }
    startServer(socket, behaviour, received);
    if (QTest::currentTestFailed())
        return;

    ModuleReport report;
    ExerciseSettings settings;
    settings.Username = "ANN";
    settings.Numberofproblems = 2;
    DrillState state;
    state.Totaltried = 2;
    state.Totalright = 1;
    state.Totalwrong = 1;
    state.Attempts = 1;
    report.service.print(nullptr, settings, state, QStringLiteral("0hrs:0min:9sec"),
                         "Subject: Addition");

    // The call came back with the print under way, and the program's events go on meanwhile.
    QVERIFY(report.service.printing());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    bool eventsGoOn = false;
    QTimer::singleShot(0, [&eventsGoOn] { eventsGoOn = true; });
    QTRY_VERIFY(eventsGoOn);
    if (!fault.isEmpty())
        QVERIFY(report.service.printing());

    QTRY_VERIFY_WITH_TIMEOUT(!report.service.printing(), 60000);
    QVERIFY(!QGuiApplication::overrideCursor());
    QFile page(received);
    if (fault.isEmpty()) {
        QVERIFY2(report.messages.shown.isEmpty(), qPrintable(report.messages.lastText()));
        QCOMPARE(report.saveDialog.openings, 0);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray pdf = page.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    } else {
        QCOMPARE(report.messages.shown.size(), 1);
        const QString told = QStringLiteral("The report could not be printed.\n") + fault +
                             QStringLiteral("\nSave the report as a PDF instead?");
        const qsizetype words = told.indexOf(QChar(0x2026));
        if (words < 0) {
            QCOMPARE(report.messages.lastText(), told);
        } else {
            // The print system's own words stand where the row has "…".
            QVERIFY2(report.messages.lastText().startsWith(told.left(words)),
                     qPrintable(report.messages.lastText()));
            QVERIFY2(report.messages.lastText().endsWith(told.mid(words + 1)),
                     qPrintable(report.messages.lastText()));
            QVERIFY(report.messages.lastText().size() > told.size());
        }
        QCOMPARE(report.saveDialog.openings, 1);
        QVERIFY(!page.exists());
    }
}

void tst_PrintServers::printAndWait(ModuleReport& report)
{
    report.printFinishedRun();
    QTRY_VERIFY_WITH_TIMEOUT(!report.service.printing(), 60000);
}

// A server that sends every request back to itself keeps libcups busy without a wait in which
// to stop it: the print helper that runs it is ended, so the print stops at once when told to.
void tst_PrintServers::endlessRedirectsLeaveTheProgramFreeToEnd()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString socket = folder.filePath(QStringLiteral("ipp.sock"));
    startServer(socket, QStringLiteral("redirect"), folder.filePath(QStringLiteral("received")));
    if (QTest::currentTestFailed())
        return;

    ModuleReport report;
    report.printFinishedRun();
    QTest::qWait(1000);
    QVERIFY(report.service.printing());
    QElapsedTimer asked;
    asked.start();
    QVERIFY(report.service.stopPrinting(std::chrono::milliseconds(500)));
    QVERIFY(asked.elapsed() < 1000);
}

// The print helper reads the server's answers in memory of its own, bounded: a 400 MB answer
// is refused there, and this process's memory after the print is where it was before it. The
// level is taken after a first print, which loads the module and the fonts for good.
void tst_PrintServers::hugeAnswerLeavesMemoryAsItWas()
{
    if (underAddressSanitizer)
        QSKIP("the memory bound ends AddressSanitizer's runtime itself");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString socket = folder.filePath(QStringLiteral("ipp.sock"));
    ModuleReport report;

    startServer(socket, QStringLiteral("good"), folder.filePath(QStringLiteral("first.pdf")));
    if (QTest::currentTestFailed())
        return;
    printAndWait(report);
    QVERIFY2(report.messages.shown.isEmpty(), qPrintable(report.messages.lastText()));
    server.kill();
    server.waitForFinished();
    QVERIFY(QFile::remove(socket));
    const long before = residentKilobytes();
    QVERIFY(before > 0);

    startServer(socket, QStringLiteral("huge"), folder.filePath(QStringLiteral("second.pdf")));
    if (QTest::currentTestFailed())
        return;
    printAndWait(report);
    QCOMPARE(report.messages.shown.size(), 1);
    QVERIFY2(report.messages.lastText().contains(
                 QStringLiteral("The print server localhost sent an answer too large to read.")),
             qPrintable(report.messages.lastText()));
    const long after = residentKilobytes();
    qInfo("%ld kB before the print, %ld kB after it", before, after);
    // The answer is 400 MB; what a second print itself may leave is far below a tenth of it.
    QVERIFY2(after - before < 16 * 1024,
             qPrintable(QStringLiteral("%1 kB before, %2 kB after").arg(before).arg(after)));
}

// The program ends while the server trickles the answer to a job's page: the job is cancelled
// on the server, the print stops within the program's second, and no file is left behind.
void tst_PrintServers::stopCancelsABegunJob()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    const QString socket = folder.filePath(QStringLiteral("ipp.sock"));
    const QString received = folder.filePath(QStringLiteral("received.pdf"));
    startServer(socket, QStringLiteral("trickle-page"), received);
    if (QTest::currentTestFailed())
        return;

    ModuleReport report;
    report.printFinishedRun();
    // The page has reached the server, whose answer now comes a byte at a time.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(received), 20000);
    QTest::qWait(500);
    QVERIFY(report.service.printing());
    QElapsedTimer asked;
    asked.start();
    QVERIFY(report.service.stopPrinting(std::chrono::milliseconds(900)));
    QVERIFY(asked.elapsed() < 1000);
    // The id the server gave the job.
    const auto cancelledJob = [&received] {
        QFile cancelled(received + QStringLiteral(".cancelled"));
        return cancelled.open(QIODevice::ReadOnly) ? cancelled.readAll().trimmed() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(cancelledJob(), QByteArray("7"), 5000);
    QCOMPARE(QDir(temporary.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

QTEST_MAIN(tst_PrintServers)
#include "tst_printservers.moc"
