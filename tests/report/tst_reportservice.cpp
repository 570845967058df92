// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "metatypes.h"
#include "platform/translations.h"
#include "programfixture.h"
#include "report/reportservice.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstddef>
#include <memory>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <vector>

Q_DECLARE_METATYPE(PrintResult::Status)
Q_DECLARE_METATYPE(std::vector<std::optional<PrintLogin>>)

// The report as the learner reaches it: a run through the program's windows, then Print.
class tst_ReportService : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so every row starts with the default
    // locale reset and a new fixture.
    void init();
    // Puts the translations back to the C locale so a language one row installed does not carry
    // into the next. It clears the window pointer before the fixture that owns the window is
    // destroyed.
    void cleanup();

    // A run with one of two problems answered must be refused with one message and no document.
    // Totaltried staying at 1 shows the refusal left the run as it was.
    void unfinishedRunIsRefused();
    // Each row pairs a locale with the date and percent lines it should print. Two right answers
    // out of three give 200/3 = 66.666…%, printed to 15 significant digits with the locale's
    // decimal sign.
    void dateAndPercentFollowTheLocale_data();
    void dateAndPercentFollowTheLocale();
    // Pressing the play-again button after finishing opens a new run, so Print is refused again.
    void playAgainMakesTheRunUnfinished();
    // A finished run prints the same page from Ctrl+P and from the Report menu action. The later
    // tick of the clock must not change the printed time.
    void finishedRunPrintsTheSamePageTwice();
    // The subtraction window's menu shows its own Report entry, and the printed subject follows
    // the operation.
    void subtractionWindowNamesItsReport();
    // The printer is held so the print stays open while the window is checked. Extra presses
    // during that time must not queue more prints.
    void windowGoesOnWhilePrinting();
    // Each row gives a language, its refusal text and the page's content lines. In each content
    // line a '|' marks where one print item ends and the next begins.
    void reportInTheLearnersLanguage_data();
    void reportInTheLearnersLanguage();
    // Upper-cases the name under Turkish rules, where a dotted lower-case i becomes a dotted
    // capital İ rather than a plain I.
    void nameInTheCapitalsOfTheLanguage();
    // Each row sets the fake printer's status and detail, the fault text expected first, the
    // learner's reply to the PDF question, and whether a PDF file should end up written.
    void printFaultsAreSaid_data();
    void printFaultsAreSaid();
    // Each row lists the logins the fake password dialog hands back in turn; a nullopt stands for
    // a cancelled dialog.
    void passwordIsAskedOverTheWindow_data();
    void passwordIsAskedOverTheWindow();
    // A save path inside a folder that does not exist must give a message naming the path and the
    // system's reason.
    void saveFailureNamesTheReason();
    void noPrinterSavesAPdf();
    // The chosen file is a link to a link; the PDF must land in the final target and leave both
    // links in place.
    void savedThroughLinksAsTheLearnerNamedIt();
    // Covers names with path separators, leading dots, only blanks, other scripts and over-long
    // lengths. The folder part of the proposed path must stay the one given.
    void proposedNameKeepsToTheFolder_data();
    void proposedNameKeepsToTheFolder();
    // The fixed start of the file name is translated; the name and the date stay as they are.
    void proposedNameInTheLearnersLanguage_data();
    void proposedNameInTheLearnersLanguage();
    // Runs over every language that has a catalogue, so a long translated start still leaves the
    // name within the length limits.
    void proposedNameKeepsItsRulesInEveryLanguage_data();
    void proposedNameKeepsItsRulesInEveryLanguage();
    // The report folder is Documents under HOME when that folder exists, and HOME itself
    // otherwise.
    void reportFolderExists();
    // HOME is unset, empty or relative in turn; none of these names a usable folder.
    void reportFolderWithoutAUsableHome_data();
    void reportFolderWithoutAUsableHome();

private:
    // Opens a drill window through the fixture for the given operation and number of problems. The
    // count is passed as text, as a learner would type it, and the window is kept for the other
    // helpers.
    void open(Operation operation, int problems);
    // Types the current problem's answer shifted by the offset and presses Return. An offset of 0
    // answers right; any other value answers wrong.
    void answer(int value);
    void answerRight() { answer(0); }
    // Ctrl+P on the window starts the print; the fixture then waits until that print has ended, so
    // the checks after it see the result.
    void pressPrint()
    {
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
        app->waitForPrint();
    }
    // Joins the texts of each line's print items into one string per line, losing the item
    // boundaries; a blank spacer line comes out as its own text.
    QStringList printedTexts(std::size_t document) const;

    // Recreated in init and destroyed in cleanup, so no fake's state carries from one test or row
    // to the next.
    std::unique_ptr<ProgramFixture> app;
    // Points into the window the fixture opened; cleanup sets it to nullptr before the fixture is
    // reset.
    DrillWindow* window = nullptr;
};

