// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/drillwindow.h"

#include "drill/drillexercise.h"
#include "drill/drilllayout.h"
#include "drill/generators.h"
#include "drill/spokendrill.h"
#include "platform/localenumerictext.h"
#include "platform/translations.h"
#include "platform/windowactions.h"
#include "widgets/announcer.h"
#include "widgets/captionedframe.h"
#include "widgets/focusfirst.h"
#include "widgets/fonts.h"
#include "widgets/lockedtext.h"
#include "widgets/menus.h"
#include "widgets/pictures.h"
#include "widgets/twips.h"
#include "widgets/widgetcolors.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <initializer_list>
#include <optional>
#include <string>

namespace {

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QString number(long long value)
{
    return text(programDigits(NumericText::fromWholeNumber(value)));
}

// A text of the operation's row in the design table.
QString designText(const char* english)
{
    return QCoreApplication::translate(drillDesignContext, english);
}

} // namespace

DrillWindow::DrillWindow(Operation operation, const ExerciseSettings& settings,
                         RandomSource& random, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_design(drillDesign(operation)), m_layout(drillLayout::operationLayout(operation)),
      m_settings(settings), m_random(random)
{
    setObjectName(QLatin1String(m_design.objectName));
    setWindowTitle(designText(m_design.caption));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    // No action at all: the window manager offers no move, resize, minimise, maximise or
    // close, and the title bar shows the caption alone. The window stays where it opened, as
    // it is; Menu and File, Exit close it.
    offerOnly(this, {});
    buildControls();
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    load();
}

void DrillWindow::buildControls()
{
    namespace layout = drillLayout;
    m_client = addClientArea(this, twipsSize(layout::clientWidth, layout::clientHeight));

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    lblFirstnumber = placeLabel(m_client, layout::lblFirstnumber, {}, right);
    lblSecondnumber = placeLabel(m_client, layout::lblSecondnumber, {}, right);
    const QString sign = designText(m_design.sign);
    if (m_design.operation == Operation::Division &&
        sign == QString::fromUtf8(dottedDivisionSign)) {
        // A dot above and a dot below the dash make the division sign.
        Label3 = placeLabel(m_client, layout::divisionDash, QStringLiteral("-"), right);
        Label1 = placeLabel(m_client, layout::Label1, QStringLiteral("."));
        Label2 = placeLabel(m_client, layout::Label2, QStringLiteral("."));
        Label2->adjustSize();
    } else {
        const Placement box{.name = "Label3",
                            .box = layout::signBox,
                            .points = layout::numberPoints,
                            .bold = false};
        Label3 = placeLabel(m_client, box, sign, right);
    }
    Line1 = new QWidget(m_client);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(placedRect(
        m_client, QRect(twipsToPixels(layout::lineLeft), twipsToPixels(layout::lineTop) - 1,
                        twipsToPixels(layout::lineRight - layout::lineLeft), 2)));
    Line1->setAutoFillBackground(true);

    Label4 = placeLabel(m_client, layout::Label4, tr("Answer:"), right);
    txtanswer = place<QLineEdit>(m_client, layout::txtanswer);
    txtanswer->setAlignment(Qt::AlignRight);
    writeColumnAsTheSchoolsDo();
    keepTextWhileReadOnly(txtanswer);
    tellFocusBeforeSelection(txtanswer);

    imgsmile = placeFace("imgsmile", smileFace());
    imgsad = placeFace("imgsad", sadFace());

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    lblcomment = placeLabel(
        m_client, {.name = "lblcomment", .box = m_layout.comment, .points = layout::commentPoints},
        {}, centred);
    lblcomment->setWordWrap(true);
    lblcongrats = placeLabel(
        m_client,
        {.name = "lblcongrats", .box = m_layout.congrats, .points = layout::congratsPoints}, {},
        centred);
    lblcongrats->setWordWrap(true);

    frmright = counterFrame("frmright", tr("Right"), layout::frmrightTop,
                            {.name = "lblright", .box = layout::counterLabel}, &lblright);
    frmwrong = counterFrame("frmwrong", tr("Wrong"), layout::frmwrongTop,
                            {.name = "lblwrong", .box = layout::counterLabel}, &lblwrong);
    frmtotal = counterFrame("frmtotal", tr("Attempted"), layout::frmtotalTop,
                            {.name = "lblattempted", .box = layout::counterLabel}, &lblattempted);
    TwipsBox remainingBox = layout::counterLabel;
    remainingBox.width = layout::lblremainingWidth;
    frmremaining = counterFrame(
        "frmremaining", tr("Remaining"), layout::frmremainingTop,
        {.name = "lblremaining", .box = remainingBox, .points = m_layout.remainingPoints},
        &lblremaining);

    frmTime = place<CaptionedFrame>(m_client, layout::frmTime);
    frmTime->setTitle(tr("Time"));
    lblTime = placeLabel(frmTime, layout::lblTime, {});
    write(lblTime, QString::fromLatin1(clockStartText));

    auto placeButton = [&](const char* name, int top) {
        return place<QPushButton>(m_client, {.name = name,
                                             .box = {.left = layout::buttonLeft,
                                                     .top = top,
                                                     .width = m_layout.buttonWidth,
                                                     .height = layout::buttonHeight}});
    };
    cmdagain = placeButton("cmdagain", layout::cmdagainTop);
    cmdagain->setText(tr("Play Again"));
    cmdmenu = placeButton("cmdmenu", layout::cmdmenuTop);
    cmdmenu->setText(tr("Menu"));
    // Never seen, but Enter in the answer box presses it; it keeps the system's font. Its
    // caption is the one the design gave it, the toolkit's default for a first button; nobody
    // reads it, so it is not translated, and a screen reader says its name instead
    // (nameForScreenReaders).
    cmdEnter = place<QPushButton>(m_client, layout::cmdEnter);
    cmdEnter->setText(QStringLiteral("Command1"));
    // Enter in the window presses it (keyPressEvent); Tab never lands on it, since a focus
    // that nobody can see is lost to a sighted helper.
    cmdEnter->setFocusPolicy(Qt::NoFocus);
    // A focused button takes Enter itself, as Play Again must once a run is finished.
    for (QPushButton* button : {cmdagain, cmdmenu, cmdEnter})
        button->setAutoDefault(true);

    QWidget* previous = nullptr;
    for (const FocusStop stop : m_layout.tabOrder) {
        QWidget* current = stop == FocusStop::Answer  ? static_cast<QWidget*>(txtanswer)
                           : stop == FocusStop::Enter ? cmdEnter
                           : stop == FocusStop::Again ? cmdagain
                                                      : cmdmenu;
        if (previous)
            setTabOrder(previous, current);
        previous = current;
    }

    m_announcer = new Announcer(m_client);
    nameForScreenReaders();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &DrillWindow::tick);
    connect(cmdEnter, &QPushButton::clicked, this, &DrillWindow::checkAnswer);
    connect(cmdagain, &QPushButton::clicked, this, &DrillWindow::playAgain);
    connect(cmdmenu, &QPushButton::clicked, this, &QWidget::close);
}

