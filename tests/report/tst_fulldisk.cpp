// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "fakes.h"
#include "platform/pagerenderer.h"
#include "report/reportservice.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The disc of this test's own (tests/support/with-small-disk), or none.
QString disk()
{
    // Empty when the variable is unset; init then skips every test.
    return qEnvironmentVariable("DRILLMATE_SMALL_DISK");
}

// The file that takes up the disc; cleanup removes it after each row.
const QString filler = QStringLiteral("filler");

// Fills the disc, then gives back `room` bytes: a disc with that much left.
bool leaveRoom(qint64 room)
{
    const QByteArray path = QFile::encodeName(QDir(disk()).filePath(filler));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Written in 64 KiB blocks until a write fails or writes nothing.
    const QByteArray block(64 * 1024, 'x');
    off_t size = 0;
    for (;;) {
        const ssize_t written = ::write(fd, block.constData(), std::size_t(block.size()));
        if (written <= 0)
            break;
        size += written;
    }
    // Filling counts only when the writes stopped for lack of space, not for some other error.
    const bool full = errno == ENOSPC;
    // Cutting `room` bytes off the end gives that much space back, e.g. 4096 off a full disc. When
    // `room` is more than was written, the file is emptied.
    const bool shrunk = ::ftruncate(fd, size > room ? size - room : 0) == 0;
    ::close(fd);
    return full && shrunk;
}

PrintPage reportPage()
{
    PrintPage page{15.0f, {}};
    // Twenty-three equal lines; the 4096-byte rows expect the PDF made from them not to fit in
    // that room.
    for (int line = 0; line < 23; ++line)
        page.lines.push_back({PrintItem{"Number of problems correct: 10"}});
    return page;
}

QByteArray goodReport()
{
    // Differs from any page writePdf makes here, so reading it back shows it was not touched.
    return QByteArrayLiteral("%PDF-1.4\n% the report saved the day before\n%%EOF\n");
}

} // namespace

// A report saved on a disc that is full, or fills up while it is written: the file is there
// whole or not at all, a report of that name from before stays as it was, and the learner is
// told why it was not saved.
class tst_FullDisk : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void savedWholeOrNotAtAll_data();
    void savedWholeOrNotAtAll();
    void learnerIsToldTheReportWasNotSaved();

private:
    QString target() const { return QDir(disk()).filePath(QStringLiteral("report.pdf")); }
};

void tst_FullDisk::init()
{
    // Without the variable every test is skipped: QSKIP in init skips the test function that
    // follows.
    if (disk().isEmpty())
        QSKIP("a disc of the test's own needs root and a mount namespace: run it through "
              "CTest as root");
    // Each row starts from an empty disc, whatever an earlier row left there.
    QDir(disk()).removeRecursively();
    QDir().mkpath(disk());
}

void tst_FullDisk::cleanup()
{
    // Guarded because cleanup also runs after init has skipped.
    if (!disk().isEmpty())
        QFile::remove(QDir(disk()).filePath(filler));
}

void tst_FullDisk::savedWholeOrNotAtAll_data()
{
    QTest::addColumn<qint64>("room");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("saved");
    QTest::addRow("room enough") << qint64(1024 * 1024) << false << true;
    QTest::addRow("room enough, replacing a report") << qint64(1024 * 1024) << true << true;
    QTest::addRow("full") << qint64(0) << false << false;
    QTest::addRow("full, a report there before") << qint64(0) << true << false;
    QTest::addRow("room for a part of the page") << qint64(4096) << false << false;
    QTest::addRow("room for a part, a report there before") << qint64(4096) << true << false;
}

void tst_FullDisk::savedWholeOrNotAtAll()
{
    QFETCH(qint64, room);
    QFETCH(bool, before);
    QFETCH(bool, saved);
    if (before) {
        QFile old(target());
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(goodReport()), goodReport().size());
    }
    // Filled after the old report is written, so that report already takes up its own room.
    QVERIFY(leaveRoom(room));

    const auto error = writePdf(target(), reportPage());
    QFile file(target());
    if (saved) {
        QVERIFY2(!error, qPrintable(error.value_or(QString())));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray page = file.readAll();
        QVERIFY(page.startsWith("%PDF-"));
        QVERIFY(page.trimmed().endsWith("%%EOF"));
    } else {
        QCOMPARE(error.value_or(QString()),
                 QStringLiteral("%1 could not be written: No space left on device.").arg(target()));
        if (before) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), goodReport());
        } else {
            QVERIFY(!file.exists());
        }
    }
    // No part of a file is left behind under another name.
    QStringList expected{filler};
    // The filler always; report.pdf only if it was saved or was there before.
    if (saved || before)
        expected << QStringLiteral("report.pdf");
    expected.sort();
    // Hidden and System would also list a dot-named or special leftover; both sides are sorted by
    // name.
    QCOMPARE(QDir(disk()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name),
             expected);
}

void tst_FullDisk::learnerIsToldTheReportWasNotSaved()
{
    FakeMessageBoxes messages;
    FakeReportPrinter printer;
    // The printer reports none and the save dialog answers the small disc's report path, so the
    // report is to be saved there.
    printer.result = {PrintResult::Status::NoPrinter, {}};
    FakeSaveDialog saveDialog;
    saveDialog.answer = target();
    FakePasswordDialog passwordDialog;
    FixedCalendar calendar;
    ReportService service(messages, printer, saveDialog, passwordDialog, calendar);
    ExerciseSettings settings;
    settings.Username = "ANN";
    settings.Numberofproblems = 1;
    DrillState state;
    state.Totaltried = 1;
    state.Totalright = 1;
    state.Attempts = 1;
    // The same 4096 bytes as "room for a part of the page", too little for the whole report.
    QVERIFY(leaveRoom(4096));

    service.print(nullptr, settings, state, QStringLiteral("0hrs:0min:9sec"), "Subject: Addition");
    // printing() turns false once the print is over; the wait allows up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!service.printing(), 30000);
    QCOMPARE(messages.lastText(),
             QStringLiteral("The report could not be saved.\n%1 could not be written: No space "
                            "left on device.")
                 .arg(target()));
    // Nothing left of the report that did not fit.
    QVERIFY(!QFile::exists(target()));
}

QTEST_MAIN(tst_FullDisk)
#include "tst_fulldisk.moc"
