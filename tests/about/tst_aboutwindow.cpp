// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "about/aboutwindow.h"
#include "lookup.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// Checks the about window's fixed design, and that each of four ways of closing it ends with the
// window deleted.
class tst_AboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensAsDesigned();
    void closes_data();
    void closes();

private:
    // A QPointer, so that it turns null once the window is deleted on closing; closes() waits for
    // that.
    QPointer<AboutWindow> about;
};

void tst_AboutWindow::init()
{
    // A fresh window for each test function and data row; waiting until it is active lets focus
    // and key clicks reach it.
    about = new AboutWindow;
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about));
}

void tst_AboutWindow::cleanup()
{
    // Deleting a null pointer does nothing, so a window already gone after closes() needs no
    // check.
    delete about.data();
}

void tst_AboutWindow::opensAsDesigned()
{
    QCOMPARE(about->windowTitle(), QStringLiteral("About Drillmate"));
    QCOMPARE(about->size(), QSize(323, 155));
    QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(control<QLabel>(about, "lblTitle")->text(), QStringLiteral("Drillmate"));
    QCOMPARE(control<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version 1.0.1"));
    QCOMPARE(control<QLabel>(about, "lblDescription")->text(),
             QStringLiteral("Windows Compatible"));
    QVERIFY(!control<QLabel>(about, "lblBywho")->text().isEmpty());
    QCOMPARE(control<QLabel>(about, "picIcon")->size(), QSize(36, 36));
    auto* ok = control<QPushButton>(about, "cmdOK");
    QVERIFY(ok->isDefault());
    // Focus arrives after activation, so the comparison is retried until it settles.
    QTRY_COMPARE(QApplication::focusWidget(), ok);
}

void tst_AboutWindow::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addRow("OK button") << "ok";
    QTest::addRow("Enter") << "enter";
    QTest::addRow("Esc") << "esc";
    QTest::addRow("close box") << "close";
}

void tst_AboutWindow::closes()
{
    QFETCH(QString, how);
    // Enter goes to the default button; the "close" row calls close() directly.
    if (how == "ok")
        QTest::mouseClick(control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    else if (how == "enter")
        QTest::keyClick(about, Qt::Key_Return);
    else if (how == "esc")
        QTest::keyClick(about, Qt::Key_Escape);
    else
        about->close();
    // The window may be deleted only once the event loop runs, so the pointer is polled until it
    // is null.
    QTRY_VERIFY(!about);
}

QTEST_MAIN(tst_AboutWindow)
#include "tst_aboutwindow.moc"
