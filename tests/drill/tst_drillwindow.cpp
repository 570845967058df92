// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/drillwindow.h"
#include "fakes.h"
#include "lookup.h"
#include "metatypes.h"
#include "platform/translations.h"
#include "setup/schemechoice.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <initializer_list>
#include <memory>

// Each test builds one DrillWindow through open() from the fixture's settings and random source.
// It drives the window by keys, clicks or direct tick() calls, and reads its controls by object
// name. init and cleanup reset that shared state around every test.
class tst_DrillWindow : public QObject
{
    Q_OBJECT

private slots:
    // Restores a run of 1 to 10 over 1 to 10 for the learner ANN, so a test changes only the
    // settings it cares about. It must make those changes before calling open().
    void init();
    // Runs after every test, passed or failed, so neither the window nor an installed language
    // carries over into the next test.
    void cleanup();

    void opensAsDesigned_data();
    void opensAsDesigned();
    void signOfTheLearnersSchool_data();
    void signOfTheLearnersSchool();
    void labelsSayWhatTheyShow();
    void takesTheSchemeInForce();
    void wholeRun();
    void oneWrongAnswerFinishes();
    void nameShownAsTyped();
    void answerReadInTheLearnersLocale_data();
    void answerReadInTheLearnersLocale();
    void finishedRunTakesNothing();
    void answersLeaveNothingToUndo();
    void zeroProblemsRunOn();
    void playAgainMidRun();
    void playAgainByEnterAfterTheFinish();
    void clockRunsUntilTheFinish();
    void labelsShowOnlyTheAcceptedProblem();
    void rangesWithoutAProblemAreSaidSo();
    void menuAndExitClose();

private:
    // Builds the window from the current settings and source, then waits until it is active.
    // Settings must be set before this call, since they are handed over at construction.
    void open(Operation operation, int problems);
    // Looks up the open window's child of type T by object name; T defaults to QLabel because most
    // checks read label texts.
    template <typename T = QLabel> T* find(const char* name) const
    {
        return control<T>(window.data(), name);
    }
    // The text of the named label, the form most assertions compare.
    QString text(const char* name) const { return find(name)->text(); }
    // Types the string into the answer box and presses Return, the way a learner submits, so the
    // window's own key handling judges it.
    void answer(const QString& typed);
    // The answer of the problem now posed, as plain digits; tests call it afresh for each answer,
    // since the posed problem changes from one answer to the next.
    QString rightAnswer() const { return QString::number(window->problem().Answer); }

    // Rebuilt by init; a test may edit it between init and open().
    ExerciseSettings settings;
    // Null unless a test fills it. When set, open() draws from its fixed values instead of the
    // seeded source, so the posed numbers are known in advance.
    std::unique_ptr<ScriptedRandom> scripted;
    std::unique_ptr<SeededRandom> random;
    // A guarded pointer that turns null once the window is destroyed. This lets cleanup delete it
    // without deleting it twice, and lets menuAndExitClose wait for the window to go.
    QPointer<DrillWindow> window;
};

void tst_DrillWindow::init()
{
    settings = ExerciseSettings{};
    settings.Firstlower = 1;
    settings.Firstupper = 10;
    settings.Secondlower = 1;
    settings.Secondupper = 10;
    settings.Username = "ANN";
    // Reply::Yes lets subtraction pose negative differences; with Reply::No, subtraction keeps
    // differences at or above zero.
    settings.yesorno = Reply::Yes;
    // With this scheme in force, takesTheSchemeInForce expects a window background of (128, 0, 0)
    // with white text.
    settings.Scheme = schemeFor(schemePalette[4]);
    // A script is one test's own: a later test would otherwise draw from its spent end.
    scripted.reset();
    // A fresh seeded source for each test, used whenever no script is set.
    random = std::make_unique<SeededRandom>();
}

void tst_DrillWindow::cleanup()
{
    warnSeedIfFailed();
    // Deleting a null pointer does nothing, so a test whose window was already closed and
    // destroyed passes through here untouched.
    delete window.data();
    // signOfTheLearnersSchool installs other languages; going back to the C locale keeps later
    // tests comparing the default texts.
    installTranslations(QLocale::c());
}

