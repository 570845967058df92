// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "setup/setupwindow.h"

#include "platform/colordialog.h"
#include "platform/localenumerictext.h"
#include "platform/messageboxes.h"
#include "platform/translations.h"
#include "setup/schemechoice.h"
#include "setup/setuplayout.h"
#include "widgets/accessiblebox.h"
#include "widgets/announcer.h"
#include "widgets/captionedframe.h"
#include "widgets/focusfirst.h"
#include "widgets/fonts.h"
#include "widgets/lockedtext.h"
#include "widgets/menus.h"
#include "widgets/optionbutton.h"
#include "widgets/pictures.h"
#include "widgets/twips.h"
#include "widgets/widgetcolors.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStringList>
#include <QStyle>
#include <optional>
#include <string>
#include <variant>

namespace {

QLabel* placeCaption(QWidget* parent, const Placement& placement, const QString& caption)
{
    return placeLabel(parent, placement, caption, Qt::AlignRight | Qt::AlignVCenter);
}

// A box's text keeps to the window's side, as the captions do (placeLabel), whatever the
// direction of its own letters: a name in Latin letters, a number.
void keepToTheWindowsSide(QLineEdit* box)
{
    if (box->layoutDirection() == Qt::RightToLeft)
        box->setAlignment(QStyle::visualAlignment(Qt::RightToLeft, box->alignment()) |
                          Qt::AlignAbsolute);
}

QLineEdit* placeBox(QWidget* parent, const Placement& placement)
{
    auto* box = place<QLineEdit>(parent, placement);
    box->setFrame(false);
    box->setTextMargins(0, 0, 0, 0);
    keepToTheWindowsSide(box);
    return box;
}

template <typename Control>
Control* placeCaptioned(QWidget* parent, const Placement& placement, const QString& caption)
{
    auto* control = place<Control>(parent, placement);
    control->setTitle(caption);
    return control;
}

QRadioButton* placeOption(QWidget* parent, const Placement& placement, const QString& caption)
{
    auto* option = place<OptionButton>(parent, placement);
    option->setText(caption);
    return option;
}

} // namespace

SetupWindow::SetupWindow(MessageBoxes& messages, RandomSource& random, ColorDialog& colors,
                         QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_messages(messages), m_colors(colors)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Drillmate"));
    setWindowIcon(programIcon());
    buildControls();
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Load: the range frames wait for an operation; the scheme is drawn last.
    frmfirst->hide();
    frmsecond->hide();
    applyScheme(startupScheme(random));
    txtname->setFocus();
}

void SetupWindow::buildControls()
{
    namespace layout = setupLayout;
    m_client = addClientArea(this, twipsSize(layout::clientWidth, layout::clientHeight));

    lblname = placeCaption(m_client, layout::lblname, tr("Enter Name:"));
    txtname = place<QLineEdit>(m_client, layout::txtname);
    keepToTheWindowsSide(txtname);

    frmchoice = placeCaptioned<CaptionedFrame>(m_client, layout::frmchoice, tr("Choose One"));
    optAdd = placeOption(frmchoice, layout::optAdd, tr("Addition"));
    optsub = placeOption(frmchoice, layout::optsub, tr("Subtraction"));
    optmultiply = placeOption(frmchoice, layout::optmultiply, tr("Multiplication"));
    optdivide = placeOption(frmchoice, layout::optdivide, tr("Division"));

    lblnumberofproblems =
        placeCaption(m_client, layout::lblnumberofproblems, tr("Enter number of problems:"));
    txtnumberofproblems = placeBox(m_client, layout::txtnumberofproblems);
    txtnumberofproblems->setMaxLength(4);

    frmfirst = placeCaptioned<CaptionedFrame>(m_client, layout::frmfirst, tr("Top Number"));
    lblfirstlower = placeCaption(frmfirst, layout::lblfirstlower, tr("Lowest Value"));
    txtfirstlower = placeBox(frmfirst, layout::txtfirstlower);
    lblfirstupper = placeCaption(frmfirst, layout::lblfirstupper, tr("Highest Value"));
    txtfirstupper = placeBox(frmfirst, layout::txtfirstupper);

    frmsecond = placeCaptioned<CaptionedFrame>(m_client, layout::frmsecond, tr("Bottom Number"));
    lblsecondlower = placeCaption(frmsecond, layout::lblsecondlower, tr("Lowest Value"));
    txtsecondlower = placeBox(frmsecond, layout::txtsecondlower);
    lblsecondupper = placeCaption(frmsecond, layout::lblsecondupper, tr("Highest Value"));
    txtsecondupper = placeBox(frmsecond, layout::txtsecondupper);

    cmdBegin = place<QPushButton>(m_client, layout::cmdBegin);
    cmdBegin->setText(tr("Begin"));
    cmdBegin->setDefault(true);
    m_announcer = new Announcer(m_client);

    const QList<QWidget*> tabOrder{
        optAdd,        optsub,        optmultiply,    optdivide,      txtnumberofproblems,
        txtfirstlower, txtfirstupper, txtsecondlower, txtsecondupper, cmdBegin,
        txtname};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (QLineEdit* entry : {txtname, txtnumberofproblems, txtfirstlower, txtfirstupper,
                             txtsecondlower, txtsecondupper}) {
        tellTextAsOneRun(entry);
        entry->installEventFilter(this);
        keepTextWhileReadOnly(entry);
        tellFocusBeforeSelection(entry);
    }

    // A screen reader names each box by its label; the range boxes also by their frame.
    txtname->setAccessibleName(lblname->text());
    txtnumberofproblems->setAccessibleName(lblnumberofproblems->text());
    txtfirstlower->setAccessibleName(tr("Top Number, Lowest Value"));
    txtfirstupper->setAccessibleName(tr("Top Number, Highest Value"));
    txtsecondlower->setAccessibleName(tr("Bottom Number, Lowest Value"));
    txtsecondupper->setAccessibleName(tr("Bottom Number, Highest Value"));

    for (const Operation operation : allOperations) {
        // Toggled, not clicked: the keyboard and the accessibility actions select an option
        // without a click, and the frames must follow every way.
        connect(option(operation), &QRadioButton::toggled, this, [this, operation](bool on) {
            if (on)
                arrangeFrames(operation);
        });
    }
    connect(cmdBegin, &QPushButton::clicked, this, &SetupWindow::begin);
}