// Everything the learner reads can be read out too; the faces say in words what they show.
// A label that shows a value is named by what it is and what it shows (write()).
void DrillWindow::nameForScreenReaders()
{
    m_purposes = {
        {lblFirstnumber, tr("Top number")},
        {lblSecondnumber, tr("Bottom number")},
        {lblcomment, tr("Comment")},
        {lblcongrats, tr("Congratulations")},
        {lblright, tr("Right")},
        {lblwrong, tr("Wrong")},
        {lblattempted, tr("Attempted")},
        {lblremaining, tr("Remaining")},
        {lblTime, tr("Time")},
    };
    for (QLabel* label : m_purposes.keys())
        write(label, label->text(),
              label == lblTime ? text(spokenClock(m_state, programWording())) : QString());
    Label3->setAccessibleName(designText(m_design.spokenSign));
    Label3->setAccessibleDescription(Label3->text());
    for (QLabel* dot : {Label1, Label2}) {
        if (dot)
            dot->setAccessibleName(designText(m_design.spokenSign));
    }
    txtanswer->setAccessibleName(tr("Answer"));
    imgsmile->setAccessibleName(tr("Smiling face: right"));
    imgsad->setAccessibleName(tr("Sad face: wrong"));
    cmdEnter->setAccessibleName(tr("Check the answer"));
}

// A label's text, shown and told. A screen reader's review of the window reads names only,
// so the name says what the label is and what it shows ("Right 3"); the description holds
// the text alone. Where the label's text is not what a listener should hear, `spoken` is
// told in its place: a counter that shows nothing yet has its 0 all the same, and the clock
// is said in words. The congratulation says what it is by itself, and until there is one,
// nothing.
void DrillWindow::write(QLabel* label, const QString& text, const QString& spoken)
{
    label->setText(text);
    label->setAccessibleDescription(text);
    const QString purpose = m_purposes.value(label);
    // Lines are read as sentences; a value such as "3" stays as it is.
    const QString shown = text.contains(QLatin1String(lineBreak))
                              ? QString::fromStdString(asSentences(text.toStdString()))
                              : text;
    if (label == lblcongrats)
        label->setAccessibleName(shown);
    else if (shown.isEmpty() && spoken.isEmpty())
        label->setAccessibleName(purpose);
    else
        //: A label's name for a screen reader: %1 is what the label is, such as "Right",
        //: and %2 what it shows, such as "3".
        label->setAccessibleName(tr("%1 %2").arg(purpose, spoken.isEmpty() ? shown : spoken));
}