void tst_DrillWindow::open(Operation operation, int problems)
{
    // The window takes the count from the settings, whose field is 16 bits wide.
    settings.Numberofproblems = static_cast<std::int16_t>(problems);
    // The two branches of the conditional have different types, so the script is cast to the
    // common RandomSource base to make both sides references of one type.
    RandomSource& source = scripted ? static_cast<RandomSource&>(*scripted) : *random;
    // The test owns the window through this pointer and deletes it in cleanup.
    window = new DrillWindow(operation, settings, source);
    window->show();
    // Focus checks, key clicks and the tab order checks all need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void tst_DrillWindow::answer(const QString& typed)
{
    auto* box = find<QLineEdit>("txtanswer");
    // Each character goes through a key event, so the box's own input handling sees the typing.
    QTest::keyClicks(box, typed);
    // Return in the box is what submits the answer; cmdEnter is not clicked here.
    QTest::keyClick(box, Qt::Key_Return);
}

// One row per operation: the window title, the sign in Label3, the report menu's text and the
// width of the two command buttons. Multiplication and division have narrower buttons (81) than
// addition and subtraction (89). Only subtraction calls its menu item "&Report".
void tst_DrillWindow::opensAsDesigned_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("buttonWidth");

    QTest::addRow("addition") << Operation::Addition << "Addition"
                              << "+"
                              << "&Results Report" << 89;
    QTest::addRow("subtraction") << Operation::Subtraction << "Subtraction"
                                 << "-"
                                 << "&Report" << 89;
    QTest::addRow("multiplication") << Operation::Multiplication << "Multiplication"
                                    << "x"
                                    << "&Results Report" << 81;
    // Division shows the same hyphen as subtraction; the two are told apart by the Label1 dot,
    // which only a division window has.
    QTest::addRow("division") << Operation::Division << "Division"
                              << "-"
                              << "&Results Report" << 81;
}

void tst_DrillWindow::opensAsDesigned()
{
    QFETCH(Operation, operation);
    QFETCH(QString, caption);
    QFETCH(QString, sign);
    QFETCH(QString, report);
    QFETCH(int, buttonWidth);
    // Five problems, so the remaining counter starts at "5".
    open(operation, 5);

    QCOMPARE(window->windowTitle(), caption);
    // The client area below the menu bar has a fixed size.
    QCOMPARE(window->centralWidget()->size(), QSize(448, 402));
    // There is no close or minimise button: the window is left through the Menu button or the Exit
    // item.
    QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(text("Label3"), sign);
    // Label1 is created only for division; for every other operation no child of that name exists
    // at all.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label1")) != nullptr,
             operation == Operation::Division);
    QCOMPARE(find<QAction>("mnuReport")->text(), report);
    QCOMPARE(find<QAction>("mnuReport")->shortcut(), QKeySequence("Ctrl+P"));
    QCOMPARE(find<QAction>("mnuAbout")->shortcut(), QKeySequence("F1"));
    QCOMPARE(find<QPushButton>("cmdagain")->width(), buttonWidth);
    QCOMPARE(find<QPushButton>("cmdmenu")->width(), buttonWidth);
    // The check button starts at or below the client area's bottom edge, so it lies outside the
    // area shown.
    QVERIFY(find<QPushButton>("cmdEnter")->y() >= window->centralWidget()->height());
    // Before the first tick the clock reads "0:0:0"; the first tick switches it to the
    // "0hrs:0min:1sec" form, as labelsSayWhatTheyShow checks.
    QCOMPARE(text("lblTime"), QStringLiteral("0:0:0"));
    QCOMPARE(text("lblremaining"), QStringLiteral("5"));
    QVERIFY(text("lblright").isEmpty() && text("lblcomment").isEmpty());
    // Neither face shows before the first answer.
    QVERIFY(!find("imgsmile")->isVisible() && !find("imgsad")->isVisible());
    // The first problem is posed on opening, before any key is pressed.
    QVERIFY(!find("lblFirstnumber")->text().isEmpty());
    // The clock ticks once a second from the moment the window opens.
    QVERIFY(window->timer()->isActive());
    QCOMPARE(window->timer()->interval(), 1000);
    // The first run counts as attempt 1; each Play Again adds one.
    QCOMPARE(window->state().Attempts, 1);
    // Focus reaches the answer box only after activation is processed, so the comparison is
    // retried until it holds or times out.
    QTRY_COMPARE(QApplication::focusWidget(), find<QLineEdit>("txtanswer"));

    // Tab goes round the controls a sighted helper can see: the check button below the
    // window still takes Enter, but never the focus.
    QStringList reached;
    // Six presses make two full rounds of the three reachable controls, showing that the order
    // wraps back to the answer box instead of leaving the window.
    for (int press = 0; press < 6; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        reached << focus->objectName();
        // The focused control's rectangle, in the central widget's coordinates, must lie wholly
        // inside the client rectangle; otherwise the control's object name is printed.
        const QRect inClient(focus->mapTo(window->centralWidget(), QPoint(0, 0)), focus->size());
        QVERIFY2(window->centralWidget()->rect().contains(inClient), qPrintable(reached.last()));
    }
    QCOMPARE(reached,
             (QStringList{"cmdagain", "cmdmenu", "txtanswer", "cmdagain", "cmdmenu", "txtanswer"}));
    // An answer that is not a number draws a prompt, not a verdict.
    answer(QStringLiteral("x"));
    QCOMPARE(text("lblcomment"), QStringLiteral("Please enter a number."));
}

