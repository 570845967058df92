// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/accessiblebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QVariant>
#include <QtGlobal>

namespace {

// This dynamic property name marks a line edit that tellTextAsOneRun has prepared; accessibleBox
// answers only for boxes where it is true.
constexpr const char* oneRun = "drillmateTextAsOneRun";

// What Qt's own interface of a line edit tells, from the box's public interface, but with
// the text as one run of attributes.
class AccessibleBox : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleBox(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Both text interfaces come from this object itself, so a screen reader asking for either one
    // reaches this class; every other interface type goes to QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // readOnly and editable are set exclusively of each other, following the box; SetupWindow's
    // lockControls turns read-only on and off as the window hides and shows.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (box()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        if (box()->echoMode() != QLineEdit::Normal)
            state.passwordEdit = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // The Value text comes from shown(), so a box in any echo mode other than Normal reports
        // empty.
        if (kind == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind == QAccessible::Value)
            box()->setText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    // The text interface.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        // A line edit has at most one selection, so only index 0 exists; any other index, or no
        // selection, leaves start and end at 0.
        if (index != 0 || !box()->hasSelectedText())
            return;
        *start = box()->selectionStart();
        *end = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // Converts the interface's end offset to QLineEdit's length: setSelection(0, 2, 5) selects
        // three characters starting at 2.
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    // The count comes from the real text even when shown() is empty.
    int characterCount() const override { return int(box()->text().size()); }

    // One run without attributes: the box has none.
    QString attributes(int offset, int* start, int* end) const override
    {
        Q_UNUSED(offset);
        *start = 0;
        *end = characterCount();
        return QString();
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override
    {
        // An offset of -2 stands for the cursor position; the base class then cuts the text at the
        // requested boundary, working from text() and characterCount().
        if (offset == -2)
            offset = cursorPosition();
        return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    }

    QRect characterRect(int offset) const override
    {
        const QString character = text(offset, offset + 1);
        // An offset past the end gives an empty character and therefore an empty rectangle.
        if (character.isEmpty())
            return {};
        const QFontMetrics metrics(box()->font());
        const QRect area = box()->contentsRect().marginsRemoved(box()->textMargins());
        // QLineEdit keeps two pixels between its contents' edge and the text.
        constexpr int margin = 2;
        // The advance of the whole shown text places right-aligned and centred text; left-aligned
        // text starts at the margin. For example, with an area from 0 to 99 and a text 30 wide
        // aligned right, left = 99 - 2 - 30 = 67.
        const int width = metrics.horizontalAdvance(shown());
        int left = area.left() + margin;
        // visualAlignment resolves leading and trailing alignments to left or right for the box's
        // direction, including the absolute alignment that keepToTheWindowsSide sets.
        const Qt::Alignment alignment =
            QStyle::visualAlignment(box()->layoutDirection(), box()->alignment());
        if (alignment & Qt::AlignRight)
            left = area.right() - margin - width;
        else if (alignment & Qt::AlignHCenter)
            left = area.left() + (area.width() - width) / 2;
        // The character's x is the run's start plus the advance of the characters before it.
        const int x = left + metrics.horizontalAdvance(shown().left(offset));
        const int y = area.top() + (area.height() - metrics.height()) / 2;
        const QRect rect(x, y, metrics.horizontalAdvance(character), metrics.height());
        // The rectangle is returned in screen coordinates; offsetAtPoint takes such points and
        // maps them back with mapFromGlobal.
        return QRect(box()->mapToGlobal(rect.topLeft()), rect.size());
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    void scrollToSubstring(int start, int end) override
    {
        // The line edit scrolls to keep its cursor in view, so moving to end and then to start
        // brings each end into view in turn, leaving the cursor at start.
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }

    // The editable text interface.
    void deleteText(int start, int end) override
    {
        // Each edit goes through setText with a changed copy of the whole text; deleteText(1, 3)
        // on "12345" leaves "145".
        box()->setText(box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override
    {
        box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override
    {
        box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    // widget() is the line edit given to the constructor, and accessibleBox builds this class only
    // for QLineEdit objects.
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // A password is never told.
    QString shown() const
    {
        return box()->echoMode() == QLineEdit::Normal ? box()->text() : QString();
    }
};

QAccessibleInterface* accessibleBox(const QString& className, QObject* object)
{
    // Returning nullptr for another class, a null object or an unmarked box lets Qt look to its
    // other factories.
    if (className != QLatin1String("QLineEdit") || !object || !object->property(oneRun).toBool())
        return nullptr;
    return new AccessibleBox(static_cast<QLineEdit*>(object));
}

} // namespace

void tellTextAsOneRun(QLineEdit* box)
{
    // The static initialiser runs once, so the factory is installed on the first call only,
    // however many boxes are marked.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleBox);
        return true;
    }();
    Q_UNUSED(installed);
    box->setProperty(oneRun, true);
    // Setting some of a box's properties (its longest text) makes Qt's own interface
    // already; it goes, and the next to ask gets this one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(box);
    // An interface made before the property was set would keep answering; deleting it by its id
    // makes the next query go through the factory, which now sees the mark.
    if (made && !dynamic_cast<AccessibleBox*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