// A number reads left to right in every language, its units under the units: the column's
// numbers and the answer box keep that direction, so that a minus sign stays left of its number
// in a window laid out right to left. Where the column is written left to right there (Hebrew),
// the sign, which the window's mirror put right of the numbers, goes back to their left.
void DrillWindow::writeColumnAsTheSchoolsDo()
{
    for (QWidget* number :
         std::initializer_list<QWidget*>{lblFirstnumber, lblSecondnumber, txtanswer})
        number->setLayoutDirection(Qt::LeftToRight);
    for (QLabel* number : {lblFirstnumber, lblSecondnumber})
        number->setAlignment(Qt::AlignRight | Qt::AlignTop);
    if (m_client->layoutDirection() != Qt::RightToLeft || sumsRunRightToLeft())
        return;
    const QRect column = lblSecondnumber->geometry();
    for (QLabel* part : {Label3, Label1, Label2}) {
        if (!part)
            continue;
        QRect place = part->geometry();
        place.moveLeft(column.left() + column.right() - place.right());
        part->setGeometry(place);
        part->setLayoutDirection(Qt::LeftToRight);
        // Aligned as the design has it, which placeLabel turned for the mirrored window.
        part->setAlignment(
            QStyle::visualAlignment(Qt::RightToLeft, part->alignment() & ~Qt::AlignAbsolute));
    }
}

QGroupBox* DrillWindow::counterFrame(const char* name, const QString& caption, int top,
                                     const Placement& counter, QLabel** label)
{
    TwipsBox box = drillLayout::counterFrame;
    box.top = top;
    auto* frame = place<CaptionedFrame>(m_client, {.name = name, .box = box});
    frame->setTitle(caption);
    *label = placeLabel(frame, counter, {});
    return frame;
}

QLabel* DrillWindow::placeFace(const char* name, const QPixmap& picture)
{
    auto* face = new QLabel(m_client);
    face->setObjectName(QLatin1String(name));
    face->setGeometry(placedRect(m_client, QRect(QPoint(twipsToPixels(m_layout.faceLeft),
                                                        twipsToPixels(drillLayout::faceTop)),
                                                 picture.size())));
    face->setPixmap(picture);
    return face;
}