void tst_DrillWindow::signOfTheLearnersSchool_data()
{
    // Columns: the language to install, the operation, the sign Label3 shows, whether the division
    // dot labels exist, the word a screen reader says for the sign, and the sign as written
    // between the two numbers in the wrong-answer comment, spaces included.
    QTest::addColumn<QString>("language");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("dotted");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("comment");

    // Short aliases keep each row readable.
    const auto times = Operation::Multiplication;
    const auto divided = Operation::Division;
    const auto minus = Operation::Subtraction;
    // English keeps the hyphen it has always shown; the schools print the minus sign.
    QTest::addRow("English minus") << "en" << minus << "-" << false << "minus"
                                   << " - ";
    // Here the sign is the Unicode minus sign, not the ASCII hyphen of the English row; the spoken
    // word stays "minus".
    QTest::addRow("German minus") << "de" << minus << "−" << false << "minus"
                                  << " − ";
    QTest::addRow("Russian minus") << "ru" << minus << "−" << false << "минус"
                                   << " − ";
    // English shows a lower-case x beside the number but an upper-case X in the comment.
    QTest::addRow("English times") << "en" << times << "x" << false << "times"
                                   << " X ";
    // English division shows a hyphen together with the dot labels, while its comment writes a
    // slash.
    QTest::addRow("English division") << "en" << divided << "-" << true << "divided by"
                                      << " / ";
    // A dot that is seen at the window's size, not the speck of the middle dot.
    QTest::addRow("German times") << "de" << times << "•" << false << "mal"
                                  << " • ";
    // The colon used for division needs no dot labels.
    QTest::addRow("German division") << "de" << divided << ":" << false << "geteilt durch"
                                     << " : ";
    QTest::addRow("French times") << "fr" << times << "×" << false << "fois"
                                  << " × ";
    QTest::addRow("French division") << "fr" << divided << ":" << false << "divisé par"
                                     << " : ";
    QTest::addRow("Spanish times") << "es" << times << "×" << false << "por"
                                   << " × ";
    QTest::addRow("Spanish division") << "es" << divided << ":" << false << "entre"
                                      << " : ";
    QTest::addRow("Italian times") << "it" << times << "×" << false << "per"
                                   << " × ";
    QTest::addRow("Italian division") << "it" << divided << ":" << false << "diviso"
                                      << " : ";
    QTest::addRow("Brazilian times") << "pt_BR" << times << "×" << false << "vezes"
                                     << " × ";
    // The ÷ of Brazilian schools is drawn as the English one is.
    QTest::addRow("Brazilian division") << "pt_BR" << divided << "-" << true << "dividido por"
                                        << " ÷ ";
}

// The sign beside the bottom number and in the comment is the one the learner's school
// writes, and a screen reader says it in words.
void tst_DrillWindow::signOfTheLearnersSchool()
{
    QFETCH(QString, language);
    QFETCH(Operation, operation);
    QFETCH(QString, sign);
    QFETCH(bool, dotted);
    QFETCH(QString, spoken);
    QFETCH(QString, comment);
    // The row means something only if the returned language equals the one asked for. A mismatch
    // fails here instead of letting the row pass in another language.
    QCOMPARE(installTranslations(QLocale(language)), language);
    // Two problems, so the run is still going after the one wrong answer below.
    open(operation, 2);

    QCOMPARE(text("Label3"), sign);
    // The sign's accessible name is the word, not the symbol.
    QCOMPARE(find("Label3")->accessibleName(), spoken);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label1")) != nullptr, dotted);
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("Label2")) != nullptr, dotted);
    // The expected fragment is the top number, the comment's sign with its spaces, the bottom
    // number and then " = ". For a German subtraction of 7 and 3 it reads "7 − 3 = ".
    const QString problem = QString::number(window->problem().Number1) + comment +
                            QString::number(window->problem().Number2) + " = ";
    // One more than the answer is always wrong, so the comment restates the problem with its sign.
    answer(QString::number(window->problem().Answer + 1));
    // Checked with contains, not equality, because the comment also holds "Wrong", the typed
    // number and the correct answer around the fragment. The whole comment is printed on failure.
    QVERIFY2(text("lblcomment").contains(problem), qPrintable(text("lblcomment")));
}