void tst_ReportService::init()
{
    // The report's date and decimals follow the learner's locale; these tests mean US English
    // unless they say otherwise, whatever locale the suite runs in.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Made after the default locale is set, so everything the fixture builds starts from US
    // English.
    app = std::make_unique<ProgramFixture>();
}

void tst_ReportService::cleanup()
{
    installTranslations(QLocale::c());
    warnSeedIfFailed();
    window = nullptr;
    app.reset();
}

void tst_ReportService::open(Operation operation, int problems)
{
    TypedExercise typed;
    typed.operation = operation;
    // TypedExercise takes the problem count as text, as it would be read from the entry box.
    typed.problems = QString::number(problems);
    window = app->openDrill(typed);
}

void tst_ReportService::answer(int offset)
{
    // The answer box is found by its object name; typing goes to it directly rather than to
    // whatever has focus.
    auto* box = control<QLineEdit>(window, "txtanswer");
    // problem().Answer is the current problem's right answer, so an offset of 0 gives a right
    // answer and any other offset a wrong one.
    QTest::keyClicks(box, QString::number(window->problem().Answer + offset));
    QTest::keyClick(box, Qt::Key_Return);
}

QStringList tst_ReportService::printedTexts(std::size_t document) const
{
    QStringList texts;
    // at() rather than [] so a test that expects a document that never came fails with an
    // exception instead of reading past the end.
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
    // Two problems with only one answered leave the run unfinished.
    open(Operation::Addition, 2);
    answerRight();
    pressPrint();
    QCOMPARE(app->fakes.messages.shown.size(), 1);
    QCOMPARE(app->fakes.messages.lastText(),
             QStringLiteral(" You have not completed the exercise. Please complete the exercise "
                            "before printing."));
    QVERIFY(app->fakes.printer.documents.empty());
    // Only one answer was given, and the refused print must not have changed the run's count.
    QCOMPARE(window->state().Totaltried, 1);
}

void tst_ReportService::playAgainMakesTheRunUnfinished()
{
    open(Operation::Addition, 1);
    answerRight();
    // Play again after one right answer starts a new run with nothing answered.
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
    // The run is finished here, so a clock tick must leave the printed time at 0:0:0.
    window->tick(); // a finished run's clock no longer changes the label
    pressPrint();
    // The Report menu action is the second route to the same print, and it is not covered by
    // pressPrint, so the wait follows it by hand.
    control<QAction>(window, "mnuReport")->trigger();
    app->waitForPrint();

    QVERIFY(app->fakes.messages.shown.isEmpty());
    QCOMPARE(app->fakes.printer.documents.size(), std::size_t(2));
    // The fake printer records the size each document was printed at; the page is expected at 15.
    QCOMPARE(app->fakes.printer.documents[0].points, 15.0f);
    const QStringList page = printedTexts(0);
    // 12 content lines with a blank line between each two give 12 + 11 = 23; content line k sits
    // at index 2k.
    QCOMPARE(page.size(), 23);
    QCOMPARE(page[0], QStringLiteral("Drillmate 1.0"));
    QCOMPARE(page[2], QStringLiteral("Name: ANN"));
    QCOMPARE(page[4], QStringLiteral("Date: 12/16/2026"));
    QCOMPARE(page[6], QStringLiteral("Subject: Multiplication"));
    // Content index 7 (page index 14): the count carries a blank space on both sides.
    QCOMPARE(page[14], QStringLiteral("Number of problems correct:  2 "));
    // Two right out of two is exactly 100, so no decimals are printed.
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
                                << "Date: 12/16/2026"
                                << "Percent correct: 66.6666666666667%";
    // German and French write the decimal with a comma, and the date day first.
    QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Date: 16.12.2026"
                            << "Percent correct: 66,6666666666667%";
    QTest::addRow("French") << QLocale(QLocale::French, QLocale::France) << "Date: 16/12/2026"
                            << "Percent correct: 66,6666666666667%";
    // A year that stands first and in four digits already stays as it is.
    QTest::addRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "Date: 2026/12/16"
                              << "Percent correct: 66.6666666666667%";
    // C's short format writes the year in full already, so the page has it as it is; its
    // order and month differ between Qt's versions (16 Dec 2026, 16 12 2026).
    QTest::addRow("C") << QLocale::c()
                       << "Date: " +
                              QLocale::c().toString(QDate(2026, 12, 16), QLocale::ShortFormat)
                       << "Percent correct: 66.6666666666667%";
}

