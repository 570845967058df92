// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "fakes.h"
#include "lookup.h"
#include "metatypes.h"
#include "platform/translations.h"
#include "setup/setupwindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>
#include <string>

// Drives the setup window through real mouse, keyboard and accessibility input. Fakes stand in for
// message boxes, randomness and the colour dialog, so each refusal, question and result can be
// read back.
class tst_SetupWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test function below, so each test starts
    // from a new window and new fakes.
    void init();
    void cleanup();

    void opensAsDesigned();
    void tabOrder();
    void menusByKeyboard();
    // Each _data slot supplies rows for the test function of the same name, which runs once per
    // row.
    void boxesTellTheirTextAsOneRun_data();
    void boxesTellTheirTextAsOneRun();
    void optionButtonsArrangeTheFrames();
    void divisionChosenAnyWayArrangesTheFrames_data();
    void divisionChosenAnyWayArrangesTheFrames();
    void enterInAnyBoxRunsBegin_data();
    void enterInAnyBoxRunsBegin();
    void refusalMovesTheFocusAndKeepsTheTexts();
    void missingOperationLeavesTheFocus();
    void subtractionQuestion_data();
    void subtractionQuestion();
    void divisionCopyStaysAfterARefusal();
    void successfulBeginOpensThenHides();
    void hiddenWindowTakesNothing();
    void exitClosesTheWindow();
    void speaksTheLearnersLanguage();

private:
    QLineEdit* box(const char* name) const { return control<QLineEdit>(window, name); }
    QRadioButton* option(const char* name) const { return control<QRadioButton>(window, name); }
    QGroupBox* frame(const char* name) const { return control<QGroupBox>(window, name); }
    // Types key by key after whatever the box already holds, so a box has to be cleared first for
    // its text to be replaced.
    void fill(const char* name, const QString& text) { QTest::keyClicks(box(name), text); }
    // Fills a whole exercise for the learner ann with the given operation, problem count and
    // ranges.
    void fillExercise(const char* operation, const QString& problems, const QString& firstLower,
                      const QString& firstUpper, const QString& secondLower,
                      const QString& secondUpper);

    // init replaces these only after cleanup has deleted the previous window, so a window never
    // outlives the fakes it was given.
    std::unique_ptr<FakeMessageBoxes> messages;
    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<FakeColorDialog> colors;
    // A raw pointer that cleanup deletes and speaksTheLearnersLanguage replaces partway through
    // its test.
    SetupWindow* window = nullptr;
};

