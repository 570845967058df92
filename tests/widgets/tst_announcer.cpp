// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "announcements.h"
#include "widgets/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

class tst_Announcer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toldOnceTheEventIsDone();
    void waitsUntilTheWindowIsActive();
    void oneEventsTextsGoTogether();
    void showsNothingAndTakesNoFocus();
    void together_data();
    void together();

private:
    void showWindow();

    std::unique_ptr<AnnouncementLog> log;
    std::unique_ptr<QWidget> window;
    QLineEdit* box = nullptr;
    QPushButton* button = nullptr;
    Announcer* announcer = nullptr;
};

void tst_Announcer::initTestCase()
{
    // Qt hands its accessibility events on only while a screen reader could hear them.
    // The bridge finds the accessibility bus over D-Bus, which takes a moment.
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                              "no accessibility bus: run through with-accessibility-bus", 10000);
}

void tst_Announcer::init()
{
    log = std::make_unique<AnnouncementLog>();
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    box = new QLineEdit;
    button = new QPushButton(QStringLiteral("Play Again"));
    layout->addWidget(box);
    layout->addWidget(button);
    announcer = new Announcer(window.get());
}

void tst_Announcer::cleanup()
{
    window.reset();
    log.reset();
}

void tst_Announcer::showWindow()
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
}

void tst_Announcer::toldOnceTheEventIsDone()
{
    showWindow();
    log->clear();
    announcer->announce(QStringLiteral("7 plus 3"), Announcer::Urgency::Polite);
    // Not yet: the focus move of the same event goes first.
    QVERIFY(log->heard().isEmpty());
    QTRY_COMPARE(log->said(), QStringLiteral("7 plus 3."));
    QCOMPARE(QApplication::focusWidget(), box);

    // The same text again is told again; an empty one is not told.
    log->clear();
    announcer->announce(QStringLiteral("7 plus 3"), Announcer::Urgency::Polite);
    announcer->announce(QString(), Announcer::Urgency::Assertive);
    QTRY_COMPARE(log->said(), QStringLiteral("7 plus 3."));
    QTest::qWait(50);
    QCOMPARE(log->heard().size(), 1);
}

void tst_Announcer::waitsUntilTheWindowIsActive()
{
    announcer->announce(QStringLiteral("4 times 6"), Announcer::Urgency::Polite);
    QTest::qWait(50);
    QVERIFY(log->heard().isEmpty());
    showWindow();
    QTRY_COMPARE(log->said(), QStringLiteral("4 times 6."));
}

void tst_Announcer::oneEventsTextsGoTogether()
{
    showWindow();
    log->clear();
    announcer->announce(QStringLiteral("Wrong. The correct answer is 10"),
                        Announcer::Urgency::Assertive);
    announcer->announce(QStringLiteral("12 divided by 3"), Announcer::Urgency::Polite);
    QTRY_VERIFY(!log->heard().isEmpty());
    QTest::qWait(50);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Each its own announcement: the verdict at once, the next problem after it.
    QCOMPARE(log->heard().size(), 2);
    QCOMPARE(log->heard()[0].text, QStringLiteral("Wrong. The correct answer is 10"));
    QVERIFY(log->heard()[0].assertive);
    QCOMPARE(log->heard()[1].text, QStringLiteral("12 divided by 3"));
    QVERIFY(!log->heard()[1].assertive);
#else
    // One notification: a second would cut the first short. It sits in an area that a
    // screen reader takes for a status bar, and that says it is not seen.
    QCOMPARE(log->heard().size(), 1);
    QCOMPARE(log->heard()[0].text,
             QStringLiteral("Wrong. The correct answer is 10. 12 divided by 3."));
    QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(announcer);
    QVERIFY(notification);
    QCOMPARE(notification->role(), QAccessible::Notification);
    QAccessibleInterface* area = notification->parent();
    QVERIFY(area);
    QCOMPARE(area->role(), QAccessible::StatusBar);
    QVERIFY(area->state().invisible);
    QCOMPARE(area->parent()->object(), window.get());
#endif
    QCOMPARE(QApplication::focusWidget(), box);
}

void tst_Announcer::showsNothingAndTakesNoFocus()
{
    showWindow();
    announcer->announce(QStringLiteral("Correct"), Announcer::Urgency::Assertive);
    QTRY_VERIFY(!log->heard().isEmpty());
    for (QWidget* widget = announcer; widget && widget != window.get();
         widget = widget->parentWidget()) {
        QCOMPARE(widget->size(), QSize(0, 0));
        QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    }
    // Tab goes round the window's own controls only.
    QList<QWidget*> reached;
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QCOMPARE(reached, (QList<QWidget*>{button, box, button, box}));
}

void tst_Announcer::together_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("said");
    QTest::addRow("one, made a sentence") << QStringList{"7 plus 3"} << "7 plus 3.";
    QTest::addRow("sentences kept") << QStringList{"Richtig!", "Please enter a number.", "Why?"}
                                    << "Richtig! Please enter a number. Why?";
    QTest::addRow("blanks and empty texts dropped")
        << QStringList{"  Correct ", "", "   ", "5 plus 2"} << "Correct. 5 plus 2.";
    QTest::addRow("nothing") << QStringList{} << "";
}

void tst_Announcer::together()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, said);
    QCOMPARE(Announcer::together(texts), said);
}

QTEST_MAIN(tst_Announcer)
#include "tst_announcer.moc"