void tst_ReportService::dateAndPercentFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, date);
    QFETCH(QString, percent);
    // Set after init's US default, so this row's locale is the one the window and report read.
    QLocale::setDefault(locale);
    open(Operation::Addition, 3);
    answerRight();
    answerRight();
    // The third answer is wrong, giving 2 of 3 right for the 66.666…% line.
    answer(1);
    pressPrint();

    // When a message was shown instead of a print, its text becomes the failure message.
    QVERIFY2(app->fakes.messages.shown.isEmpty(), qPrintable(app->fakes.messages.lastText()));
    const QStringList page = printedTexts(0);
    QCOMPARE(page[4], date);
    QCOMPARE(page[18], percent);
}

void tst_ReportService::subtractionWindowNamesItsReport()
{
    open(Operation::Subtraction, 1);
    // The menu entry's text carries its '&' mnemonic.
    QCOMPARE(control<QAction>(window, "mnuReport")->text(), QStringLiteral("&Report"));
    answerRight();
    pressPrint();
    QCOMPARE(printedTexts(0).at(6), QStringLiteral("Subject: Subtraction"));
}

// The print system takes its time: the window answers meanwhile, shows that it is printing,
// and takes no second print of the run until the first has ended.
void tst_ReportService::windowGoesOnWhilePrinting()
{
    open(Operation::Addition, 1);
    answerRight();
    // hold() keeps the fake printer from finishing until release(), so the print stays open across
    // the checks that follow.
    app->fakes.printer.hold();
    // Three presses while one print is open; only one document may come out of them.
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(app->program.printing());
    // A busy cursor is put over the whole application while printing and must be gone once the
    // print ends.
    QVERIFY(QGuiApplication::overrideCursor());
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // The window's events go on meanwhile.
    bool eventsGoOn = false;
    // A zero-delay timer runs only when the event loop turns, so it firing proves the window keeps
    // handling events during the print.
    QTimer::singleShot(0, window, [&eventsGoOn] { eventsGoOn = true; });
    QTRY_VERIFY(eventsGoOn);
    QVERIFY(app->program.printing());

    // Ending the print restores the cursor and allows the next print of the same run.
    app->fakes.printer.release();
    app->waitForPrint();
    QCOMPARE(app->fakes.printer.documents.size(), std::size_t(1));
    QVERIFY(!QGuiApplication::overrideCursor());
    // Once it has ended, the run prints again.
    pressPrint();
    QCOMPARE(app->fakes.printer.documents.size(), std::size_t(2));
    QVERIFY(app->fakes.messages.shown.isEmpty());
}

void tst_ReportService::reportInTheLearnersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QStringList>("page");

    // The page's lines of content; a blank line stands between every two.
    QTest::addRow("German")
        << "de_DE"
        << " Du hast die Übung noch nicht beendet. Bitte beende sie, bevor du druckst."
        << QStringList{"Drillmate 1.0",
                       "Name: |ANN",
                       "Datum: |16.12.2026",
                       "Rechenart: Multiplikation",
                       "Obere Zahl: von 1 bis 10",
                       "Untere Zahl: von 1 bis 10",
                       "Anzahl der Aufgaben: | 2 ",
                       "Richtig gelöste Aufgaben: | 1 ",
                       "Falsch gelöste Aufgaben: | 1 ",
                       "Richtig gelöst: |50\u00a0%",
                       "Anzahl der Durchgänge: 1",
                       "Benötigte Zeit: |0\u00a0h 0\u00a0min 1\u00a0s"};
    QTest::addRow("French")
        << "fr_FR"
        << " Tu n’as pas encore terminé l’exercice. Termine-le avant d’imprimer ton bilan."
        << QStringList{"Drillmate 1.0",
                       "Prénom\u00a0: |ANN",
                       "Date\u00a0: |16/12/2026",
                       "Opération\u00a0: multiplication",
                       "Nombre du haut\u00a0: de 1 à 10",
                       "Nombre du bas\u00a0: de 1 à 10",
                       "Nombre de calculs\u00a0: | 2 ",
                       "Calculs justes\u00a0: | 1 ",
                       "Calculs faux\u00a0: | 1 ",
                       "Pourcentage de réussite\u00a0: |50\u00a0%",
                       "Nombre de parties\u00a0: 1",
                       "Temps mis\u00a0: |0\u00a0h 0\u00a0min 1\u00a0s"};
    // The Italian percent line has no non-breaking space before %, unlike German and French.
    QTest::addRow("Italian") << "it_IT"
                             << " Non hai ancora finito l’esercizio. Finiscilo prima di stampare."
                             << QStringList{"Drillmate 1.0",
                                            "Nome: |ANN",
                                            "Data: |16/12/2026",
                                            "Esercizio: moltiplicazioni",
                                            "Numero in alto: da 1 a 10",
                                            "Numero in basso: da 1 a 10",
                                            "Numero di operazioni: | 2 ",
                                            "Operazioni giuste: | 1 ",
                                            "Operazioni sbagliate: | 1 ",
                                            "Percentuale di risposte giuste: |50%",
                                            "Numero di tentativi: 1",
                                            "Tempo impiegato: |0\u00a0h 0\u00a0min 1\u00a0s"};
    // A label ends at its full-width colon: no gap before the name.
    QTest::addRow("Japanese")
        << "ja_JP"
        << " まだ練習がおわっていません。さいごまでやってから印刷して\u2060ね。"
        << QStringList{"Drillmate 1.0",        "名前：|ANN",
                       "日付：|2026/12/16",    "計算：かけ算",
                       "上の数：1から10まで",  "下の数：1から10まで",
                       "問題の数：| 2 ",       "せいかいした問題：| 1 ",
                       "まちがえた問題：| 1 ", "せいかいのわりあい：|50%",
                       "やった回数：1",        "かかった時間：|0時間0分1秒"};
}

