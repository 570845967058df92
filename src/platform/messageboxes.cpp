// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/messageboxes.h"

#include "model/spokentext.h"
#include "widgets/modaldialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <utility>

namespace {

// The height of `text` as a label `width` wide shows it: each line wrapped at its blanks, and
// a word too long for a line anywhere.
qreal wrappedHeight(const QString& text, const QFont& font, qreal width)
{
    qreal height = 0;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            height += line.height();
        }
        layout.endLayout();
    }
    return height;
}

// The first `length` characters of `text`, never half a character.
QString startOf(const QString& text, qsizetype length)
{
    QString start = text.left(length);
    if (!start.isEmpty() && start.back().isHighSurrogate())
        start.chop(1);
    return start;
}

// A word wider than `longest` (a reason without a blank) gets places to break, zero-width
// spaces `width` apart, so that the box wraps it within its width: Qt would make the box as
// wide as a small screen, and its frame then reaches beyond it.
QString breakableWords(const QString& text, const QFont& font, qreal width, qreal longest)
{
    const QFontMetricsF metrics(font);
    QString broken;
    broken.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const QString word = text.mid(at, end - at);
        if (metrics.horizontalAdvance(word) <= longest) {
            broken += word;
        } else {
            qreal line = 0;
            for (qsizetype c = 0; c < word.size(); ++c) {
                const qsizetype length = word.at(c).isHighSurrogate() ? 2 : 1;
                const QString character = word.mid(c, length);
                line += metrics.horizontalAdvance(character);
                if (line > width) {
                    broken += QChar(0x200B);
                    line = metrics.horizontalAdvance(character);
                }
                broken += character;
                c += length - 1;
            }
        }
        while (end < text.size() && text.at(end).isSpace())
            broken += text.at(end++);
        at = end;
    }
    return broken;
}

// A text that a box on `screen` can show whole, with its OK button on the screen: a longer
// one (a printer's reason of a thousand lines) is cut, and the cut marked with an ellipsis.
// Its last line, which says what came of it all, is kept where it is short.
QString fittedText(const QString& given, const QFont& font, const QRect& screen)
{
    // QMessageBox wraps its text no narrower than half the screen, at most 500 pixels, less
    // its icon and margins; half the screen's height leaves room for the rest of the box.
    const qreal width = std::max(100, std::min(screen.width() / 2, 500) - 100);
    const qreal room = screen.height() / 2.0;
    const auto fits = [&](const QString& shown) {
        return wrappedHeight(shown, font, width) <= room;
    };
    const QString text = breakableWords(given, font, width, screen.width() / 2.0);
    if (fits(text))
        return text;
    const QString ellipsis(QChar(0x2026));
    const qsizetype lastBreak = text.lastIndexOf(QLatin1Char('\n'));
    QString tail = lastBreak >= 0 ? text.mid(lastBreak) : QString();
    if (wrappedHeight(ellipsis + tail, font, width) > room / 4)
        tail.clear();
    const QString head = tail.isEmpty() ? text : text.left(lastBreak);
    // The longest start of the text that fits with the ellipsis and the last line.
    qsizetype low = 0;
    qsizetype high = head.size();
    while (low < high) {
        const qsizetype middle = low + (high - low + 1) / 2;
        if (fits(startOf(head, middle) + ellipsis + tail))
            low = middle;
        else
            high = middle - 1;
    }
    return startOf(head, low) + ellipsis + tail;
}

int run(QWidget* owner, QMessageBox::Icon icon, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    OwnedDialog<QMessageBox> box(icon, QCoreApplication::translate("MessageBoxes", "Drillmate"),
                                 text, buttons, owner);
    // A box may carry the learner's name or a path; neither is ever read as markup.
    box->setTextFormat(Qt::PlainText);
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const QString fitted =
        screen ? fittedText(text, box->font(), screen->availableGeometry()) : text;
    box->setText(fitted);
    // A screen reader says the text written for the ear; the box shows it as it is. Screen
    // readers speak a box's text from the labels in it that nothing refers to and that take no
    // focus; since Qt 6.11 the box's label takes focus, and Orca 51 says only the box's title
    // and its button. The box's description is what Orca 48 and later speak first for an
    // alert, so the text is given as that too.
    const QString heard = QString::fromStdString(forTheEar(fitted.toStdString()));
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setAccessibleName(heard);
    box->setAccessibleDescription(heard);
    // The buttons in the program's own words, so that they speak the learner's language
    // whether or not the system has Qt's translations.
    const std::array<std::pair<QMessageBox::StandardButton, QString>, 3> captions{{
        {QMessageBox::Ok, QCoreApplication::translate("MessageBoxes", "OK")},
        {QMessageBox::Yes, QCoreApplication::translate("MessageBoxes", "&Yes")},
        {QMessageBox::No, QCoreApplication::translate("MessageBoxes", "&No")},
    }};
    for (const auto& [button, caption] : captions) {
        if (QAbstractButton* shown = box->button(button))
            shown->setText(caption);
    }
    box->setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

void QtMessageBoxes::inform(QWidget* owner, const QString& text)
{
    run(owner, QMessageBox::NoIcon, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageBoxes::warn(QWidget* owner, const QString& text)
{
    run(owner, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

Reply QtMessageBoxes::askYesNo(QWidget* owner, const QString& text)
{
    const int button =
        run(owner, QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Closing the box by Esc or its close button counts as No.
    return button == QMessageBox::Yes ? Reply::Yes : Reply::No;
}
