// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// The program's end with a box of the print path open, in the program's own event loop: a
// signal ends the box that is open and lets no other open, and once the last window has
// closed no box opens at all. Either ends the boxes for good, as it does in the program, so
// CTest runs each case in a process of its own (tst_programend FUNCTION:ROW).

#include "app/quitonsignal.h"
#include "modalscript.h"
#include "programfixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <optional>
#include <utility>

namespace {

// A program that does not end fails the case instead of hanging it.
constexpr int watchdogMs = 20000;
constexpr int watchdogStatus = 99;

const QString question =
    QStringLiteral("box: The report could not be printed: the print system is not running.\n"
                   "Save the report as a PDF instead?");

// Each case ends the boxes of its process for good: only the first case run in it counts.
bool firstCase()
{
    static bool ran = false;
    return !std::exchange(ran, true);
}

} // namespace

class tst_ProgramEnd : public QObject
{
    Q_OBJECT

private slots:
    void signalEndsTheOpenBox_data();
    void signalEndsTheOpenBox();
    void noBoxOpensOnceTheLastWindowHasClosed();
};

void tst_ProgramEnd::signalEndsTheOpenBox_data()
{
    QTest::addColumn<int>("number");
    // 0: the question that offers the PDF, 1: the save dialog, 2: the box that says it was saved.
    QTest::addColumn<int>("stage");
    for (const auto& [name, number] : {std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGINT", SIGINT},
                                       std::pair{"SIGHUP", SIGHUP}}) {
        QTest::addRow("%s, question", name) << number << 0;
        QTest::addRow("%s, save dialog", name) << number << 1;
        QTest::addRow("%s, box after it", name) << number << 2;
    }
}

// The print system is not running: the question offers the PDF, Yes opens the save dialog, and
// once it is saved a box says where. The signal comes while one of them is open; it closes,
// nothing else opens, and the program's event loop ends with the signal noted.
void tst_ProgramEnd::signalEndsTheOpenBox()
{
    QFETCH(int, number);
    QFETCH(int, stage);
    if (!firstCase())
        QSKIP("a case of its own process only: run it as CTest does, tst_programend "
              "FUNCTION:ROW");
    RealDialogs dialogs;
    ProgramFixture app(dialogs);
    app.fakes.printer.result = {PrintResult::Status::NoPrintSystem, {}};
    DrillWindow* drill = app.openDrill({.problems = QStringLiteral("1")});
    QVERIFY(drill);
    auto* answer = control<QLineEdit>(drill, "txtanswer");
    QTest::keyClicks(answer, QString::number(drill->problem().Answer));
    QTest::keyClick(answer, Qt::Key_Return);

    const QuitOnSignal watch;
    ModalScript script;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString saved = folder.filePath(QStringLiteral("report.pdf"));
    if (stage >= 1)
        script.steps.push_back([](QWidget* modal) {
            qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
        });
    if (stage >= 2)
        script.steps.push_back([saved](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            dialog->selectFile(saved);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
    script.steps.push_back([number](QWidget*) { std::raise(number); });
    QTimer::singleShot(0, drill,
                       [drill] { QTest::keyClick(drill, Qt::Key_P, Qt::ControlModifier); });
    QTimer::singleShot(watchdogMs, qApp, [] { QCoreApplication::exit(watchdogStatus); });

    QCOMPARE(QApplication::exec(), 0);

    QCOMPARE(watch.received(), std::optional<int>(number));
    // Where it was saved is the dialog's to say: Qt 6.8 keeps the name it proposed.
    const QStringList stages{question, QStringLiteral("QFileDialog"),
                             QStringLiteral("box: The report was saved as ")};
    QCOMPARE(script.seen.size(), stage + 1);
    for (int seen = 0; seen <= stage; ++seen)
        QVERIFY2(script.seen[seen].startsWith(stages[seen]), qPrintable(script.seen[seen]));
    QCOMPARE(script.unexpected, QStringList());
    QVERIFY(!app.program.printing());
}

// The learner closes the last window, and what is still under way then asks for a box, owned
// by no window, as the answer of a print that outlived its window would: none opens.
void tst_ProgramEnd::noBoxOpensOnceTheLastWindowHasClosed()
{
    if (!firstCase())
        QSKIP("a case of its own process only: run it as CTest does, tst_programend "
              "FUNCTION:ROW");
    RealDialogs dialogs;
    ProgramFixture app(dialogs);
    ModalScript script;
    QString chosen = QStringLiteral("not asked");
    bool told = false;
    // After the program's own answer to the last window: it connected first.
    connect(qApp, &QGuiApplication::lastWindowClosed, this, [&] {
        chosen = dialogs.saveDialog.askPdfPath(nullptr, QStringLiteral("/tmp/report.pdf"));
        dialogs.messages.inform(nullptr, QStringLiteral("The report could not be saved."));
        told = true;
    });
    QTimer::singleShot(0, app.setup(),
                       [&] { control<QAction>(app.setup(), "mnuExit")->trigger(); });
    QTimer::singleShot(watchdogMs, qApp, [] { QCoreApplication::exit(watchdogStatus); });

    QCOMPARE(QApplication::exec(), 0);

    QVERIFY(told);
    QCOMPARE(chosen, QString());
    QCOMPARE(script.seen, QStringList());
    QVERIFY(!app.setup());
}

QTEST_MAIN(tst_ProgramEnd)
#include "tst_programend.moc"