// The name is upper-cased as the learner's language writes it, and so it stands in the
// congratulation, on the page and in the PDF's name alike.
void tst_ReportService::nameInTheCapitalsOfTheLanguage()
{
    QLocale::setDefault(QLocale(QStringLiteral("tr_TR")));
    // Both the locale and the catalogue are set to Turkish, so the upper-casing and the labels
    // follow that language.
    installTranslations(QLocale(QStringLiteral("tr_TR")));
    TypedExercise typed;
    typed.name = QStringLiteral("ali");
    typed.operation = Operation::Addition;
    typed.problems = QStringLiteral("1");
    window = app->openDrill(typed);
    answerRight();
    // The congratulation label is read twice: once to check it and once so a failure shows its
    // text.
    QVERIFY2(control<QLabel>(window, "lblcongrats")
                 ->text()
                 .startsWith(QStringLiteral("Tebrikler, ALİ!")),
             qPrintable(control<QLabel>(window, "lblcongrats")->text()));

    pressPrint();
    // On failure the page's lines are shown joined by '/'.
    QVERIFY2(printedTexts(0).contains(QStringLiteral("Ad: ALİ")),
             qPrintable(printedTexts(0).join(QLatin1Char('/'))));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // NoPrinter makes the next print fall back to offering a PDF, which reveals the proposed file
    // name.
    app->fakes.printer.result = {PrintResult::Status::NoPrinter, {}};
    app->fakes.saveDialog.answer = folder.filePath(QStringLiteral("report.pdf"));
    pressPrint();
    // Only the end is compared, since the folder part comes from the report folder of the account
    // running the test.
    QVERIFY2(app->fakes.saveDialog.proposed.endsWith(
                 QStringLiteral("/Drillmate sonuç raporu ALİ 2026-12-16.pdf")),
             qPrintable(app->fakes.saveDialog.proposed));
}

// The labels are translated and stay items of their own; the layout of the page is the same.
void tst_ReportService::reportInTheLearnersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, refusal);
    QFETCH(QStringList, page);
    // The locale sets dates and numbers; installTranslations sets the labels. Both are needed for
    // the page to match.
    QLocale::setDefault(QLocale(language));
    installTranslations(QLocale(language));

    open(Operation::Multiplication, 2);
    // Ticking before the first answer puts one second on the clock, which the page's time line
    // shows.
    window->tick();
    answerRight();
    pressPrint();
    // The first press comes after one of two answers and must be refused in the row's language.
    QCOMPARE(app->fakes.messages.lastText(), refusal);
    // A wrong second answer finishes the run at 1 right and 1 wrong, so the percent is 50.
    answer(1);
    pressPrint();

    QStringList printed;
    // Unlike printedTexts, this keeps item boundaries by joining items with '|'. A label and its
    // value must stay separate items.
    for (const PrintLine& line : app->fakes.printer.documents.at(0).lines) {
        QStringList items;
        for (const PrintItem& item : line)
            items << QString::fromStdString(item.text);
        printed << items.join(QLatin1Char('|'));
    }
    QStringList expected;
    for (const QString& line : page) {
        if (!expected.isEmpty())
            expected << QStringLiteral(" ");
        expected << line;
    }
    QCOMPARE(printed, expected);
}

