#include "programfixture.h"
#include "report/reportservice.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(PrintResult::Status)

// The report as the learner reaches it: a run through the program's windows, then Print.
class tst_ReportService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void unfinishedRunIsRefused();
    void dateAndPercentFollowTheLocale_data();
    void dateAndPercentFollowTheLocale();
    void playAgainMakesTheRunUnfinished();
    void finishedRunPrintsTheSamePageTwice();
    void subtractionWindowNamesItsReport();
    void printFaultsAreSaid_data();
    void printFaultsAreSaid();
    void noPrinterSavesAPdf();
    void proposedNameKeepsToTheFolder_data();
    void proposedNameKeepsToTheFolder();

private:
    void open(Operation operation, int problems);
    void answer(int value);
    void answerRight() { answer(0); }
    void pressPrint() { QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier); }
    QStringList printedTexts(std::size_t document) const;

    std::unique_ptr<ProgramFixture> app;
    DrillWindow* window = nullptr;
};

void tst_ReportService::init()
{
    // The report's date and decimals follow the learner's locale; these tests mean US English
    // unless they say otherwise, whatever locale the suite runs in.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    app = std::make_unique<ProgramFixture>();
}

void tst_ReportService::cleanup()
{
    warnSeedIfFailed();
    window = nullptr;
    app.reset();
}

void tst_ReportService::open(Operation operation, int problems)
{
    TypedExercise typed;
    typed.operation = operation;
    typed.problems = QString::number(problems);
    window = app->openDrill(typed);
}

void tst_ReportService::answer(int offset)
{
    auto* box = control<QLineEdit>(window, "txtanswer");
    QTest::keyClicks(box, QString::number(app->setup()->settings().Answer + offset));
    QTest::keyClick(box, Qt::Key_Return);
}

QStringList tst_ReportService::printedTexts(std::size_t document) const
{
    QStringList texts;
    for (const PrintLine& line : app->fakes.printer.documents.at(document).lines) {
        QString text;
        for (const PrintItem& item : line)
            text += QString::fromStdString(item.text);
        texts << text;
    }
    return texts;
}

void tst_ReportService::unfinishedRunIsRefused()
{
    open(Operation::Addition, 2);
    answerRight();
    pressPrint();
    QCOMPARE(app->fakes.messages.shown.size(), 1);
    QCOMPARE(app->fakes.messages.lastText(),
             QStringLiteral(" You have not completed the exercise. Please complete the exercise "
                            "before printing."));
    QVERIFY(app->fakes.printer.documents.empty());
    QCOMPARE(window->state().Totaltried, 1);
}

void tst_ReportService::playAgainMakesTheRunUnfinished()
{
    open(Operation::Addition, 1);
    answerRight();
    QTest::mouseClick(control<QPushButton>(window, "cmdagain"), Qt::LeftButton);
    pressPrint();
    QVERIFY(app->fakes.printer.documents.empty());
    QCOMPARE(app->fakes.messages.shown.size(), 1);
}

void tst_ReportService::finishedRunPrintsTheSamePageTwice()
{
    open(Operation::Multiplication, 2);
    answerRight();
    answerRight();
    window->tick(); // a finished run's clock no longer changes the label
    pressPrint();
    control<QAction>(window, "mnuReport")->trigger();

    QVERIFY(app->fakes.messages.shown.isEmpty());
    QCOMPARE(app->fakes.printer.documents.size(), std::size_t(2));
    QCOMPARE(app->fakes.printer.documents[0].points, 15.0f);
    const QStringList page = printedTexts(0);
    QCOMPARE(page.size(), 23);
    QCOMPARE(page[0], QStringLiteral("Drillmate 1.0"));
    QCOMPARE(page[2], QStringLiteral("Name: ANN"));
    QCOMPARE(page[4], QStringLiteral("Date: 12/16/26"));
    QCOMPARE(page[6], QStringLiteral("Subject: Multiplication"));
    QCOMPARE(page[14], QStringLiteral("Number of problems correct:  2 "));
    QCOMPARE(page[18], QStringLiteral("Percent correct: 100%"));
    QCOMPARE(page[22], QStringLiteral("Time to complete excercise: 0:0:0"));
    QCOMPARE(printedTexts(1), page);
}