void tst_SetupWindow::init()
{
    messages = std::make_unique<FakeMessageBoxes>();
    random = std::make_unique<ScriptedRandom>();
    colors = std::make_unique<FakeColorDialog>();
    window = new SetupWindow(*messages, *random, *colors);
    window->show();
    // Focus checks in the tests rely on an active window, and init fails the test here if the
    // window never becomes active.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void tst_SetupWindow::cleanup()
{
    // Installs the C locale's catalogue again, so a test that installed Spanish does not pass its
    // captions on to the next test's window.
    installTranslations(QLocale::c());
    delete window;
    window = nullptr;
}

void tst_SetupWindow::fillExercise(const char* operation, const QString& problems,
                                   const QString& firstLower, const QString& firstUpper,
                                   const QString& secondLower, const QString& secondUpper)
{
    fill("txtname", QStringLiteral("ann"));
    // The operation is clicked before the ranges are typed because choosing it rearranges the
    // frames and can rewrite the lower top box, which would undo typed values.
    QTest::mouseClick(option(operation), Qt::LeftButton);
    fill("txtnumberofproblems", problems);
    // The visibility checks let one helper serve division, which hides the lower top box and the
    // bottom frame. Their arguments are then ignored.
    if (box("txtfirstlower")->isVisible())
        fill("txtfirstlower", firstLower);
    fill("txtfirstupper", firstUpper);
    if (box("txtsecondlower")->isVisible()) {
        fill("txtsecondlower", secondLower);
        fill("txtsecondupper", secondUpper);
    }
}

void tst_SetupWindow::opensAsDesigned()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Drillmate"));
    // Only the width of the whole window is compared, because the menu bar sits above the central
    // widget and adds height that depends on the style.
    QCOMPARE(window->centralWidget()->size(), QSize(448, 402));
    QCOMPARE(window->size().width(), 448);
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));

    // No operation is chosen at start, so both frames stay hidden until an option is clicked.
    for (const char* name : {"optAdd", "optsub", "optmultiply", "optdivide"})
        QVERIFY(!option(name)->isChecked());
    QVERIFY(!frame("frmfirst")->isVisible());
    QVERIFY(!frame("frmsecond")->isVisible());
    for (const char* name : {"txtname", "txtnumberofproblems", "txtfirstlower", "txtfirstupper",
                             "txtsecondlower", "txtsecondupper"})
        QVERIFY(box(name)->text().isEmpty());
    QCOMPARE(box("txtnumberofproblems")->maxLength(), 4);
    // QTRY waits because focus reaches the name box through the event loop after activation.
    QTRY_COMPARE(QApplication::focusWidget(), box("txtname"));

    // The ampersands mark the mnemonics, which give Alt+F, Alt+C and Alt+H.
    const QStringList menus{"&File", "&Color", "&Help"};
    QStringList titles;
    for (QAction* menu : window->menuBar()->actions())
        titles << menu->text();
    QCOMPARE(titles, menus);
    QCOMPARE(control<QAction>(window, "mnuExit")->text(), QStringLiteral("E&xit"));
    QCOMPARE(control<QAction>(window, "mnuChgcolor")->shortcut(), QKeySequence("Ctrl+C"));
    QCOMPARE(control<QAction>(window, "mnuAbout")->shortcut(), QKeySequence("F1"));
    QCOMPARE(control<QPushButton>(window, "cmdBegin")->text(), QStringLiteral("Begin"));
}

void tst_SetupWindow::tabOrder()
{
    // Choosing Add shows both frames, giving the full form a learner would tab through.
    QTest::mouseClick(option("optAdd"), Qt::LeftButton);
    const QStringList expected{
        "optAdd",        "optsub",        "optmultiply",    "optdivide",      "txtnumberofproblems",
        "txtfirstlower", "txtfirstupper", "txtsecondlower", "txtsecondupper", "cmdBegin",
        "txtname"};
    QStringList chain;
    QWidget* widget = option("optAdd");
    // Walks the focus chain from Add and skips widgets that take no focus or have no object name,
    // such as labels and unnamed inner widgets. The expected list ends with txtname, so the chain
    // must lead from Begin back to the name box.
    for (int i = 0; i < expected.size(); ++i) {
        chain << widget->objectName();
        do {
            widget = widget->nextInFocusChain();
        } while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty());
    }
    QCOMPARE(chain, expected);
}

void tst_SetupWindow::menusByKeyboard()
{
    QMenuBar* bar = window->menuBar();
    auto* file = control<QMenu>(window, "mnuFile");
    // The name box must hold focus first so that the final Escape can be seen to hand focus back
    // to it.
    QTRY_COMPARE(QApplication::focusWidget(), box("txtname"));
    // A menu is named by its caption, as a screen reader says it.
    QCOMPARE(file->windowTitle(), QStringLiteral("File"));
    QCOMPARE(QAccessible::queryAccessibleInterface(file)->text(QAccessible::Name),
             QStringLiteral("File"));

    // F10 opens the first menu; Escape closes it, and Escape again leaves the menu bar.
    QTest::keyClick(box("txtname"), Qt::Key_F10);
    // The popup opens through the event loop, hence QTRY.
    QTRY_VERIFY(file->isVisible());
    QCOMPARE(bar->activeAction(), file->menuAction());
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());
    QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), box("txtname"));
}