void tst_ReportService::printFaultsAreSaid_data()
{
    QTest::addColumn<PrintResult::Status>("status");
    QTest::addColumn<QString>("detail");
    // The fault as the learner reads it first, with the question after it.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("saved");
    // Shared by two rows: the printer's own detail is shown on a new line after the general fault.
    const QString stopped = QStringLiteral("The printer Office is stopped. The print system says: "
                                           "Out of paper");
    // With the reply No the save dialog never opens, so nothing is written.
    QTest::addRow("no print system, PDF declined") << PrintResult::Status::NoPrintSystem << ""
                                                   << "The report could not be printed: the "
                                                      "print system is not running."
                                                   << Reply::No << false;
    QTest::addRow("no print system, saved")
        << PrintResult::Status::NoPrintSystem << ""
        << "The report could not be printed: the print system is not running." << Reply::Yes
        << true;
    QTest::addRow("printers but no default one, saved")
        << PrintResult::Status::NoDefaultPrinter << ""
        << "The report could not be printed: no printer is set as the default one." << Reply::Yes
        << true;
    // The learner says yes, but no answer is set for the save dialog, so it acts as cancelled and
    // no file appears.
    QTest::addRow("printer stopped, save dialog cancelled")
        << PrintResult::Status::Failed << stopped << "The report could not be printed.\n" + stopped
        << Reply::Yes << false;
    QTest::addRow("printer kept from the learner, saved")
        << PrintResult::Status::Failed
        << "The printer Staff is not available to you. The print system says: Forbidden"
        << "The report could not be printed.\nThe printer Staff is not available to you. The "
           "print system says: Forbidden"
        << Reply::Yes << true;
    // Here the detail follows a colon-led reason, on its own line.
    QTest::addRow("printing module missing, saved")
        << PrintResult::Status::PrintingUnavailable << "No printing module was found."
        << "The report could not be printed: Drillmate's printing part could not be loaded.\n"
           "No printing module was found."
        << Reply::Yes << true;
    QTest::addRow("no printer, PDF declined")
        << PrintResult::Status::NoPrinter << ""
        << "The report could not be printed: there is no printer." << Reply::No << false;
    QTest::addRow("no printer, saved")
        << PrintResult::Status::NoPrinter << ""
        << "The report could not be printed: there is no printer." << Reply::Yes << true;
}

void tst_ReportService::printFaultsAreSaid()
{
    QFETCH(PrintResult::Status, status);
    QFETCH(QString, detail);
    QFETCH(QString, fault);
    QFETCH(Reply, reply);
    QFETCH(bool, saved);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The fake printer gives back this status and detail instead of printing.
    app->fakes.printer.result = {status, detail};
    app->fakes.messages.reply = reply;
    if (saved)
        app->fakes.saveDialog.answer = folder.filePath(QStringLiteral("report.pdf"));
    open(Operation::Addition, 1);
    answerRight();
    pressPrint();

    // The learner is told why first, then offered the PDF, so that no finished report is lost.
    QVERIFY(!app->fakes.messages.shown.isEmpty());
    QCOMPARE(app->fakes.messages.shown.first().kind, FakeMessageBoxes::Kind::AskYesNo);
    QCOMPARE(app->fakes.messages.shown.first().text,
             fault + QStringLiteral("\nSave the report as a PDF instead?"));
    // The save dialog opens exactly when the learner accepted the offer, whether or not it then
    // saves.
    QCOMPARE(app->fakes.saveDialog.openings, reply == Reply::Yes ? 1 : 0);
    if (saved) {
        // A successful save adds a second message naming the path the learner chose.
        QCOMPARE(app->fakes.messages.shown.size(), 2);
        QCOMPARE(app->fakes.messages.lastText(),
                 QStringLiteral("The report was saved as %1 instead.")
                     .arg(app->fakes.saveDialog.answer));
    } else {
        QCOMPARE(app->fakes.messages.shown.size(), 1);
    }
    // The file on disk is checked as well as the message, so a message without a written file also
    // fails.
    QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("report.pdf"))), saved);
    // The window goes on working.
    QTest::mouseClick(control<QPushButton>(window, "cmdagain"), Qt::LeftButton);
    QCOMPARE(window->state().Attempts, 2);
}