void tst_ReportService::dateAndPercentFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("percent");
    QTest::addRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                << "Date: 12/16/26"
                                << "Percent correct: 66.6666666666667%";
    QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Date: 16.12.26"
                            << "Percent correct: 66,6666666666667%";
    QTest::addRow("French") << QLocale(QLocale::French, QLocale::France) << "Date: 16/12/2026"
                            << "Percent correct: 66,6666666666667%";
}

void tst_ReportService::dateAndPercentFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, percent);
    QLocale::setDefault(locale);
    open(Operation::Addition, 3);
    answerRight();
    answerRight();
    answer(1);
    pressPrint();

    QVERIFY2(app->fakes.messages.shown.isEmpty(), qPrintable(app->fakes.messages.lastText()));
    const QStringList page = printedTexts(0);
    QCOMPARE(page[4], date);
    QCOMPARE(page[18], percent);
}

void tst_ReportService::subtractionWindowNamesItsReport()
{
    open(Operation::Subtraction, 1);
    QCOMPARE(control<QAction>(window, "mnuReport")->text(), QStringLiteral("&Report"));
    answerRight();
    pressPrint();
    QCOMPARE(printedTexts(0).at(6), QStringLiteral("Subject: Subtraction"));
}

void tst_ReportService::printFaultsAreSaid_data()
{
    QTest::addColumn<PrintResult::Status>("status");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("saveDialogs");
    QTest::addColumn<QString>("message");
    QTest::addRow("printer stopped")
        << PrintResult::Status::Failed << "The printer Office is stopped." << 0
        << "The report could not be printed.\nThe printer Office is stopped.";
    QTest::addRow("no printer, no file chosen")
        << PrintResult::Status::NoPrinter << "" << 1
        << "There is no printer, and the report was not saved.";
}

void tst_ReportService::printFaultsAreSaid()
{
    QFETCH(PrintResult::Status, status);
    QFETCH(QString, detail);
    QFETCH(int, saveDialogs);
    QFETCH(QString, message);
    app->fakes.printer.result = {status, detail};
    open(Operation::Addition, 1);
    answerRight();
    pressPrint();
    QCOMPARE(app->fakes.messages.lastText(), message);
    QCOMPARE(app->fakes.saveDialog.openings, saveDialogs);
    // The window goes on working.
    QTest::mouseClick(control<QPushButton>(window, "cmdagain"), Qt::LeftButton);
    QCOMPARE(window->state().Attempts, 2);
}

void tst_ReportService::noPrinterSavesAPdf()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    app->fakes.printer.result = {PrintResult::Status::NoPrinter, {}};
    app->fakes.saveDialog.answer = folder.filePath(QStringLiteral("report.pdf"));
    open(Operation::Division, 1);
    answerRight();
    pressPrint();

    QVERIFY(app->fakes.saveDialog.proposed.endsWith(
        QStringLiteral("/Drillmate report ANN 2026-12-16.pdf")));
    QFile pdf(app->fakes.saveDialog.answer);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QCOMPARE(app->fakes.messages.lastText(),
             QStringLiteral("There is no printer, so the report was saved as %1.")
                 .arg(app->fakes.saveDialog.answer));
}

void tst_ReportService::proposedNameKeepsToTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addRow("plain") << "ANN"
                           << "Drillmate report ANN 2026-12-16.pdf";
    QTest::addRow("path in the name") << "../../ETC/PASSWD"
                                      << "Drillmate report ETCPASSWD 2026-12-16.pdf";
    QTest::addRow("hidden-file dot") << ".BASHRC"
                                     << "Drillmate report BASHRC 2026-12-16.pdf";
    QTest::addRow("only blanks") << "   "
                                 << "Drillmate report 2026-12-16.pdf";
    QTest::addRow("letters of any script") << "ZOË"
                                           << "Drillmate report ZOË 2026-12-16.pdf";
}

void tst_ReportService::proposedNameKeepsToTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(ReportService::proposedPdfPath(QStringLiteral("/home/ann/Documents"),
                                            name.toStdString(), QDate(2026, 12, 16)),
             QStringLiteral("/home/ann/Documents/") + file);
}

QTEST_MAIN(tst_ReportService)
#include "tst_reportservice.moc"
