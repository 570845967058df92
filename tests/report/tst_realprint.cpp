#include "fakes.h"
#include "report/reportservice.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr const char* queue = "DrillmatePDF";

// cups-pdf writes each job into the PDF folder of the home of the user who printed it.
QDir outputFolder()
{
    const passwd* user = getpwuid(getuid());
    return QDir(QString::fromLocal8Bit(user ? user->pw_dir : "/root") + QStringLiteral("/PDF"));
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The newest page cups-pdf wrote since `since`; a new server numbers its jobs from 1 again,
// so a page may take the name of an older one.
QString pageWrittenSince(const QDateTime& since)
{
    const QFileInfoList pages =
        outputFolder().entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
    if (pages.isEmpty() || pages.first().lastModified() < since)
        return {};
    return pages.first().filePath();
}

} // namespace

class tst_RealPrint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void finishedExerciseComesOutAsOnePage();
    void stoppedQueueIsReported();

private:
    void printReport();

    FakeMessageBoxes messages;
};

void tst_RealPrint::init()
{
    const QString dir = qEnvironmentVariable("DRILLMATE_PRINT_SERVER");
    if (dir.isEmpty())
        QSKIP("no private print server was set up for this run (run it through CTest)");
    QFile unavailable(dir + QStringLiteral("/unavailable"));
    if (unavailable.open(QIODevice::ReadOnly))
        QSKIP(qPrintable(QString::fromUtf8(unavailable.readAll()).trimmed()));
    messages.shown.clear();
}

void tst_RealPrint::printReport()
{
    SystemPrinter printer;
    FakeSaveDialog saveDialog;
    FixedCalendar calendar;
    ReportService service(messages, printer, saveDialog, calendar);
    ExerciseSettings settings;
    settings.Username = "ANN";
    settings.Numberofproblems = 3;
    settings.Firstlower = -5;
    settings.Firstupper = 5;
    settings.Secondlower = 1;
    settings.Secondupper = 10;
    DrillState state;
    state.Totaltried = 3;
    state.Totalright = 2;
    state.Totalwrong = 1;
    state.Attempts = 2;
    service.print(nullptr, settings, state, QStringLiteral("0hrs:1min:5sec"), "Subject: Addition");
    QCOMPARE(saveDialog.openings, 0);
}

void tst_RealPrint::finishedExerciseComesOutAsOnePage()
{
    // File times are kept to the second or coarser.
    const QDateTime start = QDateTime::currentDateTime().addSecs(-2);
    printReport();
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));

    QString page;
    // cups-pdf may still be writing the file when it appears.
    QTRY_VERIFY_WITH_TIMEOUT(
        !(page = pageWrittenSince(start)).isEmpty() &&
            run(QStringLiteral("pdfinfo"), {page}).contains(QStringLiteral("Pages:")),
        30000);

    const QString info = run(QStringLiteral("pdfinfo"), {page});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    // cups-pdf's rendering of the page keeps no text to read back; the page the program
    // handed to the print system, which the server keeps in its spool, has it.
    const QDir spool(qEnvironmentVariable("DRILLMATE_PRINT_SERVER") + QStringLiteral("/spool"));
    const QStringList jobs = spool.entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Time);
    QVERIFY(!jobs.isEmpty());
    const QString handedOver = spool.filePath(jobs.first());
    QVERIFY(run(QStringLiteral("pdfinfo"), {handedOver})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    const QString text = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), handedOver, QStringLiteral("-")});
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
    qsizetype from = 0;
    for (const QString& line : expected) {
        const qsizetype at = simplified.indexOf(line, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(line, text)));
        from = at + line.size();
    }
    QFile::remove(page);
}

void tst_RealPrint::stoppedQueueIsReported()
{
    QCOMPARE(QProcess::execute(QStringLiteral("cupsdisable"), {QLatin1String(queue)}), 0);
    printReport();
    QProcess::execute(QStringLiteral("cupsenable"), {QLatin1String(queue)});
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(messages.lastText().startsWith(QStringLiteral("The report could not be printed.\n"
                                                           "The printer DrillmatePDF is stopped.")),
             qPrintable(messages.lastText()));
}

QTEST_MAIN(tst_RealPrint)
#include "tst_realprint.moc"