void tst_SetupWindow::boxesTellTheirTextAsOneRun_data()
{
    // Rows cover a name, a one-digit count, a two-digit value and, for the other three boxes, the
    // six-character lowest 16-bit value with its minus sign.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addRow("name") << "txtname"
                          << "lena";
    QTest::addRow("one digit") << "txtnumberofproblems"
                               << "3";
    QTest::addRow("two digits") << "txtfirstlower"
                                << "50";
    for (const char* name : {"txtfirstupper", "txtsecondlower", "txtsecondupper"})
        QTest::addRow("%s", name) << name << "-32768";
}

void tst_SetupWindow::boxesTellTheirTextAsOneRun()
{
    // A screen reader ends the line it reads where the last run of attributes ends.
    QFETCH(QString, name);
    QFETCH(QString, text);
    // toLatin1 suffices because the object names are plain ASCII.
    QLineEdit* entry = box(name.toLatin1().constData());
    entry->setText(text);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(entry);
    QVERIFY(accessible && accessible->textInterface());
    // At every offset the box must report no attributes and one run over the whole text. For "50",
    // offsets 0 and 1 both give start 0 and end 2.
    for (int offset = 0; offset < int(text.size()); ++offset) {
        int start = -1;
        int end = -1;
        QCOMPARE(accessible->textInterface()->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, int(text.size()));
    }
    int start = -1;
    int end = -1;
    QCOMPARE(accessible->textInterface()->textAtOffset(0, QAccessible::LineBoundary, &start, &end),
             text);
    QCOMPARE(accessible->text(QAccessible::Value), text);
    QCOMPARE(accessible->text(QAccessible::Name), entry->accessibleName());
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().editable);
    // The box goes on taking text from a screen reader, as before.
    accessible->editableTextInterface()->replaceText(0, int(text.size()), QStringLiteral("7"));
    QCOMPARE(entry->text(), QStringLiteral("7"));
}

void tst_SetupWindow::optionButtonsArrangeTheFrames()
{
    // The 5 typed before division is chosen is replaced by 1 and hidden. Choosing multiplication
    // afterwards shows the box still holding 1, not 5.
    fill("txtfirstlower", QStringLiteral("5"));
    QTest::mouseClick(option("optdivide"), Qt::LeftButton);
    QVERIFY(option("optdivide")->isChecked());
    QVERIFY(!frame("frmsecond")->isVisible());
    QVERIFY(frame("frmfirst")->isVisible());
    QCOMPARE(frame("frmfirst")->title(), QStringLiteral("Choose Highest Value"));
    QVERIFY(!box("txtfirstlower")->isVisible());
    QVERIFY(!control<QWidget>(window, "lblfirstlower")->isVisible());
    QCOMPARE(box("txtfirstlower")->text(), QStringLiteral("1"));

    QTest::mouseClick(option("optmultiply"), Qt::LeftButton);
    QVERIFY(frame("frmsecond")->isVisible());
    QCOMPARE(frame("frmfirst")->title(), QStringLiteral("Top Number"));
    QVERIFY(box("txtfirstlower")->isVisible());
    QVERIFY(control<QWidget>(window, "lblfirstlower")->isVisible());
    QCOMPARE(box("txtfirstlower")->text(), QStringLiteral("1"));
}

namespace {

// Runs the named action of a control's accessibility interface, as a screen reader or switch
// access does.
void runAccessibleAction(QWidget* widget, const QString& name)
{
    // A failed QVERIFY here returns from this helper only, so the calling test goes on after it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible && accessible->actionInterface());
    accessible->actionInterface()->doAction(name);
}

} // namespace

void tst_SetupWindow::divisionChosenAnyWayArrangesTheFrames_data()
{
    QTest::addColumn<QString>("how");
    // Three ways of choosing division that avoid a plain click on the dot or caption.
    QTest::addRow("click right of the caption, inside the box") << "box";
    QTest::addRow("arrow key from Multiplication") << "key";
    QTest::addRow("accessibility toggle action") << "toggle";
}

