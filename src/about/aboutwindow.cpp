#include "about/aboutwindow.h"

#include "widgets/pictures.h"
#include "widgets/twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel* placeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

void setBlackText(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    // A tool window has no taskbar button.
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Drillmate"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt lets no tool window keep a program running; this one does, until it is closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(twipsSize(4845, 2325));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setPixmap(programIconPicture());
    picIcon->move(twipsToPixels(240), twipsToPixels(240));
    picIcon->adjustSize();

    lblTitle = placeLabel(this, "lblTitle", tr("Drillmate"), twipsRect(1080, 120, 2805, 480));
    setBlackText(lblTitle);
    lblBywho = placeLabel(this, "lblBywho", tr("By the Drillmate developers"),
                          twipsRect(1080, 720, 2775, 255));
    lblVersion =
        placeLabel(this, "lblVersion", tr("Version 1.0.1"), twipsRect(1080, 1080, 2835, 225));
    lblDescription = placeLabel(this, "lblDescription", tr("Windows Compatible"),
                                twipsRect(1080, 1320, 2085, 330));
    setBlackText(lblDescription);

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(3480, 1920, 1260, 345));
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    // OK is both the default and the cancel button: Enter and Esc end the dialog like it, and
    // an ended dialog is destroyed (WA_DeleteOnClose).
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}
