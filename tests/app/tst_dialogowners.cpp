// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// Windows closed while one of their modal dialogs is open, as the accessibility interface does
// it: it reaches a window's menu and buttons behind the modal box. The box ends, the window
// closes once it has, and the handler that opened the box goes no further.

#include "modalscript.h"
#include "programfixture.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace {

void trigger(QWidget* window, const char* action)
{
    control<QAction>(window, action)->trigger();
}

} // namespace

class tst_DialogOwners : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setupClosedUnderItsDialog_data();
    void setupClosedUnderItsDialog();
    void drillClosedUnderItsDialog_data();
    void drillClosedUnderItsDialog();
    void beginDoesNotRunInsideItself();

private:
    DrillWindow* finishedDrill();

    std::unique_ptr<RealDialogs> dialogs;
    std::unique_ptr<ProgramFixture> app;
    std::unique_ptr<ModalScript> script;
};

void tst_DialogOwners::init()
{
    dialogs = std::make_unique<RealDialogs>();
    app = std::make_unique<ProgramFixture>(*dialogs);
    script = std::make_unique<ModalScript>();
}

void tst_DialogOwners::cleanup()
{
    script.reset();
    app.reset();
    dialogs.reset();
}

void tst_DialogOwners::setupClosedUnderItsDialog_data()
{
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QString>("dialog");
    QTest::addRow("Begin's refusal") << "refusal"
                                     << "box: Please Enter Name";
    QTest::addRow("the subtraction question")
        << "question"
        << "box: Would you like negative numbers to be produced?";
    QTest::addRow("the colour dialog") << "colour"
                                       << "QColorDialog";
    QTest::addRow("the cancelled colour's message") << "cancelled colour"
                                                    << "box: You clicked on the 'Cancel' button";
}

// File > Exit of the setup window while its box is open: the box ends, no exercise opens, no
// further box follows, and the window goes.
void tst_DialogOwners::setupClosedUnderItsDialog()
{
    QFETCH(QString, opens);
    QFETCH(QString, dialog);
    const QPointer<SetupWindow> setup = app->setup();
    const auto exit = [&](QWidget*) { trigger(setup, "mnuExit"); };
    if (opens == "cancelled colour")
        script->steps.push_back([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    script->steps.push_back(exit);

    if (opens == "refusal") {
        QTest::keyClick(control<QLineEdit>(setup, "txtname"), Qt::Key_Return);
    } else if (opens == "question") {
        app->begin({.operation = Operation::Subtraction});
    } else {
        trigger(setup, "mnuChgcolor");
    }

    QCOMPARE(script->seen.last(), dialog);
    QCOMPARE(script->unexpected, QStringList());
    QTRY_VERIFY(setup.isNull());
    for (const Operation operation : {Operation::Addition, Operation::Subtraction})
        QVERIFY(!app->program.drillWindow(operation));
}

void tst_DialogOwners::drillClosedUnderItsDialog_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QString>("closeBy");
    // The dialogs in the order they open; the window is closed under the last.
    QTest::addColumn<QStringList>("opened");
    const QString refusal = QStringLiteral(
        "box:  You have not completed the exercise. Please complete the exercise before printing.");
    const QString fault = QStringLiteral("box: The report could not be printed.\nOut of paper\n"
                                         "Save the report as a PDF instead?");
    QTest::addRow("refusal, File > Exit") << false << "exit" << QStringList{refusal};
    QTest::addRow("refusal, Menu") << false << "menu" << QStringList{refusal};
    QTest::addRow("print fault, File > Exit") << true << "exit" << QStringList{fault};
    QTest::addRow("save dialog, File > Exit")
        << true << "exit" << QStringList{fault, "QFileDialog"};
    QTest::addRow("save dialog, Menu") << true << "menu" << QStringList{fault, "QFileDialog"};
}

// The drill window closed while the report's box is open: the box ends, nothing more is asked,
// and the window goes; by File > Exit the setup window goes too, by Menu it is shown again.
void tst_DialogOwners::drillClosedUnderItsDialog()
{
    QFETCH(bool, finished);
    QFETCH(QString, closeBy);
    QFETCH(QStringList, opened);
    const QPointer<SetupWindow> setup = app->setup();
    const QPointer<DrillWindow> drill =
        finished ? finishedDrill() : app->openDrill({.problems = QStringLiteral("3")});
    QVERIFY(drill);
    app->fakes.printer.result = {PrintResult::Status::Failed, QStringLiteral("Out of paper")};
    // Yes to each question before the last dialog.
    for (qsizetype i = 0; i + 1 < opened.size(); ++i)
        script->steps.push_back([](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                box->button(QMessageBox::Yes)->click();
        });
    script->steps.push_back([&](QWidget*) {
        if (closeBy == "exit")
            trigger(drill, "mnuExit");
        else
            control<QPushButton>(drill, "cmdmenu")->click();
    });

    trigger(drill, "mnuReport");

    QTRY_COMPARE(script->seen, opened);
    QCOMPARE(script->unexpected, QStringList());
    QTRY_VERIFY(drill.isNull());
    if (closeBy == "exit")
        QTRY_VERIFY(setup.isNull());
    else
        QVERIFY(setup && setup->isVisible());
}

DrillWindow* tst_DialogOwners::finishedDrill()
{
    DrillWindow* drill = app->openDrill({.problems = QStringLiteral("1")});
    if (!drill)
        return nullptr;
    auto* answer = control<QLineEdit>(drill, "txtanswer");
    QTest::keyClicks(answer, QString::number(drill->problem().Answer));
    QTest::keyClick(answer, Qt::Key_Return);
    return drill;
}

// Begin pressed again behind the subtraction question does nothing: one question, one
// exercise.
void tst_DialogOwners::beginDoesNotRunInsideItself()
{
    SetupWindow* setup = app->setup();
    script->steps.push_back([setup](QWidget* modal) {
        control<QPushButton>(setup, "cmdBegin")->click();
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
    });
    app->begin({.operation = Operation::Subtraction});
    QCOMPARE(script->seen,
             QStringList{QStringLiteral("box: Would you like negative numbers to be produced?")});
    QCOMPARE(script->unexpected, QStringList());
    QVERIFY(app->program.drillWindow(Operation::Subtraction));
    QVERIFY(!setup->isVisible());
}

QTEST_MAIN(tst_DialogOwners)
#include "tst_dialogowners.moc"
