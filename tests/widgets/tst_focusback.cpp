// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/modaldialog.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace {

struct Told
{
    QObject* object;
    QAccessible::Event type;
    bool windowActive;
};

QList<Told> told;
QWidget* watchedWindow = nullptr;

void record(QAccessibleEvent* event)
{
    told.append({event->object(), event->type(), watchedWindow && watchedWindow->isActiveWindow()});
}

} // namespace

// The box of runModal() over a window whose name box has the keyboard: once the box has
// closed, the window is active again, and a screen reader is told that the focus is in the
// name box, after everything the box itself told.
class tst_FocusBack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void focusToldOnceTheWindowIsBack_data();
    void focusToldOnceTheWindowIsBack();

private:
    std::unique_ptr<QWidget> window;
    QLineEdit* name = nullptr;
};

void tst_FocusBack::initTestCase()
{
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "no accessibility bus: run through with-accessibility-bus", 10000);
}

void tst_FocusBack::init()
{
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    name = new QLineEdit;
    layout->addWidget(name);
    layout->addWidget(new QLineEdit);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    name->setFocus();
    QTRY_VERIFY(name->hasFocus());
    watchedWindow = window.get();
    told.clear();
    QAccessible::installUpdateHandler(&record);
}

void tst_FocusBack::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    watchedWindow = nullptr;
    window.reset();
}

void tst_FocusBack::focusToldOnceTheWindowIsBack_data()
{
    QTest::addColumn<bool>("boxTakesTheKeyboard");
    QTest::addRow("a box that takes the keyboard") << true;
    // Qt itself then tells nothing of the focus, which never moved.
    QTest::addRow("a box that leaves the keyboard where it is") << false;
}

void tst_FocusBack::focusToldOnceTheWindowIsBack()
{
    QFETCH(bool, boxTakesTheKeyboard);
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Drillmate"),
                                QStringLiteral("Please Enter Name"), QMessageBox::Ok, window.get());
    box->setAttribute(Qt::WA_ShowWithoutActivating, !boxTakesTheKeyboard);
    QTimer::singleShot(0, box, [box, boxTakesTheKeyboard] {
        if (boxTakesTheKeyboard)
            QTRY_VERIFY(box->isActiveWindow());
        box->accept();
    });
    QCOMPARE(runModal(window.get(), box), int(QDialog::Accepted));
    qsizetype closed = told.size();
    delete box;
    // The test's X server has no window manager to give the keyboard back to the window the
    // box stood over, as one does now and then on a loaded machine: the window asks for it.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(name->hasFocus());

    const auto focusBack = [&] {
        for (qsizetype i = closed; i < told.size(); ++i) {
            if (told[i].object == name && told[i].type == QAccessible::Focus &&
                told[i].windowActive)
                return true;
        }
        return false;
    };
    QTRY_VERIFY2(focusBack(), "the name box's focus was not told once the window was back");
    // Nothing told after it moves the focus elsewhere.
    for (qsizetype i = closed; i < told.size(); ++i) {
        if (told[i].type == QAccessible::Focus)
            QCOMPARE(told[i].object, name);
    }
}

QTEST_MAIN(tst_FocusBack)
#include "tst_focusback.moc"
