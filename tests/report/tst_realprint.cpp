#include "fakes.h"
#include "report/reportservice.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

constexpr const char* queue = "DrillmatePDF";

QString serverFolder()
{
    return qEnvironmentVariable("DRILLMATE_PRINT_SERVER");
}

// The test server's printer copies every job unchanged into this one file.
QString printedPage()
{
    return serverFolder() + QStringLiteral("/printed/page.pdf");
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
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
    const QString dir = serverFolder();
    if (dir.isEmpty())
        QSKIP("no private print server was set up for this run (run it through CTest)");
    QFile unavailable(dir + QStringLiteral("/unavailable"));
    if (unavailable.open(QIODevice::ReadOnly))
        QSKIP(qPrintable(QString::fromUtf8(unavailable.readAll()).trimmed()));
    messages.shown.clear();
    // The page's decimals follow the locale; this test reads them in US English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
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
    QFile::remove(printedPage());
    printReport();
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.lastText()));

    // The file appears when the job starts and is whole once the job has completed.
    QTRY_VERIFY_WITH_TIMEOUT(
        run(QStringLiteral("pdfinfo"), {printedPage()}).contains(QStringLiteral("Pages:")), 30000);
    const QString info = run(QStringLiteral("pdfinfo"), {printedPage()});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString text = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-layout"), printedPage(), QStringLiteral("-")});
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
