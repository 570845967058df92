// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/exercisesettings.h"
#include "setup/begincheck.h"

#include <QMainWindow>
#include <QPointer>

class Announcer;
class ColorDialog;
class MessageBoxes;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RandomSource;

// The setup window: the learner's entries, Begin, and the colour scheme every window follows.
class SetupWindow : public QMainWindow
{
    Q_OBJECT

public:
    SetupWindow(MessageBoxes& messages, RandomSource& random, ColorDialog& colors,
                QWidget* parent = nullptr);

    const ExerciseSettings& settings() const { return m_settings; }

    // Sets the window's colours and the thirteen controls that follow them.
    void applyScheme(const ColorScheme& scheme);

signals:
    // Begin has stored an exercise; the drill window of `operation` is to open on it.
    void drillRequested(Operation operation, const ExerciseSettings& settings);
    void aboutRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void arrangeFrames(Operation operation);
    void lockControls(bool locked);
    void begin();
    void changeColor();
    SetupEntries entries() const;
    QLineEdit* box(EntryBox entry) const;
    QRadioButton* option(Operation operation) const;

    MessageBoxes& m_messages;
    ColorDialog& m_colors;
    ExerciseSettings m_settings;
    // The control that had the focus when the window was hidden for a drill window.
    QPointer<QWidget> m_focusWhenHidden;
    // Begin or Change Color is under way, waiting on one of its boxes.
    bool m_inDialogHandler = false;

    QWidget* m_client = nullptr;
    Announcer* m_announcer = nullptr;
    QLabel* lblname = nullptr;
    QLineEdit* txtname = nullptr;
    QGroupBox* frmchoice = nullptr;
    QRadioButton* optAdd = nullptr;
    QRadioButton* optsub = nullptr;
    QRadioButton* optmultiply = nullptr;
    QRadioButton* optdivide = nullptr;
    QLabel* lblnumberofproblems = nullptr;
    QLineEdit* txtnumberofproblems = nullptr;
    QGroupBox* frmfirst = nullptr;
    QLabel* lblfirstlower = nullptr;
    QLineEdit* txtfirstlower = nullptr;
    QLabel* lblfirstupper = nullptr;
    QLineEdit* txtfirstupper = nullptr;
    QGroupBox* frmsecond = nullptr;
    QLabel* lblsecondlower = nullptr;
    QLineEdit* txtsecondlower = nullptr;
    QLabel* lblsecondupper = nullptr;
    QLineEdit* txtsecondupper = nullptr;
    QPushButton* cmdBegin = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuChgcolor = nullptr;
    QAction* mnuAbout = nullptr;
};
