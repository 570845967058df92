// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "drill/drilldesign.h"
#include "model/drillstate.h"
#include "model/exercisesettings.h"
#include "model/problem.h"
#include "widgets/placement.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

class Announcer;
class MessageBoxes;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class RandomSource;
namespace drillLayout {
struct OperationLayout;
}

// One drill window: frmAddition, frmSubtraction, frmMultiply or frmDivision, by its design.
class DrillWindow : public QMainWindow
{
    Q_OBJECT

public:
    DrillWindow(Operation operation, const ExerciseSettings& settings, RandomSource& random,
                QWidget* parent = nullptr);

    Operation operation() const { return m_design.operation; }
    const DrillState& state() const { return m_state; }
    // The problem posed now; the last one posed where the ranges admit none.
    const Problem& problem() const { return m_problem; }
    QTimer* timer() const { return Timer1; }

    // The clock's one-second tick; Timer1 calls it.
    void tick();

signals:
    // Whatever closed the window.
    void closed();
    // File, Exit: after this window has closed, the setup window closes too.
    void exitRequested();
    void aboutRequested();
    // Print, Results Report: the program prints this window's run, whose clock reads `time`,
    // under the heading `subject`.
    void reportRequested(const DrillState& state, const QString& time, const QString& subject);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void nameForScreenReaders();
    void write(QLabel* label, const QString& text, const QString& spoken = {});
    void writeColumnAsTheSchoolsDo();
    // A counter's frame in the column of counters, and the label inside it.
    QGroupBox* counterFrame(const char* name, const QString& caption, int top,
                            const Placement& counter, QLabel** label);
    QLabel* placeFace(const char* name, const QPixmap& picture);
    void load();
    void applyScheme(const ColorScheme& scheme);
    void resetRun();
    void Compute_Random();
    void checkAnswer();
    void clearAnswer();
    void finishRun();
    void playAgain();
    void showCounts();

    const DrillDesign& m_design;
    const drillLayout::OperationLayout& m_layout;
    const ExerciseSettings& m_settings;
    RandomSource& m_random;
    Problem m_problem;
    DrillState m_state;
    // File, Exit was chosen: the setup window closes after this one.
    bool m_exitOnClose = false;

    // The controls bear the names of the window's design, as members and as object names
    // (which the tests look them up by); where a name says nothing, its comment does.
    QWidget* m_client = nullptr;
    QLabel* lblFirstnumber = nullptr;
    QLabel* lblSecondnumber = nullptr;
    // The division sign's dot above and dot below its dash; only where that sign is drawn
    // from three labels, null otherwise.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    // The operator sign, left of the bottom number; the division sign's dash where it is
    // drawn from three labels.
    QLabel* Label3 = nullptr;
    // The rule under the bottom number: a bare widget filled in the text colour.
    QWidget* Line1 = nullptr;
    // The caption "Answer:" left of the answer box.
    QLabel* Label4 = nullptr;
    QLineEdit* txtanswer = nullptr;
    QLabel* imgsmile = nullptr;
    QLabel* imgsad = nullptr;
    QLabel* lblcomment = nullptr;
    QLabel* lblcongrats = nullptr;
    QGroupBox* frmright = nullptr;
    QLabel* lblright = nullptr;
    QGroupBox* frmwrong = nullptr;
    QLabel* lblwrong = nullptr;
    // The frame captioned "Attempted".
    QGroupBox* frmtotal = nullptr;
    QLabel* lblattempted = nullptr;
    QGroupBox* frmremaining = nullptr;
    QLabel* lblremaining = nullptr;
    QGroupBox* frmTime = nullptr;
    QLabel* lblTime = nullptr;
    QPushButton* cmdagain = nullptr;
    QPushButton* cmdmenu = nullptr;
    // The window's default button, placed below the client area where nobody sees it: Enter
    // presses it, and it checks the answer.
    QPushButton* cmdEnter = nullptr;
    // The clock's one-second tick, running from the start of a run until its last answer.
    QTimer* Timer1 = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuReport = nullptr;
    QAction* mnuAbout = nullptr;

    // Tells a screen reader the problem and the verdict, which the window shows in no words.
    Announcer* m_announcer = nullptr;
    // What each label that shows a value is, for its accessible name.
    QHash<QLabel*, QString> m_purposes;
};