// A screen reader's review of the window reads each label's name: what it is, then what it
// shows.
void tst_DrillWindow::labelsSayWhatTheyShow()
{
    // Reads a label's accessible name, the text a screen reader announces for it.
    auto name = [this](const char* label) { return find(label)->accessibleName(); };
    // Two problems, so after one answer the counters are mid-run, and after the second the
    // congratulation appears.
    open(Operation::Addition, 2);
    // The counters show nothing yet, and are told with their value; the congratulation
    // that is not there yet is told as nothing.
    QCOMPARE(name("lblright"), QStringLiteral("Right 0"));
    QCOMPARE(name("lblwrong"), QStringLiteral("Wrong 0"));
    QCOMPARE(name("lblattempted"), QStringLiteral("Attempted 0"));
    QVERIFY(text("lblright").isEmpty() && text("lblwrong").isEmpty());
    QVERIFY(text("lblattempted").isEmpty());
    // The remaining count is shown from the start, unlike the other counters.
    QCOMPARE(name("lblremaining"), QStringLiteral("Remaining 2"));
    // The clock is told in words; its text stays as shown.
    QCOMPARE(name("lblTime"), QStringLiteral("Time 0 hours 0 minutes 0 seconds"));
    QCOMPARE(text("lblTime"), QStringLiteral("0:0:0"));
    // Each number's name says which of the two it is, then its value.
    QCOMPARE(name("lblFirstnumber"),
             QStringLiteral("Top number %1").arg(window->problem().Number1));
    QCOMPARE(name("lblSecondnumber"),
             QStringLiteral("Bottom number %1").arg(window->problem().Number2));
    QCOMPARE(name("lblcomment"), QStringLiteral("Comment"));
    // A null string, not the word "Congratulations" with nothing after it.
    QCOMPARE(name("lblcongrats"), QString());

    // Captured before answering, since the answer moves the window on to the next problem.
    const QString wrong = QString::number(window->problem().Answer + 1);
    const QString problem =
        QStringLiteral("%1 + %2").arg(window->problem().Number1).arg(window->problem().Number2);
    const QString problemInWords =
        QStringLiteral("%1 plus %2").arg(window->problem().Number1).arg(window->problem().Number2);
    const QString correct = QString::number(window->problem().Answer);
    answer(wrong);
    // One tick by hand, instead of waiting on the one-second timer, so the clock reads exactly one
    // second.
    window->tick();
    QCOMPARE(name("lblright"), QStringLiteral("Right 0"));
    QCOMPARE(name("lblwrong"), QStringLiteral("Wrong 1"));
    QCOMPARE(name("lblattempted"), QStringLiteral("Attempted 1"));
    QCOMPARE(name("lblremaining"), QStringLiteral("Remaining 1"));
    // A count of 1 takes the singular "second".
    QCOMPARE(name("lblTime"), QStringLiteral("Time 0 hours 0 minutes 1 second"));
    QCOMPARE(text("lblTime"), QStringLiteral("0hrs:0min:1sec"));
    // The description holds the clock as displayed, while the name carries it in words.
    QCOMPARE(find("lblTime")->accessibleDescription(), QStringLiteral("0hrs:0min:1sec"));
    // The verdict as it was said, in words.
    QCOMPARE(name("lblcomment"),
             QStringLiteral("Comment Wrong. You entered %1 equals %2. The correct answer is %3.")
                 .arg(problemInWords, wrong, correct));
    // The texts themselves stay as the learner sees them, in the descriptions too.
    QCOMPARE(find("lblcomment")->accessibleDescription(), text("lblcomment"));
    // A counter's description is its bare shown value.
    QCOMPARE(find("lblwrong")->accessibleDescription(), QStringLiteral("1"));

    answer(rightAnswer());
    // The spoken form joins the two lines into sentences ending in full stops. The shown text
    // keeps the \r\n between them and has no full stops.
    QCOMPARE(name("lblcongrats"),
             QStringLiteral("Congratulations ANN. You have 1 right out of 2 problems."));
    QCOMPARE(text("lblcongrats"),
             QStringLiteral("Congratulations ANN\r\nYou have 1 right out of 2 problems"));
}

