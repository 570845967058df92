// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "app/program.h"
#include "drill/drillwindow.h"
#include "fakes.h"
#include "lookup.h"
#include "setup/setuplayout.h"
#include "setup/setupwindow.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <utility>

// An exercise as a learner types it into the setup window.
struct TypedExercise
{
    Operation operation = Operation::Addition;
    QString name = QStringLiteral("ann");
    QString problems = QStringLiteral("3");
    QString firstLower = QStringLiteral("1");
    QString firstUpper = QStringLiteral("10");
    QString secondLower = QStringLiteral("1");
    QString secondUpper = QStringLiteral("10");
};

// The real message boxes, colour dialog and save dialog, for tests that drive them.
struct RealDialogs
{
    QtMessageBoxes messages;
    QtColorDialog colors;
    QtSaveDialog saveDialog;
};

// The whole program over faked platform seams, started with its setup window shown.
class ProgramFixture
{
public:
    ProgramFixture()
        : program(PlatformServices{fakes.messages, fakes.random, fakes.colors, fakes.printer,
                                   fakes.saveDialog, fakes.passwordDialog, fakes.calendar})
    {
        started();
    }
    // With the real dialogs; `dialogs` outlives the fixture.
    explicit ProgramFixture(RealDialogs& dialogs)
        : program(PlatformServices{dialogs.messages, fakes.random, dialogs.colors, fakes.printer,
                                   dialogs.saveDialog, fakes.passwordDialog, fakes.calendar})
    {
        started();
    }

    SetupWindow* setup() { return program.setupWindow(); }

    // Chooses the operation, fills the boxes the learner sees and presses Enter, which is Begin.
    void begin(const TypedExercise& typed)
    {
        fill(typed);
        QTest::keyClick(control<QLineEdit>(setup(), "txtname"), Qt::Key_Return);
    }

    // Chooses the operation (a click on its option) and fills the boxes the learner sees.
    void fill(const TypedExercise& typed)
    {
        SetupWindow* window = setup();
        QTest::mouseClick(
            control<QRadioButton>(window, setupLayout::optionFor(typed.operation).name),
            Qt::LeftButton);
        const std::pair<const char*, QString> boxes[] = {{"txtname", typed.name},
                                                         {"txtnumberofproblems", typed.problems},
                                                         {"txtfirstlower", typed.firstLower},
                                                         {"txtfirstupper", typed.firstUpper},
                                                         {"txtsecondlower", typed.secondLower},
                                                         {"txtsecondupper", typed.secondUpper}};
        for (const auto& [name, text] : boxes) {
            auto* box = control<QLineEdit>(window, name);
            if (box->isVisibleTo(window))
                box->setText(text);
        }
    }

    // Begin, then the drill window it opened; none fails the test.
    DrillWindow* openDrill(const TypedExercise& typed)
    {
        begin(typed);
        DrillWindow* drill = program.drillWindow(typed.operation);
        if (!drill) {
            QTest::qFail(qPrintable(QStringLiteral("Begin opened no drill window: \"%1\"")
                                        .arg(fakes.messages.lastText())),
                         __FILE__, __LINE__);
        } else if (!QTest::qWaitForWindowActive(drill)) {
            // Its menu shortcuts answer only once it is the active window.
            QTest::qFail("the drill window never became active", __FILE__, __LINE__);
        }
        return drill;
    }

    // Until the report's answer has been told; printing goes on beside the windows.
    void waitForPrint()
    {
        if (!QTest::qWaitFor([this] { return !program.printing(); }, 30000))
            QTest::qFail("the print never ended", __FILE__, __LINE__);
    }

    FakePlatform fakes;
    Program program;

private:
    void started()
    {
        program.start();
        if (!QTest::qWaitForWindowActive(setup()))
            QTest::qFail("the setup window never became active", __FILE__, __LINE__);
    }
};