void DrillWindow::buildMenus()
{
    mnuExit = addMenuItem(this, "mnuFile", tr("&File"), "mnuExit", tr("E&xit"));
    // The setup window closes once this one has: a close held back while one of this
    // window's boxes ends must not leave the order reversed.
    connect(mnuExit, &QAction::triggered, this, [this] {
        m_exitOnClose = true;
        close();
    });
    mnuReport = addMenuItem(this, "mnuPrint", tr("&Print"), "mnuReport",
                            designText(m_design.reportCaption), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(mnuReport, &QAction::triggered, this, [this] {
        // The report prints the clock as the learner last saw it, which the run's state does
        // not hold: "0:0:0" before the first tick, and the last run's time until Play Again's.
        emit reportRequested(m_state, lblTime->text(), designText(m_design.subject));
    });
    mnuAbout = addMenuItem(this, "mnuHelp", tr("&Help"), "mnuAbout", tr("&About"),
                           QKeySequence(Qt::Key_F1));
    connect(mnuAbout, &QAction::triggered, this, &DrillWindow::aboutRequested);
}

void DrillWindow::load()
{
    startRun(m_state, m_settings.Numberofproblems, true);
    resetRun();
    applyScheme(m_settings.Scheme);
    Compute_Random();
}

// What load and Play Again both do to the controls.
void DrillWindow::resetRun()
{
    txtanswer->setReadOnly(false);
    cmdEnter->show();
    Timer1->start();
    // The counters show nothing until the first answer, and are told as 0.
    write(lblwrong, {}, number(0));
    write(lblright, {}, number(0));
    write(lblattempted, {}, number(0));
    write(lblremaining, number(m_state.Remaining));
    imgsmile->hide();
    imgsad->hide();
    write(lblcomment, {});
    write(lblcongrats, {});
}

void DrillWindow::applyScheme(const ColorScheme& scheme)
{
    setBackgroundColor(m_client, scheme.BackColor);
    QList<QWidget*> coloured{frmright,     frmwrong, frmtotal,       frmremaining,
                             frmTime,      lblright, lblwrong,       lblattempted,
                             lblremaining, lblTime,  lblFirstnumber, lblSecondnumber};
    if (Label1)
        coloured << Label1 << Label2;
    coloured << Label3 << Label4 << lblcomment << lblcongrats;
    // Every background, then every text, in the design's order. Nothing hangs on the order:
    // each call sets only its own control's roles, and a frame's palette passes on to the
    // labels inside only the roles they have not set themselves.
    for (QWidget* control : coloured)
        setBackgroundColor(control, scheme.BackColor);
    for (QWidget* control : coloured)
        setTextColor(control, scheme.ForeColor);
    setBackgroundColor(Line1, scheme.ForeColor);
    // The dots of the division sign overlap the dash; painting no box of their own lets
    // all three show on the window's background, which has the same colour.
    for (QLabel* sign : {Label1, Label2, Label3}) {
        if (sign)
            sign->setAutoFillBackground(false);
    }
}

void DrillWindow::Compute_Random()
{
    const std::optional<Problem> posed = poseProblem(m_design.operation, m_settings, m_random);
    if (!posed) {
        // The ranges admit no problem of this kind: say so rather than draw for ever.
        write(lblFirstnumber, {});
        write(lblSecondnumber, {});
        write(lblcomment, tr("No problem can be made from these ranges. "
                             "Press Menu to choose others."));
        cmdEnter->hide();
        txtanswer->setReadOnly(true);
        Timer1->stop();
        m_announcer->announce(lblcomment->text(), Announcer::Urgency::Assertive);
        return;
    }
    m_problem = *posed;
    write(lblFirstnumber, number(m_problem.Number1));
    write(lblSecondnumber, number(m_problem.Number2));
    m_announcer->announce(text(spokenProblem(m_design, m_problem, programWording())),
                          Announcer::Urgency::Polite);
}

void DrillWindow::checkAnswer()
{
    // A finished run, or one with no problem to answer, takes no answer by any path: the
    // hidden check button can still be pressed through the accessibility interface.
    if (txtanswer->isReadOnly())
        return;
    const std::string typed = txtanswer->text().toStdString();
    const Judgement judgement =
        judgeAnswer(typed, m_problem, m_design.operation, localeNumericText(), programWording());
    // A review of the window reads the verdict as it was said.
    const QString spoken =
        text(spokenJudgement(judgement, typed, m_design, m_problem, programWording()));
    write(lblcomment, text(judgement.comment), spoken);
    m_announcer->announce(spoken, Announcer::Urgency::Assertive);
    if (judgement.verdict == Judgement::Verdict::NotNumeric) {
        clearAnswer();
        return;
    }
    const bool right = judgement.verdict == Judgement::Verdict::Right;
    imgsmile->setVisible(right);
    imgsad->setVisible(!right);
    countJudgement(m_state, judgement);
    clearAnswer();
    showCounts();
    if (runFinished(m_state, m_settings.Numberofproblems))
        finishRun();
    else
        Compute_Random();
}

// Empty, and with nothing to undo: clear() would keep every answer in the box's undo history.
void DrillWindow::clearAnswer()
{
    txtanswer->setText(QString());
}

void DrillWindow::showCounts()
{
    write(lblwrong, number(m_state.Totalwrong));
    write(lblright, number(m_state.Totalright));
    write(lblattempted, number(m_state.Totaltried));
    write(lblremaining, number(m_state.Remaining));
}

void DrillWindow::finishRun()
{
    cmdEnter->hide();
    txtanswer->setReadOnly(true);
    write(lblcongrats, text(congratulation(m_settings.Username, m_state, programWording())));
    Timer1->stop();
    cmdagain->setFocus();
    m_announcer->announce(lblcongrats->accessibleName(), Announcer::Urgency::Polite);
}

void DrillWindow::playAgain()
{
    startRun(m_state, m_settings.Numberofproblems, false);
    resetRun();
    txtanswer->setFocus();
    Compute_Random();
}

void DrillWindow::tick()
{
    if (const auto label = tickClock(m_state, m_settings.Numberofproblems, programWording()))
        write(lblTime, text(*label), text(spokenClock(m_state, programWording())));
}

void DrillWindow::keyPressEvent(QKeyEvent* event)
{
    // cmdEnter is the window's default button while it is shown.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!cmdEnter->isHidden())
            cmdEnter->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void DrillWindow::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    event->accept();
    emit closed();
    if (m_exitOnClose)
        emit exitRequested();
}