// Division, so the dot labels Label1 and Label2 exist and their colours can be checked too.
void tst_DrillWindow::takesTheSchemeInForce()
{
    open(Operation::Division, 3);
    const QColor back(128, 0, 0);
    // Each of these labels takes the scheme's background and white text.
    for (const char* name : {"lblFirstnumber", "lblTime", "Label1", "Label2", "lblcongrats"}) {
        QCOMPARE(find<QWidget>(name)->palette().color(QPalette::Window), back);
        QCOMPARE(find<QWidget>(name)->palette().color(QPalette::WindowText), QColor(Qt::white));
    }
    // Line1 takes white as its background.
    QCOMPARE(find<QWidget>("Line1")->palette().color(QPalette::Window), QColor(Qt::white));
    // The client area behind the labels shares the scheme's background.
    QCOMPARE(window->centralWidget()->palette().color(QPalette::Window), back);
    // The answer box and the buttons keep colours of their own; the test only checks that these
    // differ from the scheme's background.
    QVERIFY(find<QLineEdit>("txtanswer")->palette().color(QPalette::Base) != back);
    QVERIFY(find<QPushButton>("cmdagain")->palette().color(QPalette::Button) != back);
}

// Walks a three-problem addition through a wrong answer, a rejected entry, a right answer with a
// leading space and a right answer with a zero fraction. It then checks the finished state.
void tst_DrillWindow::wholeRun()
{
    open(Operation::Addition, 3);
    // Read before answering, since a judged answer poses the next problem.
    const int top = window->problem().Number1, bottom = window->problem().Number2;
    const QString wrongAnswer = QString::number(window->problem().Answer + 1);
    answer(wrongAnswer);
    // The verdict has three lines joined by \r\n. For 4 + 5 with 10 typed, it reads "Wrong", "You
    // entered 4 + 5 = 10", "The correct answer is 9".
    QCOMPARE(text("lblcomment"), QStringLiteral("Wrong\r\nYou entered %1 + %2 = %3\r\nThe "
                                                "correct answer is %4")
                                     .arg(top)
                                     .arg(bottom)
                                     .arg(wrongAnswer)
                                     .arg(top + bottom));
    QVERIFY(find("imgsad")->isVisible() && !find("imgsmile")->isVisible());
    QCOMPARE(text("lblwrong"), QStringLiteral("1"));
    QCOMPARE(text("lblright"), QStringLiteral("0"));
    QCOMPARE(text("lblattempted"), QStringLiteral("1"));
    QCOMPARE(text("lblremaining"), QStringLiteral("2"));
    // The box is emptied after a judged answer, ready for the next one.
    QVERIFY(find<QLineEdit>("txtanswer")->text().isEmpty());

    const int posed = window->problem().Number1;
    // "7a" is not a number as a whole, so the prompt replaces the verdict.
    answer(QStringLiteral("7a"));
    QCOMPARE(text("lblcomment"), QStringLiteral("Please enter a number."));
    // The rejected entry is not counted as an attempt, and the same problem stays posed.
    QCOMPARE(text("lblattempted"), QStringLiteral("1"));
    QCOMPARE(window->problem().Number1, posed);
    // The sad face from the earlier wrong answer stays up.
    QVERIFY(find("imgsad")->isVisible());

    // A leading space around the number is accepted.
    answer(QStringLiteral(" ") + rightAnswer());
    QCOMPARE(text("lblcomment"), QStringLiteral("Correct"));
    QVERIFY(find("imgsmile")->isVisible() && !find("imgsad")->isVisible());
    // A whole number written with the default locale's decimal point and a zero, such as 9.0 where
    // the point is a dot, counts as right. This third judged answer ends the run.
    answer(rightAnswer() + QLocale().decimalPoint() + QStringLiteral("0"));

    // Two right and one wrong: the rejected "7a" is counted in neither.
    QCOMPARE(window->state().Totalright, 2);
    QCOMPARE(window->state().Totalwrong, 1);
    QCOMPARE(text("lblremaining"), QStringLiteral("0"));
    QCOMPARE(text("lblcongrats"),
             QStringLiteral("Congratulations ANN\r\nYou have 2 right out of 3 problems"));
    // The last verdict stays shown under the congratulation.
    QCOMPARE(text("lblcomment"), QStringLiteral("Correct"));
    // Finishing locks the box, hides the check button, stops the clock and hands focus to Play
    // Again, so Enter after the finish starts a new run.
    QVERIFY(find<QLineEdit>("txtanswer")->isReadOnly());
    QVERIFY(find<QPushButton>("cmdEnter")->isHidden());
    QVERIFY(!window->timer()->isActive());
    QCOMPARE(QApplication::focusWidget(), find<QPushButton>("cmdagain"));

    // Finished: the box takes no typing and Enter in it judges nothing.
    auto* box = find<QLineEdit>("txtanswer");
    // Focus is put back on the box by hand, since the finish moved it away.
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("5"));
    QVERIFY(box->text().isEmpty());
    // Return in the locked box changes no count.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(window->state().Totaltried, 3);
}

