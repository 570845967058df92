#include "drill/drillwindow.h"
#include "fakes.h"
#include "report/reportlines.h"
#include "report/reportservice.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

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
    void printingFailureIsSaid();
    void noPrinterOffersAPdf();
    void noPrinterAndNoFileChosen();
    void proposedNameKeepsToTheFolder_data();
    void proposedNameKeepsToTheFolder();

private:
    void open(Operation operation, int problems);
    void answerRight();
    void pressPrint() { QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier); }
    QStringList printedTexts(std::size_t document) const;

    std::unique_ptr<FakePlatform> fakes;
    std::unique_ptr<ReportService> reports;
    ExerciseSettings settings;
    QPointer<DrillWindow> window;
};

void tst_ReportService::init()
{
    // The report's date and decimals follow the learner's locale; these tests mean US English
    // unless they say otherwise, whatever locale the suite runs in.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    fakes = std::make_unique<FakePlatform>();
    reports = std::make_unique<ReportService>(fakes->messages, fakes->printer, fakes->saveDialog,
                                              fakes->calendar);
    settings = ExerciseSettings{};
    settings.Username = "ANN";
    settings.Firstlower = 1;
    settings.Firstupper = 10;
    settings.Secondlower = 1;
    settings.Secondupper = 10;
    settings.yesorno = Reply::Yes;
}

void tst_ReportService::cleanup()
{
    warnSeedIfFailed();
    delete window.data();
}

void tst_ReportService::open(Operation operation, int problems)
{
    settings.Numberofproblems = static_cast<std::int16_t>(problems);
    window = new DrillWindow(operation, settings, fakes->random, *reports);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void tst_ReportService::answerRight()
{
    auto* box = window->findChild<QLineEdit*>("txtanswer");
    QTest::keyClicks(box, QString::number(settings.Answer));
    QTest::keyClick(box, Qt::Key_Return);
}

QStringList tst_ReportService::printedTexts(std::size_t document) const
{
    QStringList texts;
    for (const PrintLine& line : fakes->printer.documents.at(document).lines) {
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
    QCOMPARE(fakes->messages.shown.size(), 1);
    QCOMPARE(fakes->messages.lastText(),
             QStringLiteral(" You have not completed the exercise. Please complete the exercise "
                            "before printing."));
    QVERIFY(fakes->printer.documents.empty());
    QCOMPARE(window->state().Totaltried, 1);
}

void tst_ReportService::playAgainMakesTheRunUnfinished()
{
    open(Operation::Addition, 1);
    answerRight();
    QTest::mouseClick(window->findChild<QPushButton*>("cmdagain"), Qt::LeftButton);
    pressPrint();
    QVERIFY(fakes->printer.documents.empty());
    QCOMPARE(fakes->messages.shown.size(), 1);
}

void tst_ReportService::finishedRunPrintsTheSamePageTwice()
{
    open(Operation::Multiplication, 2);
    answerRight();
    answerRight();
    window->tick(); // a finished run's clock no longer changes the label
    pressPrint();
    window->findChild<QAction*>("mnuReport")->trigger();

    QVERIFY(fakes->messages.shown.isEmpty());
    QCOMPARE(fakes->printer.documents.size(), std::size_t(2));
    QCOMPARE(fakes->printer.documents[0].points, 15.0f);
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
    auto* box = window->findChild<QLineEdit*>("txtanswer");
    QTest::keyClicks(box, QString::number(settings.Answer + 1));
    QTest::keyClick(box, Qt::Key_Return);
    pressPrint();

    QVERIFY2(fakes->messages.shown.isEmpty(), qPrintable(fakes->messages.lastText()));
    const QStringList page = printedTexts(0);
    QCOMPARE(page[4], date);
    QCOMPARE(page[18], percent);
}

void tst_ReportService::subtractionWindowNamesItsReport()
{
    open(Operation::Subtraction, 1);
    QCOMPARE(window->findChild<QAction*>("mnuReport")->text(), QStringLiteral("&Report"));
    answerRight();
    pressPrint();
    QCOMPARE(printedTexts(0).at(6), QStringLiteral("Subject: Subtraction"));
}

void tst_ReportService::printingFailureIsSaid()
{
    fakes->printer.result = {PrintResult::Status::Failed,
                             QStringLiteral("The printer Office is stopped.")};
    open(Operation::Addition, 1);
    answerRight();
    pressPrint();
    QCOMPARE(fakes->messages.lastText(),
             QStringLiteral("The report could not be printed.\nThe printer Office is stopped."));
    QCOMPARE(fakes->saveDialog.openings, 0);
    // The window goes on working.
    QTest::mouseClick(window->findChild<QPushButton*>("cmdagain"), Qt::LeftButton);
    QCOMPARE(window->state().Attempts, 2);
}

void tst_ReportService::noPrinterOffersAPdf()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    fakes->printer.result = {PrintResult::Status::NoPrinter, {}};
    fakes->saveDialog.answer = folder.filePath(QStringLiteral("report.pdf"));
    open(Operation::Division, 1);
    answerRight();
    pressPrint();

    QVERIFY(fakes->saveDialog.proposed.endsWith(
        QStringLiteral("/Drillmate report ANN 2026-12-16.pdf")));
    QFile pdf(fakes->saveDialog.answer);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QCOMPARE(fakes->messages.lastText(),
             QStringLiteral("There is no printer, so the report was saved as %1.")
                 .arg(fakes->saveDialog.answer));
}

void tst_ReportService::noPrinterAndNoFileChosen()
{
    fakes->printer.result = {PrintResult::Status::NoPrinter, {}};
    open(Operation::Addition, 1);
    answerRight();
    pressPrint();
    QCOMPARE(fakes->saveDialog.openings, 1);
    QCOMPARE(fakes->messages.lastText(),
             QStringLiteral("There is no printer, and the report was not saved."));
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