void tst_SetupWindow::divisionChosenAnyWayArrangesTheFrames()
{
    QFETCH(QString, how);
    // 500 is typed so that the reset to 1 shows, whichever way division was chosen.
    fill("txtfirstlower", QStringLiteral("500"));
    QRadioButton* division = option("optdivide");
    if (how == "box") {
        // The box is wider than the dot and the caption.
        QTest::mouseClick(division, Qt::LeftButton, {},
                          QPoint(division->width() - 2, division->height() / 2));
    } else if (how == "key") {
        QTest::mouseClick(option("optmultiply"), Qt::LeftButton);
        // In one group of radio buttons, the right arrow moves the check from multiplication to
        // the next option, division.
        QTest::keyClick(option("optmultiply"), Qt::Key_Right);
    } else {
        runAccessibleAction(division, QAccessibleActionInterface::toggleAction());
    }
    QVERIFY(division->isChecked());
    QVERIFY(!frame("frmsecond")->isVisible());
    QCOMPARE(frame("frmfirst")->title(), QStringLiteral("Choose Highest Value"));
    QVERIFY(!box("txtfirstlower")->isVisible());
    QCOMPARE(box("txtfirstlower")->text(), QStringLiteral("1"));
}

void tst_SetupWindow::enterInAnyBoxRunsBegin_data()
{
    QTest::addColumn<QString>("boxName");
    // One row for every text box. Add keeps the bottom frame's boxes visible, so each of them can
    // take focus.
    for (const char* name : {"txtname", "txtnumberofproblems", "txtfirstlower", "txtfirstupper",
                             "txtsecondlower", "txtsecondupper"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

void tst_SetupWindow::enterInAnyBoxRunsBegin()
{
    QFETCH(QString, boxName);
    // With the name still empty, the first check refuses, whichever box Enter came from.
    QTest::mouseClick(option("optAdd"), Qt::LeftButton);
    QLineEdit* target = box(qPrintable(boxName));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    // Exactly one box is shown because the first failed check stops Begin, and focus moves to the
    // name box at fault.
    QCOMPARE(messages->shown.size(), 1);
    QCOMPARE(messages->lastText(), QStringLiteral("Please Enter Name"));
    QCOMPARE(QApplication::focusWidget(), box("txtname"));
}

void tst_SetupWindow::refusalMovesTheFocusAndKeepsTheTexts()
{
    // The bottom's highest is x, so the number check refuses before any range check, even though
    // the top range 5 to 3 is reversed.
    fillExercise("optAdd", "3", "5", "3", "1", "x");
    // Enter from the name box checks the whole form, and focus goes to the box at fault, not to
    // the box Enter came from.
    QTest::keyClick(box("txtname"), Qt::Key_Return);
    QCOMPARE(messages->lastText(),
             QStringLiteral("The HIGHEST VALUE of the BOTTOM NUMBER must be a number."));
    QCOMPARE(QApplication::focusWidget(), box("txtsecondupper"));

    // Cleared first because fill only appends: "x9" would fail the number check again.
    box("txtsecondupper")->clear();
    fill("txtsecondupper", QStringLiteral("9"));
    // Key_Enter from the keypad works like Return.
    QTest::keyClick(box("txtsecondupper"), Qt::Key_Enter);
    QCOMPARE(messages->lastText(),
             QStringLiteral("Your LOWEST VALUE for the TOP NUMBER cannot be higher than the "
                            "HIGHEST VALUE for the TOP NUMBER."));
    QCOMPARE(QApplication::focusWidget(), box("txtfirstlower"));
    // The refusal keeps every text as typed, the reversed 5 and 3 included, and the window stays
    // open.
    QCOMPARE(box("txtfirstlower")->text(), QStringLiteral("5"));
    QCOMPARE(box("txtfirstupper")->text(), QStringLiteral("3"));
    QCOMPARE(box("txtname")->text(), QStringLiteral("ann"));
    QVERIFY(window->isVisible());
}

void tst_SetupWindow::missingOperationLeavesTheFocus()
{
    // No option is clicked, so with the name and count filled, the operation check is the one that
    // refuses.
    fill("txtname", QStringLiteral("ann"));
    fill("txtnumberofproblems", QStringLiteral("3"));
    box("txtnumberofproblems")->setFocus();
    QTest::keyClick(box("txtnumberofproblems"), Qt::Key_Return);
    QCOMPARE(messages->lastText(),
             QStringLiteral("Please Choose Addition, Subtraction, Multiplication, or Division"));
    // This refusal leaves focus on the count box from which Enter came.
    QCOMPARE(QApplication::focusWidget(), box("txtnumberofproblems"));
}

void tst_SetupWindow::subtractionQuestion_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<bool>("opens");
    // Each row answers the negative-numbers question one way and says whether the drill should
    // open.
    QTest::addRow("No refuses") << Reply::No << false;
    QTest::addRow("Yes opens") << Reply::Yes << true;
}

void tst_SetupWindow::subtractionQuestion()
{
    QFETCH(Reply, reply);
    QFETCH(bool, opens);
    messages->reply = reply;
    QSignalSpy opened(window, &SetupWindow::drillRequested);
    // Subtraction with top 1 to 5 and bottom 6 to 9: the bottom's lowest, 6, exceeds the top's
    // highest, 5, which makes the window ask about negative results.
    fillExercise("optsub", "4", "1", "5", "6", "9");
    box("txtfirstupper")->setFocus();
    QTest::keyClick(box("txtfirstupper"), Qt::Key_Return);

    // The question is the first box shown and its answer is stored in the settings. No leads to
    // the range refusal. Yes allows negative results, opens the drill and hides the window.
    QCOMPARE(messages->shown.first().kind, FakeMessageBoxes::Kind::AskYesNo);
    QCOMPARE(messages->shown.first().text,
             QStringLiteral("Would you like negative numbers to be produced?"));
    QCOMPARE(window->settings().yesorno, std::optional<Reply>(reply));
    QCOMPARE(opened.size(), opens ? 1 : 0);
    QCOMPARE(window->isVisible(), !opens);
    if (!opens) {
        QCOMPARE(messages->lastText(),
                 QStringLiteral("Please check your LOWEST VALUE for the BOTTOM NUMBER, it can not "
                                "be higher than the HIGHEST VALUE of the TOP NUMBER."));
        // After No, focus lands on the top's highest box.
        QCOMPARE(QApplication::focusWidget(), box("txtfirstupper"));
    }
}

void tst_SetupWindow::divisionCopyStaysAfterARefusal()
{
    // Division up to 9 is refused as under 10. The empty strings for the hidden boxes are never
    // typed.
    fillExercise("optdivide", "4", "", "9", "", "");
    QTest::keyClick(box("txtfirstupper"), Qt::Key_Return);
    QCOMPARE(messages->lastText(), QStringLiteral("Highest Value must be 10 or higher"));
    QCOMPARE(QApplication::focusWidget(), box("txtfirstupper"));

    // Switching to Add shows the values division put into the hidden boxes: lower top 1 and bottom
    // 1 to 9, matching the top's highest.
    QTest::mouseClick(option("optAdd"), Qt::LeftButton);
    QCOMPARE(box("txtfirstlower")->text(), QStringLiteral("1"));
    QCOMPARE(box("txtsecondlower")->text(), QStringLiteral("1"));
    QCOMPARE(box("txtsecondupper")->text(), QStringLiteral("9"));
}

void tst_SetupWindow::successfulBeginOpensThenHides()
{
    QSignalSpy opened(window, &SetupWindow::drillRequested);
    bool visibleWhenOpened = false;
    // The lambda runs when the signal is emitted, so it records whether the window was still shown
    // at the moment it asked for the drill.
    connect(window, &SetupWindow::drillRequested, this,
            [&] { visibleWhenOpened = window->isVisible(); });
    // Division from 1, set by the window, up to 20 with 10 problems. The settings show the name
    // upper-cased to ANN and the bottom range as 1 to 20.
    fillExercise("optdivide", "10", "", "20", "", "");
    QTest::mouseClick(control<QPushButton>(window, "cmdBegin"), Qt::LeftButton);

    QCOMPARE(opened.size(), 1);
    // The signal's first argument carries the chosen operation.
    QCOMPARE(opened.first().first().value<Operation>(), Operation::Division);
    QVERIFY(visibleWhenOpened);
    QVERIFY(!window->isVisible());
    // A successful Begin shows no message box at all.
    QVERIFY(messages->shown.isEmpty());
    const ExerciseSettings& settings = window->settings();
    QCOMPARE(settings.Username, std::string("ANN"));
    QCOMPARE(settings.Numberofproblems, std::int16_t(10));
    QCOMPARE(settings.Firstlower, std::int16_t(1));
    QCOMPARE(settings.Secondlower, std::int16_t(1));
    QCOMPARE(settings.Secondupper, std::int16_t(20));
}

void tst_SetupWindow::hiddenWindowTakesNothing()
{
    QSignalSpy opened(window, &SetupWindow::drillRequested);
    // Add from 1 to 9 over 1 to 9 passes every check, so the drill opens and the window hides.
    fillExercise("optAdd", "3", "1", "9", "1", "9");
    QTest::keyClick(box("txtname"), Qt::Key_Return);
    QCOMPARE(opened.size(), 1);
    QVERIFY(!window->isVisible());

    // What an accessibility tool can still reach while the drill window is open.
    box("txtname")->setText(QStringLiteral("bob"));
    box("txtfirstupper")->setText(QStringLiteral("90"));
    runAccessibleAction(option("optsub"), QAccessibleActionInterface::toggleAction());
    runAccessibleAction(control<QPushButton>(window, "cmdBegin"),
                        QAccessibleActionInterface::pressAction());

    QCOMPARE(opened.size(), 1);
    QCOMPARE(box("txtname")->text(), QStringLiteral("ann"));
    QCOMPARE(box("txtfirstupper")->text(), QStringLiteral("9"));
    QVERIFY(option("optAdd")->isChecked());
    // The stored settings keep the first run's highest top value.
    QCOMPARE(window->settings().Firstupper, std::int16_t(9));

    // Shown again, it takes entries as before.
    window->show();
    box("txtname")->setText(QStringLiteral("bob"));
    QCOMPARE(box("txtname")->text(), QStringLiteral("bob"));
}

void tst_SetupWindow::exitClosesTheWindow()
{
    // Triggering Exit must leave the window hidden.
    control<QAction>(window, "mnuExit")->trigger();
    QVERIFY(!window->isVisible());
}

// The captions, the question and the refusals all come from the catalogue.
void tst_SetupWindow::speaksTheLearnersLanguage()
{
    // The window is rebuilt after Spanish is installed so that its captions come from the new
    // catalogue. The same fakes are reused, and cleanup restores the C locale.
    installTranslations(QLocale(QStringLiteral("es_ES")));
    delete window;
    window = new SetupWindow(*messages, *random, *colors);
    window->show();

    QCOMPARE(option("optAdd")->text(), QStringLiteral("Suma"));
    QCOMPARE(control<QPushButton>(window, "cmdBegin")->text(), QStringLiteral("Empezar"));
    QCOMPARE(window->menuBar()->actions().first()->text(), QStringLiteral("&Archivo"));
    // Answering No leads from the question to the range refusal, so both can be read in Spanish.
    messages->reply = Reply::No;
    fillExercise("optsub", "4", "1", "5", "6", "9");
    QTest::keyClick(box("txtfirstupper"), Qt::Key_Return);
    QCOMPARE(messages->shown.first().text,
             QStringLiteral("¿Quieres que también salgan números negativos?"));
    QCOMPARE(messages->lastText(),
             QStringLiteral("Revisa el VALOR MÍNIMO del NÚMERO DE ABAJO: no puede ser mayor que "
                            "el VALOR MÁXIMO del NÚMERO DE ARRIBA."));
    // The division frame's title is translated as well.
    QTest::mouseClick(option("optdivide"), Qt::LeftButton);
    QCOMPARE(frame("frmfirst")->title(), QStringLiteral("Elige el máximo"));
}

// QTEST_MAIN creates the QApplication that widget tests need and runs every private slot, with
// init and cleanup around each test.
QTEST_MAIN(tst_SetupWindow)
#include "tst_setupwindow.moc"