// A one-problem run ends on a wrong answer just as on a right one; the message keeps "problems" in
// the plural even for 1.
void tst_DrillWindow::oneWrongAnswerFinishes()
{
    open(Operation::Multiplication, 1);
    answer(QString::number(window->problem().Answer + 1));
    QCOMPARE(text("lblcongrats"),
             QStringLiteral("Congratulations ANN\r\nYou have 0 right out of 1 problems"));
}

// A name that looks like markup is the learner's name all the same: shown as typed, the
// congratulation's two lines kept apart.
void tst_DrillWindow::nameShownAsTyped()
{
    // A name written as HTML font markup.
    settings.Username = "<FONT COLOR=RED SIZE=7>BIG</FONT>";
    open(Operation::Addition, 1);
    answer(rightAnswer());
    auto* congrats = find("lblcongrats");
    QCOMPARE(congrats->text(), QStringLiteral("Congratulations <FONT COLOR=RED SIZE=7>BIG</FONT>"
                                              "\r\nYou have 1 right out of 1 problems"));
    // The label counts as plain when its format is PlainText, or when it is AutoText on a text
    // that Qt::mightBeRichText does not take for markup.
    const bool plain =
        congrats->textFormat() == Qt::PlainText ||
        (congrats->textFormat() == Qt::AutoText && !Qt::mightBeRichText(congrats->text()));
    QVERIFY2(plain, "the congratulation is drawn as markup");
}

// Every row answers the same problem, 999 + 1 = 1000, which the test itself sets up. Each row
// holds the locale in force, the text put in the box and the comment expected.
void tst_DrillWindow::answerReadInTheLearnersLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("comment");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale french(QLocale::French, QLocale::France);
    const QString correct = QStringLiteral("Correct");
    const QString notANumber = QStringLiteral("Please enter a number.");
    // German groups thousands with a dot, so "1.000" is one thousand and right; the grouped form
    // with a decimal comma is right too.
    QTest::addRow("German 1.000") << german << "1.000" << correct;
    QTest::addRow("German 1.000,0") << german << "1.000,0" << correct;
    QTest::addRow("German 1000") << german << "1000" << correct;
    // A grouping dot in the wrong place makes the text no number at all.
    QTest::addRow("German 10.00") << german << "10.00" << notANumber;
    // "7.000" is read as seven thousand, which is wrong; the comment repeats the text exactly as
    // typed.
    QTest::addRow("German 7.000")
        << german << "7.000"
        << "Wrong\r\nYou entered 999 + 1 = 7.000\r\nThe correct answer is 1000";
    // The French group separator comes from the locale's own data instead of being written into
    // the test.
    QTest::addRow("French grouped") << french << "1" + french.groupSeparator() + "000" << correct;
    // A dot as the decimal point is still accepted under French.
    QTest::addRow("French 1000.0") << french << "1000.0" << correct;
    // Under US English, "1.000" is one with a decimal point, hence wrong.
    QTest::addRow("English 1.000")
        << english << "1.000"
        << "Wrong\r\nYou entered 999 + 1 = 1.000\r\nThe correct answer is 1000";
    // A grouping comma is rejected under US English, while the German rows accept their grouping
    // dot.
    QTest::addRow("English 1,000") << english << "1,000" << notANumber;
    // Arabic-Indic and Eastern Arabic-Indic digits are the same digits, in every locale.
    const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
    // Both sets of Arabic-Indic digits are read as their values under English too, and may be
    // mixed with Latin digits within one number.
    QTest::addRow("English, Arabic-Indic") << english << QString::fromUtf8("١٠٠٠") << correct;
    QTest::addRow("English, Eastern Arabic-Indic")
        << english << QString::fromUtf8("۱۰۰۰") << correct;
    QTest::addRow("English, mixed digits") << english << QString::fromUtf8("1٠٠0") << correct;
    QTest::addRow("English, Arabic-Indic wrong")
        << english << QString::fromUtf8("٧")
        << QString::fromUtf8("Wrong\r\nYou entered 999 + 1 = ٧\r\nThe correct answer is 1000");
    QTest::addRow("Egyptian, Arabic-Indic") << egyptian << QString::fromUtf8("١٠٠٠") << correct;
    // The Arabic thousands separator is accepted under the Egyptian locale.
    QTest::addRow("Egyptian, Arabic thousands")
        << egyptian << QString::fromUtf8("١٬٠٠٠") << correct;
    // Latin digits are still read under the Egyptian locale.
    QTest::addRow("Egyptian, European digits") << egyptian << "1000" << correct;
}