void SetupWindow::buildMenus()
{
    mnuExit = addMenuItem(this, "mnuFile", tr("&File"), "mnuExit", tr("E&xit"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
    mnuChgcolor = addMenuItem(this, "mnuColor", tr("&Color"), "mnuChgcolor", tr("C&hange Color"),
                              QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(mnuChgcolor, &QAction::triggered, this, &SetupWindow::changeColor);
    mnuAbout = addMenuItem(this, "mnuHelp", tr("&Help"), "mnuAbout", tr("&About"),
                           QKeySequence(Qt::Key_F1));
    connect(mnuAbout, &QAction::triggered, this, &SetupWindow::aboutRequested);
}

void SetupWindow::arrangeFrames(Operation operation)
{
    // A frame that appears, or now asks for something else, is told once: a listener
    // does not see it come.
    const auto before = [](const QGroupBox* frame) {
        return frame->isVisibleTo(frame->parentWidget()) ? frame->title() : QString();
    };
    const QString firstBefore = before(frmfirst);
    const QString secondBefore = before(frmsecond);
    if (operation == Operation::Division) {
        frmsecond->hide();
        frmfirst->setTitle(tr("Choose Highest Value"));
        txtfirstlower->hide();
        lblfirstlower->hide();
        txtfirstlower->setText(QStringLiteral("1"));
        frmfirst->show();
    } else {
        frmsecond->show();
        frmfirst->setTitle(tr("Top Number"));
        frmfirst->show();
        txtfirstlower->show();
        lblfirstlower->show();
    }
    QStringList appeared;
    if (before(frmfirst) != firstBefore && !before(frmfirst).isEmpty())
        appeared << frmfirst->title();
    if (before(frmsecond) != secondBefore && !before(frmsecond).isEmpty())
        appeared << frmsecond->title();
    if (!appeared.isEmpty())
        m_announcer->announce(Announcer::together(appeared), Announcer::Urgency::Polite);
}

SetupEntries SetupWindow::entries() const
{
    SetupEntries entries{txtname->text().toStdString(),
                         txtnumberofproblems->text().toStdString(),
                         txtfirstlower->text().toStdString(),
                         txtfirstupper->text().toStdString(),
                         txtsecondlower->text().toStdString(),
                         txtsecondupper->text().toStdString(),
                         std::nullopt};
    for (const Operation operation : allOperations) {
        if (option(operation)->isChecked()) {
            entries.operation = operation;
            break;
        }
    }
    return entries;
}

QRadioButton* SetupWindow::option(Operation operation) const
{
    return frmchoice->findChild<QRadioButton*>(
        QLatin1String(setupLayout::optionFor(operation).name));
}

QLineEdit* SetupWindow::box(EntryBox entry) const
{
    switch (entry) {
    case EntryBox::Name:
        return txtname;
    case EntryBox::NumberOfProblems:
        return txtnumberofproblems;
    case EntryBox::FirstLower:
        return txtfirstlower;
    case EntryBox::FirstUpper:
        return txtfirstupper;
    case EntryBox::SecondLower:
        return txtsecondlower;
    case EntryBox::SecondUpper:
        return txtsecondupper;
    }
    return txtname;
}

void SetupWindow::begin()
{
    // Begin's boxes are modal, but the accessibility interface presses buttons behind them:
    // a Begin inside Begin, or inside the colour dialog, would open a second exercise.
    if (m_inDialogHandler)
        return;
    const QScopedValueRollback busy(m_inDialogHandler, true);
    const SetupEntries typed = withDivisionCopy(entries());
    txtsecondlower->setText(QString::fromStdString(typed.secondLower));
    txtsecondupper->setText(QString::fromStdString(typed.secondUpper));

    const BeginRules rules{localeNumericText(), programCapitals};
    const BeginOutcome outcome = beginOutcome(typed, m_settings, rules, [this] {
        return m_messages.askYesNo(
            this, QCoreApplication::translate(beginCheckContext, negativesQuestion));
    });
    // Closed while the question was open: the learner has left, and no exercise opens.
    if (!isVisible())
        return;
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        m_messages.inform(this, QString::fromStdString(refusalText(*refusal, programWording())));
        if (refusal->focus)
            box(*refusal->focus)->setFocus();
        return;
    }
    emit drillRequested(std::get<Operation>(outcome), m_settings);
    hide();
}

void SetupWindow::applyScheme(const ColorScheme& scheme)
{
    m_settings.Scheme = scheme;
    setBackgroundColor(m_client, scheme.BackColor);
    setTextColor(m_client, scheme.ForeColor);
    const QList<QWidget*> coloured{
        lblname,       frmchoice,           optAdd,        optsub,    optmultiply,
        optdivide,     lblnumberofproblems, frmfirst,      frmsecond, lblfirstlower,
        lblfirstupper, lblsecondlower,      lblsecondupper};
    // Every background, then every text, in the design's order. Nothing hangs on the order:
    // each call sets only its own control's roles, and a frame's palette passes on to the
    // controls inside only the roles they have not set themselves.
    for (QWidget* control : coloured)
        setBackgroundColor(control, scheme.BackColor);
    for (QWidget* control : coloured)
        setTextColor(control, scheme.ForeColor);
}

void SetupWindow::changeColor()
{
    if (m_inDialogHandler)
        return;
    const QScopedValueRollback busy(m_inDialogHandler, true);
    const std::optional<Rgb> chosen = m_colors.chooseColor(this);
    if (!chosen) {
        m_messages.warn(this, tr("You clicked on the 'Cancel' button"));
        return;
    }
    applyScheme(schemeFor(*chosen));
}

void SetupWindow::keyPressEvent(QKeyEvent* event)
{
    // Begin is the window's default button: Enter anywhere in the window presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdBegin->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void SetupWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        lockControls(false);
        // Locking took the focus away; the window comes back as it was left.
        if (m_focusWhenHidden)
            m_focusWhenHidden->setFocus();
    }
    QMainWindow::showEvent(event);
}

void SetupWindow::hideEvent(QHideEvent* event)
{
    // Hidden for a drill window, not minimised: nothing may change the entries meanwhile,
    // not even an accessibility tool, which reaches hidden controls too.
    if (!event->spontaneous()) {
        m_focusWhenHidden = focusWidget();
        lockControls(true);
    }
    QMainWindow::hideEvent(event);
}

void SetupWindow::lockControls(bool locked)
{
    m_client->setEnabled(!locked);
    for (QLineEdit* entry : {txtname, txtnumberofproblems, txtfirstlower, txtfirstupper,
                             txtsecondlower, txtsecondupper})
        entry->setReadOnly(locked);
}

void SetupWindow::changeEvent(QEvent* event)
{
    // Made the active window again (back from a drill window, a box or another program), the
    // window draws itself at once, as its design has it: repaint() paints before the next
    // event is handled, where update() would wait for the event loop.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        repaint();
    QMainWindow::changeEvent(event);
}

bool SetupWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A text box would take Ctrl+C as Copy; here it is Change Color, as the menu says.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) == mnuChgcolor->shortcut()) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
