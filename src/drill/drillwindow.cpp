#include "drill/drillwindow.h"

#include "drill/drillexercise.h"
#include "drill/generators.h"
#include "platform/localenumerictext.h"
#include "widgets/captionedframe.h"
#include "widgets/fonts.h"
#include "widgets/pictures.h"
#include "widgets/placement.h"
#include "widgets/twips.h"
#include "widgets/widgetcolors.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

QRect twipsRect(const TwipsBox& box)
{
    return ::twipsRect(box.left, box.top, box.width, box.height);
}

QLabel* placeLabel(QWidget* parent, const char* name, QRect geometry, const QFont& font,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto* label = placeControl<QLabel>(parent, name, geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

QString number(long long value)
{
    return text(NumericText::fromWholeNumber(value));
}

} // namespace

DrillWindow::DrillWindow(Operation operation, ExerciseSettings& settings, RandomSource& random,
                         QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_design(drillDesign(operation)), m_settings(settings), m_random(random)
{
    setObjectName(QLatin1String(m_design.objectName));
    setWindowTitle(tr(m_design.caption));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    load();
}

void DrillWindow::buildControls()
{
    m_client = addClientArea(this, twipsSize(6720, 6030));

    const QFont numberFont = programFont(24, true);
    const QFont signFont = programFont(24, false);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    lblFirstnumber = placeLabel(m_client, "lblFirstnumber", ::twipsRect(2640, 600, 1455, 735),
                                numberFont, right);
    lblSecondnumber = placeLabel(m_client, "lblSecondnumber", ::twipsRect(2640, 1320, 1455, 615),
                                 numberFont, right);
    Label3 = placeLabel(m_client, "Label3", twipsRect(m_design.signBox), signFont, right);
    Label3->setText(QString::fromLatin1(m_design.sign));
    if (m_design.operation == Operation::Division) {
        // A dot above and a dot below the dash make the division sign.
        Label1 = placeLabel(m_client, "Label1", ::twipsRect(2400, 1080, 135, 495), signFont);
        Label1->setText(QStringLiteral("."));
        Label2 = placeLabel(m_client, "Label2", ::twipsRect(2400, 1440, 135, 555), signFont);
        Label2->setText(QStringLiteral("."));
        Label2->adjustSize();
    }
    Line1 = placeControl<QWidget>(
        m_client, "Line1",
        QRect(twipsToPixels(2640), twipsToPixels(1920) - 1, twipsToPixels(4080 - 2640), 2));
    Line1->setAutoFillBackground(true);

    Label4 = placeLabel(m_client, "Label4", ::twipsRect(840, 2160, 1455, 375),
                        programFont(13.5, true), right);
    Label4->setText(tr("Answer:"));
    txtanswer = placeControl<QLineEdit>(m_client, "txtanswer", ::twipsRect(2640, 2040, 1455, 675));
    txtanswer->setFont(numberFont);
    txtanswer->setAlignment(Qt::AlignRight);

    const QPixmap smile = smileFace();
    const QPixmap sad = sadFace();
    imgsmile = placeControl<QLabel>(
        m_client, "imgsmile",
        QRect(QPoint(twipsToPixels(m_design.faceLeft), twipsToPixels(480)), smile.size()));
    imgsmile->setPixmap(smile);
    imgsad = placeControl<QLabel>(
        m_client, "imgsad",
        QRect(QPoint(twipsToPixels(m_design.faceLeft), twipsToPixels(480)), sad.size()));
    imgsad->setPixmap(sad);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    lblcomment = placeLabel(m_client, "lblcomment", twipsRect(m_design.comment),
                            programFont(13.5, true), centred);
    lblcomment->setWordWrap(true);
    lblcongrats = placeLabel(m_client, "lblcongrats", twipsRect(m_design.congrats),
                             programFont(12, true), centred);
    lblcongrats->setWordWrap(true);

    frmright = counterFrame("frmright", tr("Right"), 360, {"lblright", &lblright, 615, 9.75});
    frmwrong = counterFrame("frmwrong", tr("Wrong"), 1080, {"lblwrong", &lblwrong, 615, 9.75});
    frmtotal =
        counterFrame("frmtotal", tr("Attempted"), 1800, {"lblattempted", &lblattempted, 615, 9.75});
    frmremaining = counterFrame("frmremaining", tr("Remaining"), 2520,
                                {"lblremaining", &lblremaining, 735, m_design.remainingPoints});

    const QFont bold975 = programFont(9.75, true);
    frmTime = placeControl<CaptionedFrame>(m_client, "frmTime", ::twipsRect(4320, 3240, 2295, 615));
    frmTime->setFont(bold975);
    frmTime->setTitle(tr("Time"));
    lblTime = placeLabel(frmTime, "lblTime", ::twipsRect(120, 240, 2055, 255), bold975);
    write(lblTime, QString::fromLatin1(clockStartText));

    cmdagain = placeControl<QPushButton>(m_client, "cmdagain",
                                         ::twipsRect(4920, 4200, m_design.buttonWidth, 735));
    cmdagain->setFont(bold975);
    cmdagain->setText(tr("Play Again"));
    cmdmenu = placeControl<QPushButton>(m_client, "cmdmenu",
                                        ::twipsRect(4920, 5160, m_design.buttonWidth, 735));
    cmdmenu->setFont(bold975);
    cmdmenu->setText(tr("Menu"));
    // Below the client area: never seen, but Enter in the answer box presses it.
    cmdEnter = placeControl<QPushButton>(m_client, "cmdEnter", ::twipsRect(1800, 7200, 2055, 495));
    cmdEnter->setText(QStringLiteral("Command1"));
    // A focused button takes Enter itself, as Play Again must once a run is finished.
    for (QPushButton* button : {cmdagain, cmdmenu, cmdEnter})
        button->setAutoDefault(true);

    QWidget* previous = nullptr;
    for (const FocusStop stop : m_design.tabOrder) {
        QWidget* current = stop == FocusStop::Answer  ? static_cast<QWidget*>(txtanswer)
                           : stop == FocusStop::Enter ? cmdEnter
                           : stop == FocusStop::Again ? cmdagain
                                                      : cmdmenu;
        if (previous)
            setTabOrder(previous, current);
        previous = current;
    }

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
void DrillWindow::nameForScreenReaders()
{
    lblFirstnumber->setAccessibleName(tr("Top number"));
    lblSecondnumber->setAccessibleName(tr("Bottom number"));
    Label3->setAccessibleName(tr(m_design.spokenSign));
    Label3->setAccessibleDescription(Label3->text());
    for (QLabel* dot : {Label1, Label2}) {
        if (dot)
            dot->setAccessibleName(tr(m_design.spokenSign));
    }
    txtanswer->setAccessibleName(tr("Answer"));
    imgsmile->setAccessibleName(tr("Smiling face: right"));
    imgsad->setAccessibleName(tr("Sad face: wrong"));
    lblcomment->setAccessibleName(tr("Comment"));
    lblcongrats->setAccessibleName(tr("Congratulations"));
    lblright->setAccessibleName(tr("Right"));
    lblwrong->setAccessibleName(tr("Wrong"));
    lblattempted->setAccessibleName(tr("Attempted"));
    lblremaining->setAccessibleName(tr("Remaining"));
    lblTime->setAccessibleName(tr("Time"));
    cmdEnter->setAccessibleName(tr("Check the answer"));
}

// A label's text, shown and told: a screen reader names the label by what it is for and
// reads its text as the description.
void DrillWindow::write(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setAccessibleDescription(text);
}

QGroupBox* DrillWindow::counterFrame(const char* name, const QString& caption, int top,
                                     const CounterLabel& counter)
{
    const QFont bold975 = programFont(9.75, true);
    auto* frame = placeControl<CaptionedFrame>(m_client, name, ::twipsRect(4920, top, 1335, 615));
    frame->setFont(bold975);
    frame->setTitle(caption);
    *counter.label = placeLabel(frame, counter.name, ::twipsRect(240, 240, counter.width, 255),
                                programFont(counter.points, true));
    return frame;
}

void DrillWindow::buildMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExit = mnuFile->addAction(tr("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, [this] {
        close();
        emit exitRequested();
    });

    QMenu* mnuPrint = menuBar()->addMenu(tr("&Print"));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuReport = mnuPrint->addAction(tr(m_design.reportCaption));
    mnuReport->setObjectName(QStringLiteral("mnuReport"));
    mnuReport->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(mnuReport, &QAction::triggered, this,
            [this] { emit reportRequested(lblTime->text()); });

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout = mnuHelp->addAction(tr("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    mnuAbout->setShortcut(QKeySequence(Qt::Key_F1));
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
    write(lblwrong, {});
    write(lblright, {});
    write(lblattempted, {});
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
    if (!poseProblem(m_design.operation, m_settings, m_random)) {
        // The ranges admit no problem of this kind: say so rather than draw for ever.
        write(lblFirstnumber, {});
        write(lblSecondnumber, {});
        write(lblcomment, tr("No problem can be made from these ranges. "
                             "Press Menu to choose others."));
        cmdEnter->hide();
        txtanswer->setReadOnly(true);
        Timer1->stop();
        return;
    }
    write(lblFirstnumber, number(m_settings.Number1));
    write(lblSecondnumber, number(m_settings.Number2));
}

void DrillWindow::checkAnswer()
{
    const std::string typed = txtanswer->text().toStdString();
    const Judgement judgement =
        judgeAnswer(typed, m_settings, m_design.operatorText, localeNumericText());
    write(lblcomment, text(judgement.comment));
    if (judgement.verdict == Judgement::Verdict::NotNumeric) {
        txtanswer->clear();
        return;
    }
    const bool right = judgement.verdict == Judgement::Verdict::Right;
    imgsmile->setVisible(right);
    imgsad->setVisible(!right);
    countJudgement(m_state, judgement);
    txtanswer->clear();
    showCounts();
    if (runFinished(m_state, m_settings.Numberofproblems))
        finishRun();
    else
        Compute_Random();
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
    write(lblcongrats, text(congratulation(m_settings.Username, m_state)));
    Timer1->stop();
    cmdagain->setFocus();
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
    if (const auto label = tickClock(m_state, m_settings.Numberofproblems))
        write(lblTime, text(*label));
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
}
