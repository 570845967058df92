// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "app/program.h"
#include "drill/drillwindow.h"
#include "fakes.h"
#include "programfixture.h"
#include "setup/schemechoice.h"
#include "setup/setupwindow.h"
#include "widgets/qtcolor.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

class tst_ColorScheme : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { warnSeedIfFailed(); }
    void paletteIndex_data();
    void paletteIndex();
    void startupSchemeForEveryIndex_data();
    void startupSchemeForEveryIndex();
    void lightYellowIsDrawnAgainWithoutReseeding();
    void textColorRule_data();
    void textColorRule();

    void setupWindowShowsTheStartupScheme();
    void changeColor_data();
    void changeColor();
    void cancelChangesNothing();
    void ctrlCInATextBoxChangesTheColour();
    void drillWindowFollowsAChangedScheme();

private:
    // These helpers read the colours the scheme sets on a widget's palette.
    static QColor window(QWidget* widget) { return widget->palette().color(QPalette::Window); }
    static QColor text(QWidget* widget) { return widget->palette().color(QPalette::WindowText); }
    static void verifySystemColours(SetupWindow& setup);
};

void tst_ColorScheme::paletteIndex_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("index");
    QTest::addRow("0") << 0.0f << 0;
    QTest::addRow("product exactly 0.5 to even 0") << 0.033333333f << 0;
    QTest::addRow("just above") << 0.034f << 1;
    QTest::addRow("0.5 gives 7.5, to even 8") << 0.5f << 8;
    QTest::addRow("14.5 to even 14") << 0.966666639f << 14;
    QTest::addRow("just below 1") << 0.99999994f << 15;
}

void tst_ColorScheme::paletteIndex()
{
    QFETCH(float, r);
    QFETCH(int, index);
    QCOMPARE(paletteIndexFor(r), index);
}

void tst_ColorScheme::startupSchemeForEveryIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("white");
    // These palette indices take white text; every other one takes black.
    const QList<int> white{0, 1, 4, 5, 9};
    for (int index = 0; index < 16; ++index) {
        // The light yellow index is drawn again instead of used, as
        // lightYellowIsDrawnAgainWithoutReseeding shows, so it has no row here.
        if (index != lightYellowIndex)
            QTest::addRow("index %d", index) << index << white.contains(index);
    }
}

void tst_ColorScheme::startupSchemeForEveryIndex()
{
    QFETCH(int, index);
    QFETCH(bool, white);
    // Dividing by 15 gives a draw whose product with 15 is exactly the index.
    ScriptedRandom random{static_cast<float>(index) / 15.0f};
    const ColorScheme scheme = startupScheme(random);
    QCOMPARE(scheme.BackColor, schemePalette[index]);
    QCOMPARE(scheme.ForeColor, white ? whiteText : blackText);
}

void tst_ColorScheme::lightYellowIsDrawnAgainWithoutReseeding()
{
    // 14/15 and 14.2/15 both give index 14, the light yellow one, so a third draw is made. 0.1×15
    // = 1.5 rounds to even 2. That makes three draws but only one reseed in total.
    ScriptedRandom random{14.0f / 15.0f, 14.2f / 15.0f, 0.1f};
    const ColorScheme scheme = startupScheme(random);
    QCOMPARE(scheme.BackColor, schemePalette[2]);
    QCOMPARE(random.draws, 3);
    QCOMPARE(random.reseeds, 1);
}

// Black, blue, light blue, red and magenta take white text. One step from black, light red, light
// yellow, and a colour outside the palette take black.
void tst_ColorScheme::textColorRule_data()
{
    QTest::addColumn<Rgb>("background");
    QTest::addColumn<Rgb>("textColor");
    QTest::addRow("black") << rgb(0, 0, 0) << whiteText;
    QTest::addRow("one step from black") << rgb(1, 0, 0) << blackText;
    QTest::addRow("blue") << rgb(0, 0, 128) << whiteText;
    QTest::addRow("light blue") << rgb(0, 0, 255) << whiteText;
    QTest::addRow("red") << rgb(128, 0, 0) << whiteText;
    QTest::addRow("magenta") << rgb(128, 0, 128) << whiteText;
    QTest::addRow("light red") << rgb(255, 0, 0) << blackText;
    QTest::addRow("light yellow") << rgb(255, 255, 0) << blackText;
    QTest::addRow("outside the palette") << rgb(10, 20, 30) << blackText;
}

void tst_ColorScheme::textColorRule()
{
    QFETCH(Rgb, background);
    QFETCH(Rgb, textColor);
    QCOMPARE(textColorFor(background), textColor);
}

// The six text boxes and the Begin button keep the application palette, so a scheme recolours only
// the other widgets.
void tst_ColorScheme::verifySystemColours(SetupWindow& setup)
{
    const QPalette system = QApplication::palette();
    for (const char* name : {"txtname", "txtnumberofproblems", "txtfirstlower", "txtfirstupper",
                             "txtsecondlower", "txtsecondupper"}) {
        auto* box = control<QLineEdit>(&setup, name);
        QCOMPARE(box->palette().color(QPalette::Base), system.color(QPalette::Base));
        QCOMPARE(box->palette().color(QPalette::Text), system.color(QPalette::Text));
    }
    auto* begin = control<QPushButton>(&setup, "cmdBegin");
    QCOMPARE(begin->palette().color(QPalette::Button), system.color(QPalette::Button));
    QCOMPARE(begin->palette().color(QPalette::ButtonText), system.color(QPalette::ButtonText));
}