void tst_ReportService::passwordIsAskedOverTheWindow_data()
{
    // Needs the metatype declared at the top of the file to be held in a test column.
    QTest::addColumn<std::vector<std::optional<PrintLogin>>>("answers");
    QTest::addColumn<bool>("printed");
    const PrintLogin login{QStringLiteral("teacher"), QStringLiteral("secret")};
    QTest::addRow("given") << std::vector<std::optional<PrintLogin>>{login} << true;
    QTest::addRow("given again after a refusal")
        << std::vector<std::optional<PrintLogin>>{login, login} << true;
    // A single cancelled dialog: the printer gets no login and nothing is printed.
    QTest::addRow("cancelled") << std::vector<std::optional<PrintLogin>>{std::nullopt} << false;
}

void tst_ReportService::passwordIsAskedOverTheWindow()
{
    QFETCH(std::vector<std::optional<PrintLogin>>, answers);
    QFETCH(bool, printed);
    // The fake printer asks for a password as many times as there are answers; each ask takes the
    // next answer in order.
    app->fakes.printer.passwordAsks = int(answers.size());
    app->fakes.passwordDialog.answers = answers;
    // No declines the PDF offer, so a cancelled login ends with exactly one message.
    app->fakes.messages.reply = Reply::No;
    open(Operation::Addition, 1);
    answerRight();
    pressPrint();

    // Asked on the window's thread, from the printer's, with what the printer proposed.
    QCOMPARE(app->fakes.passwordDialog.asked.size(), answers.size());
    // Each ask must carry the server and user the printer proposed; only the asks after the first
    // are marked as a repeat.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        QCOMPARE(app->fakes.passwordDialog.asked[i].server, QStringLiteral("school.example"));
        QCOMPARE(app->fakes.passwordDialog.asked[i].user, QStringLiteral("learner"));
        QCOMPARE(app->fakes.passwordDialog.asked[i].again, i > 0);
    }
    // The printer receives one reply per ask; the last one decides whether it prints.
    QCOMPARE(app->fakes.printer.logins.size(), answers.size());
    QCOMPARE(app->fakes.printer.logins.back().has_value(), printed);
    if (printed)
        QCOMPARE(app->fakes.printer.logins.back()->password, QStringLiteral("secret"));
    QCOMPARE(app->fakes.printer.documents.size(), printed ? std::size_t(1) : std::size_t(0));
    QCOMPARE(app->fakes.messages.shown.size(), printed ? 0 : 1);
}

void tst_ReportService::saveFailureNamesTheReason()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    app->fakes.printer.result = {PrintResult::Status::NoPrinter, {}};
    // The folder "no such folder" is never created, so writing the PDF there fails with the
    // system's reason.
    const QString path = folder.filePath(QStringLiteral("no such folder/report.pdf"));
    app->fakes.saveDialog.answer = path;
    open(Operation::Addition, 1);
    answerRight();
    pressPrint();
    QCOMPARE(app->fakes.messages.lastText(),
             QStringLiteral("The report could not be saved.\n%1 could not be written: "
                            "No such file or directory.")
                 .arg(path));
}

void tst_ReportService::noPrinterSavesAPdf()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // NoPrinter leads straight to the PDF offer; the fake message box's reply is left as the
    // fixture set it.
    app->fakes.printer.result = {PrintResult::Status::NoPrinter, {}};
    app->fakes.saveDialog.answer = folder.filePath(QStringLiteral("report.pdf"));
    open(Operation::Division, 1);
    answerRight();
    pressPrint();

    // The proposed path ends in the default English start, the name and the ISO date.
    QVERIFY(app->fakes.saveDialog.proposed.endsWith(
        QStringLiteral("/Drillmate report ANN 2026-12-16.pdf")));
    QFile pdf(app->fakes.saveDialog.answer);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The first five bytes of any PDF file are "%PDF-", which shows a real PDF was written.
    QVERIFY(pdf.read(5) == "%PDF-");
    QCOMPARE(
        app->fakes.messages.lastText(),
        QStringLiteral("The report was saved as %1 instead.").arg(app->fakes.saveDialog.answer));
}

