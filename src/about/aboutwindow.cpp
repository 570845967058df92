// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "about/aboutwindow.h"

#include "about/aboutlayout.h"
#include "platform/windowactions.h"
#include "widgets/announcer.h"
#include "widgets/pictures.h"

#include <QLabel>
#include <QPushButton>
#include <initializer_list>

namespace {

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
    // It cannot be moved; its window menu and close box stay.
    offerOnly(this, WindowAction::Close);
    namespace layout = aboutLayout;
    setFixedSize(twipsSize(layout::clientWidth, layout::clientHeight));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(2);
    picIcon->setPixmap(programIconPicture());
    picIcon->adjustSize();
    picIcon->setGeometry(placedRect(
        this, QRect(QPoint(twipsToPixels(layout::picIconLeft), twipsToPixels(layout::picIconTop)),
                    picIcon->size())));

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    lblTitle = placeLabel(this, layout::lblTitle, tr("Drillmate"), left);
    setBlackText(lblTitle);
    lblBywho = placeLabel(this, layout::lblBywho, tr("By the Drillmate developers"), left);
    lblVersion = placeLabel(this, layout::lblVersion, tr("Version 1.0.1"), left);
    lblDescription = placeLabel(this, layout::lblDescription, tr("Windows Compatible"), left);
    setBlackText(lblDescription);

    cmdOK = place<QPushButton>(this, layout::cmdOK);
    cmdOK->setText(tr("OK"));
    cmdOK->setDefault(true);
    cmdOK->setFocus();
    // OK is both the default and the cancel button: Enter and Esc end the dialog like it, and
    // an ended dialog is destroyed (WA_DeleteOnClose).
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // A screen reader opening a dialog reads only its longer lines, which would leave out
    // the name and the version; they are told once the window is open, in their order. The
    // lines say what the window is, as its labels: a screen reader reads only the labels of
    // nothing as a dialog's text, so each line is said once, by the announcement.
    for (QLabel* line : {lblTitle, lblBywho, lblVersion, lblDescription})
        line->setBuddy(this);
    auto* announcer = new Announcer(this);
    announcer->announce(Announcer::together({lblTitle->text(), lblBywho->text(), lblVersion->text(),
                                             lblDescription->text()}),
                        Announcer::Urgency::Polite);
}
