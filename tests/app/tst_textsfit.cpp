// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "about/aboutwindow.h"
#include "drill/drillwindow.h"
#include "fakes.h"
#include "lookup.h"
#include "setup/setupwindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// Every caption fits its control, at whatever scale the desktop asks for (the test runs at
// QT_SCALE_FACTOR 1 and 2): nothing is clipped.
class tst_TextsFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { warnSeedIfFailed(); }
    void setupWindow();
    void drillWindows();
    void aboutWindow();

private:
    static void verifyTextsFit(QWidget* window);
};

void tst_TextsFit::verifyTextsFit(QWidget* window)
{
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap())
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 '%2' needs %3 of %4")
                                .arg(label->objectName(), label->text())
                                .arg(needed)
                                .arg(label->contentsRect().width())));
    }
    for (const QRadioButton* option : window->findChildren<QRadioButton*>()) {
        QStyleOptionButton style;
        style.initFrom(option);
        const int indicator =
            option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &style, option) +
            option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &style, option);
        const int needed = indicator + option->fontMetrics().horizontalAdvance(option->text());
        QVERIFY2(needed <= option->width(), qPrintable(option->objectName()));
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->objectName() == QLatin1String("cmdEnter"))
            continue; // never seen: it lies below the window's client area
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                 qPrintable(button->objectName()));
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) < frame->width(),
                 qPrintable(frame->objectName()));
    }
}

void tst_TextsFit::setupWindow()
{
    FakePlatform fakes;
    ScriptedRandom random;
    SetupWindow setup(fakes.messages, random, fakes.colors);
    setup.show();
    QTest::mouseClick(control<QRadioButton>(&setup, "optAdd"), Qt::LeftButton);
    verifyTextsFit(&setup);
    QTest::mouseClick(control<QRadioButton>(&setup, "optdivide"), Qt::LeftButton);
    verifyTextsFit(&setup);
}

void tst_TextsFit::drillWindows()
{
    FakePlatform fakes;
    ExerciseSettings settings;
    settings.Firstlower = 1;
    settings.Firstupper = 10;
    settings.Secondlower = 1;
    settings.Secondupper = 10;
    settings.Numberofproblems = 9999;
    for (const Operation operation : allOperations) {
        DrillWindow drill(operation, settings, fakes.random);
        drill.show();
        // The widest a counter and the clock get in a learner's run.
        control<QLabel>(&drill, "lblremaining")->setText(QStringLiteral("-9999"));
        control<QLabel>(&drill, "lblright")->setText(QStringLiteral("9999"));
        control<QLabel>(&drill, "lblTime")->setText(QStringLiteral("99hrs:59min:59sec"));
        control<QLabel>(&drill, "lblFirstnumber")->setText(QStringLiteral("32767"));
        verifyTextsFit(&drill);
    }
}

void tst_TextsFit::aboutWindow()
{
    AboutWindow about;
    about.show();
    verifyTextsFit(&about);
}

QTEST_MAIN(tst_TextsFit)
#include "tst_textsfit.moc"
