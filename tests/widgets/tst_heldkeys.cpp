// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/heldkeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

// A key that Qt's accessibility bridge held back reaches its widget as an event of the
// program's own, posted once the screen reader has answered; such a key is posted here.
class tst_HeldKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void heldKeyGoesWhereTheKeyboardIs_data();
    void heldKeyGoesWhereTheKeyboardIs();

private:
    // Rebuilt by init for each row and destroyed by cleanup; window owns the three line edits and
    // the menu through parenting, so those raw pointers dangle between cleanup and the next init.
    std::unique_ptr<QWidget> window;
    // Owns inClosedWindow, which no row expects to receive text.
    std::unique_ptr<QWidget> closedWindow;
    QLineEdit* typed = nullptr;
    QLineEdit* other = nullptr;
    QLineEdit* hidden = nullptr;
    QLineEdit* inClosedWindow = nullptr;
    QMenu* menu = nullptr;
};

// Runs once before any row's windows exist, so every row sees held keys redirected; the second
// call checks that a repeat does not make a key arrive twice.
void tst_HeldKeys::initTestCase()
{
    sendHeldKeysToTheKeyboard();
    // Called again, it watches once: each key still arrives once.
    sendHeldKeysToTheKeyboard();
}

void tst_HeldKeys::init()
{
    window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    typed = new QLineEdit;
    other = new QLineEdit;
    hidden = new QLineEdit;
    layout->addWidget(typed);
    layout->addWidget(other);
    layout->addWidget(hidden);
    hidden->hide();
    menu = new QMenu(window.get());
    menu->addAction(QStringLiteral("Exit"));
    window->show();
    window->activateWindow();
    // Rows expect a redirected key in typed, so the window must be active and typed must hold
    // focus before a row starts.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    typed->setFocus();
    QTRY_VERIFY(typed->hasFocus());

    closedWindow = std::make_unique<QWidget>();
    inClosedWindow = new QLineEdit(closedWindow.get());
    // Shown and then hidden, so this window has been on screen and is now closed, rather than
    // never shown.
    closedWindow->show();
    closedWindow->hide();
}

void tst_HeldKeys::cleanup()
{
    closedWindow.reset();
    window.reset();
}

void tst_HeldKeys::heldKeyGoesWhereTheKeyboardIs_data()
{
    // A receiver value is looked up in the widgets table below, and a landsIn value in the lines
    // table; "menu" and "closed window" are only receivers, and "box" is only a place a key lands.
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<bool>("modalBox");
    QTest::addColumn<bool>("fromTheKeyboard");
    QTest::addColumn<QString>("landsIn");
    QTest::addRow("a control no longer shown") << "hidden" << false << false << "typed";
    QTest::addRow("a menu that has closed") << "menu" << false << false << "typed";
    QTest::addRow("a window that has closed") << "closed window" << false << false << "typed";
    // Focus sits in the box's line edit, so a key posted to typed behind it lands in the box.
    QTest::addRow("a window behind a modal box") << "typed" << true << false << "box";
    QTest::addRow("a shown control keeps its key") << "other" << false << false << "other";
    QTest::addRow("a key from the keyboard itself") << "hidden" << false << true << "hidden";
}

void tst_HeldKeys::heldKeyGoesWhereTheKeyboardIs()
{
    QFETCH(QString, receiver);
    QFETCH(bool, modalBox);
    QFETCH(bool, fromTheKeyboard);
    QFETCH(QString, landsIn);

    // Made for every row but opened only when modalBox is set; it lives on the stack and goes when
    // the row ends.
    QDialog box(window.get());
    auto* boxLine = new QLineEdit(&box);
    if (modalBox) {
        box.open();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        boxLine->setFocus();
        QTRY_VERIFY(boxLine->hasFocus());
    }
    if (receiver == QLatin1String("menu")) {
        // The menu is popped up and closed again, so it is a menu that has closed, with focus back
        // in typed.
        menu->popup(window->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        QTRY_VERIFY(typed->hasFocus());
    }
    const QHash<QString, QWidget*> widgets{{QStringLiteral("typed"), typed},
                                           {QStringLiteral("other"), other},
                                           {QStringLiteral("hidden"), hidden},
                                           {QStringLiteral("closed window"), inClosedWindow},
                                           {QStringLiteral("menu"), menu}};
    QWidget* to = widgets.value(receiver);
    // Fails the row if a receiver name in the data has no entry in the table.
    QVERIFY(to);

    if (fromTheKeyboard) {
        // QTest hands its keys on as the keyboard's own.
        QTest::keyClick(to, Qt::Key_X);
    } else {
        // Posted rather than sent, so press and release arrive later through the event queue, as
        // held keys do; processEvents delivers both before the text is checked.
        QCoreApplication::postEvent(
            to, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        QCoreApplication::postEvent(
            to, new QKeyEvent(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        QCoreApplication::processEvents();
    }

    const QHash<QString, QLineEdit*> lines{{QStringLiteral("typed"), typed},
                                           {QStringLiteral("other"), other},
                                           {QStringLiteral("hidden"), hidden},
                                           {QStringLiteral("box"), boxLine}};
    // Each line edit is checked, so a key that is lost or arrives twice fails. For "a menu that
    // has closed", typed must read "x" and other, hidden and the box's line edit must stay empty.
    for (auto line = lines.cbegin(); line != lines.cend(); ++line) {
        QCOMPARE(line.value()->text(), line.key() == landsIn ? QStringLiteral("x") : QString());
    }
    // Not in the lines table, so it is checked apart; it stays empty in every row, including the
    // one that posts to it.
    QCOMPARE(inClosedWindow->text(), QString());
}

QTEST_MAIN(tst_HeldKeys)
#include "tst_heldkeys.moc"