// Saved as l1.pdf, a link to a link to real.pdf: the page is in real.pdf, the links stay, and
// the learner is told the name they chose.
void tst_ReportService::savedThroughLinksAsTheLearnerNamedIt()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString chosen = folder.filePath(QStringLiteral("l1.pdf"));
    const QString real = folder.filePath(QStringLiteral("real.pdf"));
    // Both links are relative, so each resolves inside the temporary folder: l1.pdf to l2.pdf, and
    // l2.pdf to real.pdf.
    QVERIFY(QFile::link(QStringLiteral("real.pdf"), folder.filePath(QStringLiteral("l2.pdf"))));
    QVERIFY(QFile::link(QStringLiteral("l2.pdf"), chosen));
    app->fakes.printer.result = {PrintResult::Status::NoPrinter, {}};
    app->fakes.saveDialog.answer = chosen;
    open(Operation::Addition, 1);
    answerRight();
    pressPrint();

    // The message gives the chosen link's path, not the resolved target.
    QCOMPARE(app->fakes.messages.lastText(),
             QStringLiteral("The report was saved as %1 instead.").arg(chosen));
    QFile pdf(real);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    // The links are checked after saving to prove the writer did not replace them with plain
    // files.
    QCOMPARE(QFileInfo(chosen).symLinkTarget(), folder.filePath(QStringLiteral("l2.pdf")));
    QCOMPARE(QFileInfo(folder.filePath(QStringLiteral("l2.pdf"))).symLinkTarget(), real);
}

void tst_ReportService::proposedNameKeepsToTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    // Everything but the name is fixed: prefix, ISO date and extension.
    QTest::addRow("plain") << "ANN"
                           << "Drillmate report ANN 2026-12-16.pdf";
    // Slashes and dots are removed, so the name cannot climb out of the folder or start a hidden
    // file.
    QTest::addRow("path in the name") << "../../ETC/PASSWD"
                                      << "Drillmate report ETCPASSWD 2026-12-16.pdf";
    QTest::addRow("hidden-file dot") << ".BASHRC"
                                     << "Drillmate report BASHRC 2026-12-16.pdf";
    // A name of only blanks drops out, leaving one space between the start and the date.
    QTest::addRow("only blanks") << "   "
                                 << "Drillmate report 2026-12-16.pdf";
    QTest::addRow("letters of any script") << "ZOË"
                                           << "Drillmate report ZOË 2026-12-16.pdf";
    // Devanagari writes its vowels after the letter as marks: अनु, "Anu", is अ न and ु.
    QTest::addRow("letters with their marks")
        << QString::fromUtf8("अनु/प्रिया")
        << QString::fromUtf8("Drillmate report अनुप्रिया 2026-12-16.pdf");
    // The whole file name keeps to 100 characters and 255 bytes, in whole characters.
    QTest::addRow("300 letters") << QString(300, QLatin1Char('A'))
                                 << "Drillmate report " + QString(68, QLatin1Char('A')) +
                                        " 2026-12-16.pdf";
    // 68 two-byte letters use 136 bytes, and the file name 168, so the 100-character limit is the
    // one reached.
    QTest::addRow("120 two-byte letters")
        << QString(120, QChar(0xe9))
        << "Drillmate report " + QString(68, QChar(0xe9)) + " 2026-12-16.pdf";
    // 68 three-byte letters use 204 bytes, and the file name 236, still under 255, so again 68
    // letters remain.
    QTest::addRow("120 three-byte letters")
        << QString(120, QChar(0x5b57))
        << "Drillmate report " + QString(68, QChar(0x5b57)) + " 2026-12-16.pdf";
}

void tst_ReportService::proposedNameKeepsToTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    // proposedPdfPath takes the name as a std::string, so it is converted here as UTF-8.
    QCOMPARE(ReportService::proposedPdfPath(QStringLiteral("/home/ann/Documents"),
                                            name.toStdString(), QDate(2026, 12, 16)),
             QStringLiteral("/home/ann/Documents/") + file);
}

void tst_ReportService::proposedNameInTheLearnersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addRow("English") << "en_US"
                             << "Drillmate report ZOË 2026-12-16.pdf";
    QTest::addRow("German") << "de_DE"
                            << "Drillmate-Bericht ZOË 2026-12-16.pdf";
    QTest::addRow("French") << "fr_FR"
                            << "Bilan Drillmate ZOË 2026-12-16.pdf";
    QTest::addRow("Spanish") << "es_ES"
                             << "Informe de Drillmate ZOË 2026-12-16.pdf";
    QTest::addRow("Italian") << "it_IT"
                             << "Resoconto Drillmate ZOË 2026-12-16.pdf";
    QTest::addRow("Brazilian Portuguese") << "pt_BR"
                                          << "Relatório do Drillmate ZOË 2026-12-16.pdf";
}

// The date in the file name stays the sortable ISO one in every language.
void tst_ReportService::proposedNameInTheLearnersLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QLocale::setDefault(QLocale(language));
    installTranslations(QLocale(language));
    // The "../" before the name must be stripped in every language, as in the folder test.
    QCOMPARE(ReportService::proposedPdfPath(QStringLiteral("/home/zoe/Documents"), "../ZOË",
                                            QDate(2026, 12, 16)),
             QStringLiteral("/home/zoe/Documents/") + file);
}

