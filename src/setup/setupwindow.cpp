#include "setup/setupwindow.h"

#include "platform/colordialog.h"
#include "platform/localenumerictext.h"
#include "platform/messageboxes.h"
#include "setup/schemechoice.h"
#include "widgets/captionedframe.h"
#include "widgets/fonts.h"
#include "widgets/pictures.h"
#include "widgets/placement.h"
#include "widgets/twips.h"
#include "widgets/widgetcolors.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <typename Control>
Control* place(QWidget* parent, const char* name, QRect geometry, const QFont& font)
{
    auto* control = placeControl<Control>(parent, name, geometry);
    control->setFont(font);
    return control;
}

QLabel* placeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* label = place<QLabel>(parent, name, geometry, programFont(9.75, true));
    label->setText(caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* placeBox(QWidget* parent, const char* name, QRect geometry, const QFont& font)
{
    auto* box = place<QLineEdit>(parent, name, geometry, font);
    box->setFrame(false);
    box->setTextMargins(0, 0, 0, 0);
    return box;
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
    m_client = addClientArea(this, twipsSize(6720, 6030));

    const QFont bold975 = programFont(9.75, true);
    lblname = placeLabel(m_client, "lblname", tr("Enter Name:"), twipsRect(360, 360, 1575, 255));
    txtname = place<QLineEdit>(m_client, "txtname", twipsRect(2040, 315, 3015, 420),
                               programFont(12, false));

    frmchoice =
        place<CaptionedFrame>(m_client, "frmchoice", twipsRect(240, 1080, 6255, 615), bold975);
    frmchoice->setTitle(tr("Choose One"));
    optAdd = place<QRadioButton>(frmchoice, "optAdd", twipsRect(120, 240, 1215, 255), bold975);
    optAdd->setText(tr("Addition"));
    optsub = place<QRadioButton>(frmchoice, "optsub", twipsRect(1440, 240, 1695, 255), bold975);
    optsub->setText(tr("Subtraction"));
    optmultiply =
        place<QRadioButton>(frmchoice, "optmultiply", twipsRect(3120, 240, 1815, 255), bold975);
    optmultiply->setText(tr("Multiplication"));
    optdivide =
        place<QRadioButton>(frmchoice, "optdivide", twipsRect(4920, 240, 1215, 255), bold975);
    optdivide->setText(tr("Division"));

    lblnumberofproblems =
        placeLabel(m_client, "lblnumberofproblems", tr("Enter number of problems:"),
                   twipsRect(480, 2160, 2775, 375));
    txtnumberofproblems =
        placeBox(m_client, "txtnumberofproblems", twipsRect(3360, 2160, 615, 240), bold975);
    txtnumberofproblems->setMaxLength(4);

    frmfirst =
        place<CaptionedFrame>(m_client, "frmfirst", twipsRect(480, 2880, 2775, 1815), bold975);
    frmfirst->setTitle(tr("Top Number"));
    lblfirstlower =
        placeLabel(frmfirst, "lblfirstlower", tr("Lowest Value"), twipsRect(120, 600, 1335, 255));
    txtfirstlower = placeBox(frmfirst, "txtfirstlower", twipsRect(1560, 600, 650, 240),
                             programFont(8.25, true));
    lblfirstupper =
        placeLabel(frmfirst, "lblfirstupper", tr("Highest Value"), twipsRect(120, 1200, 1335, 255));
    txtfirstupper = placeBox(frmfirst, "txtfirstupper", twipsRect(1560, 1200, 650, 240),
                             programFont(8.25, true));

    frmsecond =
        place<CaptionedFrame>(m_client, "frmsecond", twipsRect(3480, 2880, 2775, 1815), bold975);
    frmsecond->setTitle(tr("Bottom Number"));
    lblsecondlower =
        placeLabel(frmsecond, "lblsecondlower", tr("Lowest Value"), twipsRect(120, 600, 1335, 255));
    txtsecondlower = placeBox(frmsecond, "txtsecondlower", twipsRect(1560, 600, 615, 240), bold975);
    lblsecondupper = placeLabel(frmsecond, "lblsecondupper", tr("Highest Value"),
                                twipsRect(120, 1200, 1335, 255));
    txtsecondupper =
        placeBox(frmsecond, "txtsecondupper", twipsRect(1560, 1200, 615, 240), bold975);

    cmdBegin = place<QPushButton>(m_client, "cmdBegin", twipsRect(2640, 5160, 1455, 495), bold975);
    cmdBegin->setText(tr("Begin"));
    cmdBegin->setDefault(true);

    const QList<QWidget*> tabOrder{
        optAdd,        optsub,        optmultiply,    optdivide,      txtnumberofproblems,
        txtfirstlower, txtfirstupper, txtsecondlower, txtsecondupper, cmdBegin,
        txtname};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (QLineEdit* entry : {txtname, txtnumberofproblems, txtfirstlower, txtfirstupper,
                             txtsecondlower, txtsecondupper})
        entry->installEventFilter(this);

    // A screen reader names each box by its label; the range boxes also by their frame.
    txtname->setAccessibleName(lblname->text());
    txtnumberofproblems->setAccessibleName(lblnumberofproblems->text());
    txtfirstlower->setAccessibleName(tr("Top Number, Lowest Value"));
    txtfirstupper->setAccessibleName(tr("Top Number, Highest Value"));
    txtsecondlower->setAccessibleName(tr("Bottom Number, Lowest Value"));
    txtsecondupper->setAccessibleName(tr("Bottom Number, Highest Value"));

    const std::array<std::pair<QRadioButton*, Operation>, 4> options{{
        {optAdd, Operation::Addition},
        {optsub, Operation::Subtraction},
        {optmultiply, Operation::Multiplication},
        {optdivide, Operation::Division},
    }};
    for (const auto& [option, operation] : options) {
        connect(option, &QRadioButton::clicked, this,
                [this, operation = operation] { arrangeFrames(operation); });
    }
    connect(cmdBegin, &QPushButton::clicked, this, &SetupWindow::begin);
}

void SetupWindow::buildMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExit = mnuFile->addAction(tr("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);

    QMenu* mnuColor = menuBar()->addMenu(tr("&Color"));
    mnuColor->setObjectName(QStringLiteral("mnuColor"));
    mnuChgcolor = mnuColor->addAction(tr("C&hange Color"));
    mnuChgcolor->setObjectName(QStringLiteral("mnuChgcolor"));
    mnuChgcolor->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(mnuChgcolor, &QAction::triggered, this, &SetupWindow::changeColor);

    QMenu* mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout = mnuHelp->addAction(tr("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    mnuAbout->setShortcut(QKeySequence(Qt::Key_F1));
    connect(mnuAbout, &QAction::triggered, this, &SetupWindow::aboutRequested);
}

void SetupWindow::arrangeFrames(Operation operation)
{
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
    if (optAdd->isChecked())
        entries.operation = Operation::Addition;
    else if (optsub->isChecked())
        entries.operation = Operation::Subtraction;
    else if (optmultiply->isChecked())
        entries.operation = Operation::Multiplication;
    else if (optdivide->isChecked())
        entries.operation = Operation::Division;
    return entries;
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
    const SetupEntries typed = withDivisionCopy(entries());
    txtsecondlower->setText(QString::fromStdString(typed.secondLower));
    txtsecondupper->setText(QString::fromStdString(typed.secondUpper));

    const BeginRules rules{localeNumericText(), [](const std::string& name) {
                               return QString::fromStdString(name).toUpper().toStdString();
                           }};
    const BeginOutcome outcome = beginOutcome(typed, m_settings, rules, [this] {
        return m_messages.askYesNo(this, tr(negativesQuestion));
    });
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        m_messages.inform(this, QString::fromStdString(refusal->message));
        if (refusal->focus)
            box(*refusal->focus)->setFocus();
        return;
    }
    emit drillRequested(std::get<Operation>(outcome));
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
    for (QWidget* control : coloured)
        setBackgroundColor(control, scheme.BackColor);
    for (QWidget* control : coloured)
        setTextColor(control, scheme.ForeColor);
}

void SetupWindow::changeColor()
{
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

void SetupWindow::changeEvent(QEvent* event)
{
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