void tst_ColorScheme::setupWindowShowsTheStartupScheme()
{
    FakeMessageBoxes messages;
    ScriptedRandom random{0.3f}; // 4.5, to even 4: red
    FakeColorDialog colors;
    SetupWindow setup(messages, random, colors);
    QCOMPARE(setup.settings().Scheme, schemeFor(schemePalette[4]));
    const QColor red(128, 0, 0);
    QCOMPARE(window(setup.centralWidget()), red);
    // Labels, frames and option buttons all take the scheme's red background and white text.
    for (const char* name : {"lblname", "frmchoice", "optAdd", "optdivide", "lblnumberofproblems",
                             "frmfirst", "frmsecond", "lblfirstlower", "lblsecondupper"}) {
        auto* widget = control<QWidget>(&setup, name);
        QCOMPARE(widget->palette().color(widget->backgroundRole()), red);
        QCOMPARE(text(widget), QColor(Qt::white));
    }
    verifySystemColours(setup);
}

void tst_ColorScheme::changeColor_data()
{
    QTest::addColumn<Rgb>("chosen");
    QTest::addColumn<Rgb>("textColor");
    QTest::addRow("black") << rgb(0, 0, 0) << whiteText;
    QTest::addRow("light yellow") << rgb(255, 255, 0) << blackText;
    QTest::addRow("outside the palette") << rgb(10, 200, 30) << blackText;
}

void tst_ColorScheme::changeColor()
{
    QFETCH(Rgb, chosen);
    QFETCH(Rgb, textColor);
    FakeMessageBoxes messages;
    // 0.6×15 = 9 gives a white-text palette entry. The dialog's answer is set before the window
    // exists.
    ScriptedRandom random{0.6f};
    FakeColorDialog colors;
    colors.answer = chosen;
    SetupWindow setup(messages, random, colors);
    // Picking a colour opens the dialog once and shows no message, and the text colour follows
    // textColorFor.
    control<QAction>(&setup, "mnuChgcolor")->trigger();

    QCOMPARE(colors.openings, 1);
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(setup.settings().Scheme, (ColorScheme{chosen, textColor}));
    QCOMPARE(window(setup.centralWidget()), toQColor(chosen));
    auto* option = control<QRadioButton>(&setup, "optsub");
    QCOMPARE(option->palette().color(option->backgroundRole()), toQColor(chosen));
    QCOMPARE(text(control<QLabel>(&setup, "lblfirstupper")), toQColor(textColor));
    verifySystemColours(setup);
}

// With no answer set, the fake dialog ends in the cancel path. One warning is shown, and the
// scheme and window colour stay as they were.
void tst_ColorScheme::cancelChangesNothing()
{
    FakeMessageBoxes messages;
    ScriptedRandom random{0.6f};
    FakeColorDialog colors;
    SetupWindow setup(messages, random, colors);
    const ColorScheme before = setup.settings().Scheme;
    control<QAction>(&setup, "mnuChgcolor")->trigger();
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().kind, FakeMessageBoxes::Kind::Warn);
    QCOMPARE(messages.shown.first().text, QStringLiteral("You clicked on the 'Cancel' button"));
    QCOMPARE(setup.settings().Scheme, before);
    QCOMPARE(window(setup.centralWidget()), toQColor(before.BackColor));
}

// The window must be shown and active so that the key press reaches the focused box. Ctrl+C there
// opens the colour dialog.
void tst_ColorScheme::ctrlCInATextBoxChangesTheColour()
{
    FakeMessageBoxes messages;
    ScriptedRandom random;
    FakeColorDialog colors;
    colors.answer = rgb(0, 255, 0);
    SetupWindow setup(messages, random, colors);
    setup.show();
    QVERIFY(QTest::qWaitForWindowActive(&setup));
    auto* name = control<QLineEdit>(&setup, "txtname");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(colors.openings, 1);
    QCOMPARE(setup.settings().Scheme.BackColor, rgb(0, 255, 0));
}

// Choosing black before the drill opens makes the drill window black with white text, the same
// rule textColorFor gives for black.
void tst_ColorScheme::drillWindowFollowsAChangedScheme()
{
    ProgramFixture app;
    app.fakes.colors.answer = rgb(0, 0, 0);
    control<QAction>(app.setup(), "mnuChgcolor")->trigger();
    DrillWindow* drill = app.openDrill({});
    QVERIFY(drill);
    QCOMPARE(window(drill->centralWidget()), QColor(Qt::black));
    QCOMPARE(text(control<QLabel>(drill, "lblFirstnumber")), QColor(Qt::white));
}

// QTEST_MAIN builds a QApplication, which these widget tests need. The begin-check tests use
// QTEST_APPLESS_MAIN instead.
QTEST_MAIN(tst_ColorScheme)
#include "tst_colorscheme.moc"