void tst_ReportService::proposedNameKeepsItsRulesInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // translatedLanguages() supplies one row per catalogue, each row named after its language.
    for (const QString& language : translatedLanguages())
        QTest::addRow("%s", qPrintable(language)) << language;
}

// Whatever a catalogue says, the name stays a file of its own in the folder, within 100
// characters and 255 bytes; and the translation is shown whole, nothing of it filtered out.
void tst_ReportService::proposedNameKeepsItsRulesInEveryLanguage()
{
    QFETCH(QString, language);
    // installTranslations returns the language it loaded; the comparison proves the catalogue was
    // found, not skipped.
    QCOMPARE(installTranslations(QLocale(language)), language);
    const QString start = QCoreApplication::translate("ReportService", "Drillmate report");
    // A start still in English would mean the catalogue lacks this string, and the length checks
    // below would test nothing new.
    QVERIFY(start != QLatin1String("Drillmate report"));

    const QString folder = QStringLiteral("/home/ann/Documents");
    const QDate day(2026, 12, 16);
    // A short name keeps the translation whole: folder, translated start, name and date are
    // checked exactly.
    QCOMPARE(ReportService::proposedPdfPath(folder, "ANN", day),
             folder + QLatin1Char('/') + start + QStringLiteral(" ANN 2026-12-16.pdf"));
    // Long names in one-byte and three-byte letters test both the character limit and the byte
    // limit against the translated start.
    for (const QString& name : {QString(300, QLatin1Char('A')), QString(120, QChar(0x5b57))}) {
        const QFileInfo proposed(ReportService::proposedPdfPath(folder, name.toStdString(), day));
        // The folder part must stay the given folder, whatever the translation holds.
        QCOMPARE(proposed.absolutePath(), folder);
        QVERIFY(proposed.fileName().startsWith(start + QLatin1Char(' ')));
        QVERIFY(proposed.fileName().endsWith(QStringLiteral(" 2026-12-16.pdf")));
        QVERIFY(proposed.fileName().size() <= ReportService::maxFileNameCharacters);
        QVERIFY(proposed.fileName().toUtf8().size() <= ReportService::maxFileNameBytes);
    }
}

void tst_ReportService::reportFolderExists()
{
    // A new account: a home folder and nothing in it.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // HOME is restored before the comparisons, so a failed QCOMPARE cannot leave it pointing at
    // the temporary folder.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // Read before Documents exists, then again after mkdir, so both cases come from the same home.
    const QString fresh = ReportService::reportFolder();
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
    const QString withDocuments = ReportService::reportFolder();
    qputenv("HOME", oldHome);

    QCOMPARE(fresh, QDir(home.path()).absolutePath());
    QCOMPARE(withDocuments, QDir(home.path()).absoluteFilePath(QStringLiteral("Documents")));
}

void tst_ReportService::reportFolderWithoutAUsableHome_data()
{
    QTest::addColumn<QString>("home");
    QTest::addRow("HOME unset") << QString();
    QTest::addRow("HOME empty") << "";
    QTest::addRow("HOME relative") << "relative/home";
}

// Without a HOME that names a folder, the report goes to the account's own home, never to a
// place read from wherever the program was started.
void tst_ReportService::reportFolderWithoutAUsableHome()
{
    QFETCH(QString, home);
    // The account's home from the password database is the fallback when HOME is not usable.
    const passwd* account = getpwuid(getuid());
    QVERIFY(account);
    // cleanPath removes any trailing slash so the comparison with the returned folder is exact.
    const QString accountHome = QDir::cleanPath(QFile::decodeName(account->pw_dir));
    const QByteArray oldHome = qgetenv("HOME");
    // A null string stands for an unset HOME; an empty one sets HOME to empty.
    if (home.isNull())
        qunsetenv("HOME");
    else
        qputenv("HOME", QFile::encodeName(home));
    const QString folder = ReportService::reportFolder();
    // The proposed path is built while HOME is still the unusable one, as it would be in use.
    const QString proposed = ReportService::proposedPdfPath(folder, "ANN", QDate(2026, 12, 16));
    qputenv("HOME", oldHome);

    // Either the account's home or its Documents folder is accepted, since which exists depends on
    // the account.
    QVERIFY2(folder == accountHome || folder == accountHome + QStringLiteral("/Documents"),
             qPrintable(folder));
    QCOMPARE(proposed, folder + QStringLiteral("/Drillmate report ANN 2026-12-16.pdf"));
}

QTEST_MAIN(tst_ReportService)
#include "tst_reportservice.moc"