// Numbers are read as the learner's locale writes them, its grouping of thousands included.
void tst_DrillWindow::answerReadInTheLearnersLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, comment);
    // The default locale before this row, put back after the answer.
    const QLocale learners;
    // Set before the window opens, so the window and its box work in the row's locale.
    QLocale::setDefault(locale);
    // Both ranges are single values, so every problem is 999 + 1.
    settings.Firstlower = settings.Firstupper = 999;
    settings.Secondlower = settings.Secondupper = 1;
    open(Operation::Addition, 2);
    // Set, not typed: the test's key events carry Latin-1 letters only.
    auto* box = find<QLineEdit>("txtanswer");
    box->setText(typed);
    QTest::keyClick(box, Qt::Key_Return);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the row's locale as the default for later tests.
    QLocale::setDefault(learners);
    QCOMPARE(text("lblcomment"), comment);
}

void tst_DrillWindow::finishedRunTakesNothing()
{
    // A one-problem run that the right answer finishes at once.
    open(Operation::Subtraction, 1);
    answer(rightAnswer());
    // Copies of the state and the verdict at the finish, compared against after the attempts
    // below.
    const DrillState finished = window->state();
    const QString comment = text("lblcomment");

    // What a screen reader or switch access can still reach: the locked box's text, and the
    // hidden check button's press action.
    auto* box = find<QLineEdit>("txtanswer");
    QAccessibleInterface* boxAccess = QAccessible::queryAccessibleInterface(box);
    QVERIFY(boxAccess);
    // Both routes try to put 7 into the locked box: through the accessibility interface, and
    // directly in code.
    boxAccess->setText(QAccessible::Value, QStringLiteral("7"));
    box->setText(QStringLiteral("7"));
    QAccessibleInterface* check =
        QAccessible::queryAccessibleInterface(find<QPushButton>("cmdEnter"));
    QVERIFY(check && check->actionInterface());
    // Both routes try to press the hidden check button: its accessible press action, and a direct
    // click.
    check->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    find<QPushButton>("cmdEnter")->click();

    // The box ends up empty, no count moves and the verdict is unchanged.
    QVERIFY(box->text().isEmpty());
    QCOMPARE(window->state().Totaltried, finished.Totaltried);
    QCOMPARE(window->state().Remaining, 0);
    QCOMPARE(text("lblattempted"), QStringLiteral("1"));
    QCOMPARE(text("lblcomment"), comment);

    // Play Again opens the box to answers once more.
    QTest::mouseClick(find<QPushButton>("cmdagain"), Qt::LeftButton);
    answer(rightAnswer());
    // The first answer of the new run counts as 1, so Play Again reset the counts as well.
    QCOMPARE(window->state().Totaltried, 1);
}

void tst_DrillWindow::answersLeaveNothingToUndo()
{
    // A right answer, a wrong one and a rejected entry, each submitted with Return.
    open(Operation::Multiplication, 5);
    answer(rightAnswer());
    answer(QStringLiteral("12345"));
    answer(QStringLiteral("not a number"));
    auto* box = find<QLineEdit>("txtanswer");
    // The box keeps no undo history across answers, and Ctrl+Z leaves it empty, so an earlier
    // answer cannot be brought back.
    QVERIFY(!box->isUndoAvailable());
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(box->text().isEmpty());
}

void tst_DrillWindow::zeroProblemsRunOn()
{
    // With zero problems the run has no end. Each answer counts the remaining number down past
    // zero, to -1, -2 and -3; no congratulation appears, and the check button stays.
    open(Operation::Subtraction, 0);
    QCOMPARE(text("lblremaining"), QStringLiteral("0"));
    for (int i = 1; i <= 3; ++i) {
        answer(rightAnswer());
        QCOMPARE(text("lblremaining"), QString::number(-i));
    }
    QVERIFY(text("lblcongrats").isEmpty());
    QVERIFY(!find<QPushButton>("cmdEnter")->isHidden());
}

void tst_DrillWindow::playAgainMidRun()
{
    // One answer and two hand ticks, then Play Again in the middle of the run.
    open(Operation::Division, 4);
    answer(rightAnswer());
    window->tick();
    window->tick();
    QCOMPARE(text("lblTime"), QStringLiteral("0hrs:0min:2sec"));
    QTest::mouseClick(find<QPushButton>("cmdagain"), Qt::LeftButton);

    // Play Again counts a second attempt and clears the tries, counters, verdict, congratulation
    // and faces. The remaining count goes back to the full four.
    QCOMPARE(window->state().Attempts, 2);
    QCOMPARE(window->state().Totaltried, 0);
    QVERIFY(text("lblright").isEmpty() && text("lblattempted").isEmpty());
    QVERIFY(text("lblcomment").isEmpty() && text("lblcongrats").isEmpty());
    QCOMPARE(text("lblremaining"), QStringLiteral("4"));
    QVERIFY(!find("imgsmile")->isVisible() && !find("imgsad")->isVisible());
    QCOMPARE(QApplication::focusWidget(), find<QLineEdit>("txtanswer"));
    // The old time shows until the first tick of the new run.
    QCOMPARE(text("lblTime"), QStringLiteral("0hrs:0min:2sec"));
    // After one tick the clock reads one second, so its count restarted at Play Again.
    window->tick();
    QCOMPARE(text("lblTime"), QStringLiteral("0hrs:0min:1sec"));
}

