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

private:
    // Starts the fake server behaving as told and points the print system at it.
    void startServer(const QString& socket, const QString& behaviour, const QString& received);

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
    QTest::addRow("goes away in the middle of the page")
        << "dying" << false
        << "The print system broke off the connection before it took the report.";
    QTest::addRow("temporary folder full") << "good" << true << "";
}

void tst_PrintServers::serverAnswersAsItDoes()
{
    QFETCH(QString, behaviour);
    QFETCH(bool, temporaryFolderFull);
    QFETCH(QString, fault);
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

    FakeMessageBoxes messages;
    FakeSaveDialog saveDialog;
    FakePasswordDialog passwordDialog;
    FixedCalendar calendar;
    ModulePrinter printer({QByteArrayLiteral(DRILLMATE_PRINT_MODULE)});
    ReportService service(messages, printer, saveDialog, passwordDialog, calendar);
    ExerciseSettings settings;
    settings.Username = "ANN";
    settings.Numberofproblems = 2;
    DrillState state;
    state.Totaltried = 2;
    state.Totalright = 1;
    state.Totalwrong = 1;
    state.Attempts = 1;
    service.print(nullptr, settings, state, QStringLiteral("0hrs:0min:9sec"), "Subject: Addition");

    // The call came back with the print under way, and the program's events go on meanwhile.
    QVERIFY(service.printing());
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    bool eventsGoOn = false;
    QTimer::singleShot(0, [&eventsGoOn] { eventsGoOn = true; });
    QTRY_VERIFY(eventsGoOn);
    if (!fault.isEmpty())
        QVERIFY(service.printing());

    QTRY_VERIFY_WITH_TIMEOUT(!service.printing(), 60000);
    QVERIFY(!QGuiApplication::overrideCursor());
    QFile page(received);
    if (fault.isEmpty()) {
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));
        QCOMPARE(saveDialog.openings, 0);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray pdf = page.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    } else {
        QCOMPARE(messages.shown.size(), 1);
        const QString told = QStringLiteral("The report could not be printed.\n") + fault +
                             QStringLiteral("\nSave the report as a PDF instead?");
        const qsizetype words = told.indexOf(QChar(0x2026));
        if (words < 0) {
            QCOMPARE(messages.lastText(), told);
        } else {
            // The print system's own words stand where the row has "…".
            QVERIFY2(messages.lastText().startsWith(told.left(words)),
                     qPrintable(messages.lastText()));
            QVERIFY2(messages.lastText().endsWith(told.mid(words + 1)),
                     qPrintable(messages.lastText()));
            QVERIFY(messages.lastText().size() > told.size());
        }
        QCOMPARE(saveDialog.openings, 1);
        QVERIFY(!page.exists());
    }
}

// libcups follows a server that sends every request back to itself without end, with no wait
// in which to stop it: the print is told to stop, says so within its bound, and its thread ends
// once the server goes; the program meanwhile ends by itself (see main.cpp).
void tst_PrintServers::endlessRedirectsLeaveTheProgramFreeToEnd()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString socket = folder.filePath(QStringLiteral("ipp.sock"));
    startServer(socket, QStringLiteral("redirect"), folder.filePath(QStringLiteral("received")));
    if (QTest::currentTestFailed())
        return;

    FakeMessageBoxes messages;
    FakeSaveDialog saveDialog;
    FakePasswordDialog passwordDialog;
    FixedCalendar calendar;
    ModulePrinter printer({QByteArrayLiteral(DRILLMATE_PRINT_MODULE)});
    ReportService service(messages, printer, saveDialog, passwordDialog, calendar);
    const FinishedRun run;
    service.print(nullptr, run.settings, run.state, QString::fromLatin1(run.time),
                  "Subject: Addition");
    QTest::qWait(1000);
    QVERIFY(service.printing());
    QElapsedTimer asked;
    asked.start();
    QVERIFY(!service.stopPrinting(std::chrono::milliseconds(500)));
    QVERIFY(asked.elapsed() < 2000);

    server.kill();
    server.waitForFinished();
    QVERIFY(service.stopPrinting(std::chrono::seconds(30)));
}

QTEST_MAIN(tst_PrintServers)
#include "tst_printservers.moc"
