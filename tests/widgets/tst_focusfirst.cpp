// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/focusfirst.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace {

// One event that Qt sent to the screen reader: the object it is about and its kind.
struct Told
{
    QObject* object;
    QAccessible::Event type;
};

// What leaves Qt for the screen reader, in order.
QList<Told> told;

// The update handler that init() installs. It appends every event in the order Qt sends it, so
// positions in `told` show what was told first.
void record(QAccessibleEvent* event)
{
    told.append({event->object(), event->type()});
}

} // namespace

// Checks tellFocusBeforeSelection() on a box that sits between two other controls. When the
// keyboard reaches the box, its focus event must come before any selection or caret event, and
// exactly one focus event must be sent.
class tst_FocusFirst : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void focusToldBeforeTheSelection_data();
    void focusToldBeforeTheSelection();
    void otherFocusTellsNothingMore();

private:
    std::unique_ptr<QWidget> window;
    QLineEdit* before = nullptr;
    QLineEdit* box = nullptr;
    QPushButton* after = nullptr;
};

void tst_FocusFirst::initTestCase()
{
    // Qt hands its accessibility events on only while a screen reader could hear them.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "no accessibility bus: run through with-accessibility-bus", 10000);
}

// tellFocusBeforeSelection() is applied before the window is shown. The handler is installed only
// once the window is active, so events from showing the window are never recorded.
void tst_FocusFirst::init()
{
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    before = new QLineEdit(QStringLiteral("ann"));
    auto* caption = new QLabel(QStringLiteral("&Count:"));
    box = new QLineEdit(QStringLiteral("50"));
    caption->setBuddy(box);
    after = new QPushButton(QStringLiteral("Begin"));
    layout->addWidget(before);
    layout->addWidget(caption);
    layout->addWidget(box);
    layout->addWidget(after);
    tellFocusBeforeSelection(box);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    told.clear();
    QAccessible::installUpdateHandler(&record);
}

// The handler is removed before the window is destroyed, so events from tearing down the widgets
// do not reach `told`.
void tst_FocusFirst::cleanup()
{
    QAccessible::installUpdateHandler(nullptr);
    window.reset();
}

// Each row reaches the box a different way. Tab starts from `before`, Shift+Tab starts from
// `after`, and Alt+C uses the caption's "&Count" mnemonic, which passes the focus to its buddy,
// the box.
void tst_FocusFirst::focusToldBeforeTheSelection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("fromAfter");
    QTest::addRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << false;
    QTest::addRow("Shift+Tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << true;
    QTest::addRow("Alt+letter") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::AltModifier)
                                << false;
}

void tst_FocusFirst::focusToldBeforeTheSelection()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, fromAfter);
    // The cast gives both branches of the conditional one type, since QLineEdit and QPushButton
    // differ.
    QWidget* start = fromAfter ? static_cast<QWidget*>(after) : before;
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());
    // The handler is off while `told` is cleared. That drops the events from focusing `start`, so
    // only the events of the key press remain.
    QAccessible::installUpdateHandler(nullptr);
    told.clear();
    QAccessible::installUpdateHandler(&record);

    QTest::keyClick(start, Qt::Key(key), modifiers);
    QVERIFY(box->hasFocus());
    // What a sighted learner sees stays: the whole text selected, the caret at its end.
    QTRY_COMPARE(box->selectedText(), QStringLiteral("50"));
    QCOMPARE(box->cursorPosition(), 2);

    // These hold the indexes of the box's first focus event and its first text event; -1 means
    // none has been seen yet. For example, `told` = [Focus, TextSelectionChanged] gives focus 0
    // and firstTextEvent 1, which passes.
    qsizetype focus = -1;
    qsizetype firstTextEvent = -1;
    for (qsizetype i = 0; i < told.size(); ++i) {
        if (told[i].object != box)
            continue;
        if (told[i].type == QAccessible::Focus && focus < 0)
            focus = i;
        const bool textEvent = told[i].type == QAccessible::TextSelectionChanged ||
                               told[i].type == QAccessible::TextCaretMoved;
        if (textEvent && firstTextEvent < 0)
            firstTextEvent = i;
    }
    QVERIFY2(focus >= 0, "the box's focus was never told");
    QVERIFY2(firstTextEvent >= 0, "the box told no selection");
    QVERIFY2(focus < firstTextEvent, "the selection was told before the focus");
    // One focus event: Orca skips the first of two as a duplicate.
    QCOMPARE(std::count_if(told.cbegin(), told.cend(),
                           [this](const Told& each) {
                               return each.object == box && each.type == QAccessible::Focus;
                           }),
             1);
}

// `told` still holds everything since init(), so the count covers the whole focus change.
void tst_FocusFirst::otherFocusTellsNothingMore()
{
    // Focus given by the program selects nothing; Qt's own focus event is the only one.
    box->setFocus(Qt::OtherFocusReason);
    QVERIFY(box->hasFocus());
    qsizetype focusEvents = 0;
    for (const Told& each : told)
        focusEvents += each.object == box && each.type == QAccessible::Focus;
    QCOMPARE(focusEvents, 1);
    // A focus reason that is not a key press leaves the text unselected.
    QVERIFY(!box->hasSelectedText());
}

QTEST_MAIN(tst_FocusFirst)
#include "tst_focusfirst.moc"