// After the finish, focus sits on Play Again, so pressing Return there starts the next run.
void tst_DrillWindow::playAgainByEnterAfterTheFinish()
{
    open(Operation::Addition, 1);
    answer(rightAnswer());
    QCOMPARE(QApplication::focusWidget(), find<QPushButton>("cmdagain"));
    QTest::keyClick(find<QPushButton>("cmdagain"), Qt::Key_Return);
    QCOMPARE(window->state().Attempts, 2);
    QVERIFY(!find<QLineEdit>("txtanswer")->isReadOnly());
    QVERIFY(!find<QPushButton>("cmdEnter")->isHidden());
    // The new run's clock is running again.
    QVERIFY(window->timer()->isActive());
    answer(rightAnswer());
    // The new run's first right answer counts as 1.
    QCOMPARE(window->state().Totalright, 1);
}

void tst_DrillWindow::clockRunsUntilTheFinish()
{
    // Sixty-one hand ticks make one minute and one second; after the finish, a further tick leaves
    // the clock as it was.
    open(Operation::Addition, 1);
    for (int i = 0; i < 61; ++i)
        window->tick();
    QCOMPARE(text("lblTime"), QStringLiteral("0hrs:1min:1sec"));
    answer(rightAnswer());
    window->tick();
    QCOMPARE(text("lblTime"), QStringLiteral("0hrs:1min:1sec"));
}

void tst_DrillWindow::labelsShowOnlyTheAcceptedProblem()
{
    // Top 5..10: a drawn 1 is rejected, 6 is posed; bottom 3.
    settings.Firstlower = 5;
    // Traced: 0.0 gives 1, which is below the lowest 5 and is thrown away. Then 0.5 gives 10 × 0.5
    // + 1 = 6 for the top, and 0.2 gives 10 × 0.2 + 1 = 3 for the bottom.
    scripted = std::make_unique<ScriptedRandom>(std::initializer_list<float>{0.0f, 0.5f, 0.2f});
    open(Operation::Addition, 2);
    // Only the accepted 6 reaches the label, not the rejected 1.
    QCOMPARE(text("lblFirstnumber"), QStringLiteral("6"));
    QCOMPARE(text("lblSecondnumber"), QStringLiteral("3"));
    QCOMPARE(window->problem().Answer, 9);
}

// A lone 5 over a lone 5 can only divide by its own top, which division does not pose, so no
// problem can be made.
void tst_DrillWindow::rangesWithoutAProblemAreSaidSo()
{
    settings.Firstlower = 5;
    settings.Firstupper = 5;
    settings.Secondlower = 5;
    settings.Secondupper = 5;
    open(Operation::Division, 3);
    // The comment says so in place of a problem. The top number stays blank, and the box and check
    // button are shut as at a finish.
    QVERIFY(text("lblcomment").startsWith(QStringLiteral("No problem can be made")));
    QVERIFY(text("lblFirstnumber").isEmpty());
    QVERIFY(find<QLineEdit>("txtanswer")->isReadOnly());
    QVERIFY(find<QPushButton>("cmdEnter")->isHidden());
}

void tst_DrillWindow::menuAndExitClose()
{
    // The Menu button emits closed once. The window then goes away, which the guarded pointer
    // shows by turning null; this is polled, as it need not happen at once.
    open(Operation::Addition, 3);
    QSignalSpy closed(window.data(), &DrillWindow::closed);
    QTest::mouseClick(find<QPushButton>("cmdmenu"), Qt::LeftButton);
    QCOMPARE(closed.size(), 1);
    QTRY_VERIFY(!window);

    open(Operation::Addition, 3);
    QStringList order;
    // Both signals are logged in order of arrival; the Exit item emits closed before
    // exitRequested.
    connect(window.data(), &DrillWindow::closed, this, [&] { order << "closed"; });
    connect(window.data(), &DrillWindow::exitRequested, this, [&] { order << "exit"; });
    find<QAction>("mnuExit")->trigger();
    QCOMPARE(order, (QStringList{"closed", "exit"}));
}

// QTEST_MAIN builds a QApplication, which the widgets need.
QTEST_MAIN(tst_DrillWindow)
#include "tst_drillwindow.moc"
