// A panel field's accessible interface: its text as a line edit gives it, its relations and
// its place from the panel's grouping.

#include "FieldAccessible.h"

#include "PanelGrouping.h"
#include "PanelWindowAccessible.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

// Answers a screen reader's calls about one QLineEdit and carries out the edits it asks for.
// Nothing is kept here: each call goes through Field() to the live widget, so an answer always
// matches what the box holds now. Qt reaches the text and editing calls through interface_cast,
// while the parent comes from PanelWindowAccessible and the row's label from PanelGrouping. Edits
// by offset all end in replaceText.
FieldAccessible::FieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText) {}

QLineEdit* FieldAccessible::Field() const {
    // The constructor takes nothing but a QLineEdit, so the cast needs no check of the type.
    return static_cast<QLineEdit*>(widget());
}

QAccessibleInterface* FieldAccessible::parent() const {
    return PanelWindowAccessible::ParentOf(widget());
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
FieldAccessible::relations(QAccessible::Relation match) const {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
    // The base class is not asked, so relations it would derive from signal connections stay out.
    if (!(match & QAccessible::Label))
        return found;
    const PanelGrouping* grouping = PanelGrouping::Of(widget());
    if (QLabel* label = grouping != nullptr ? grouping->RowLabelOf(widget()) : nullptr)
        found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
    return found;
}

QString FieldAccessible::text(QAccessible::Text kind) const {
    // Name, description and the rest come from the base class, which reads what NamePanelControls
    // set on the widget.
    if (kind == QAccessible::Value)
        return Field()->text();
    return QAccessibleWidget::text(kind);
}

void FieldAccessible::setText(QAccessible::Text kind, const QString& text) {
    // A read-only field keeps its text. Unlike replaceText, QLineEdit::setText also clears the
    // undo history.
    if (kind == QAccessible::Value && !Field()->isReadOnly())
        Field()->setText(text);
    else
        QAccessibleWidget::setText(kind, text);
}

QAccessible::State FieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = Field()->isReadOnly();
    state.editable = !state.readOnly;
    state.selectableText = true;
    return state;
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType kind) {
    // Each interface is a base class at its own address within the object, so the void* must come
    // from a cast to exactly that base.
    if (kind == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (kind == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(kind);
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Without a selection selectionStart() is -1, so the offsets stay 0 and 0 then, as for any
    // index but 0.
    if (selectionIndex == 0 && Field()->hasSelectedText()) {
        *startOffset = Field()->selectionStart();
        *endOffset = Field()->selectionEnd();
    }
}

int FieldAccessible::selectionCount() const {
    return Field()->hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset) {
    // A line edit has one selection at most, so adding one replaces the present one.
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        Field()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit wants a start and a length: offsets 2 to 5 become a selection at 2 of length 3.
    if (selectionIndex == 0)
        Field()->setSelection(startOffset, endOffset - startOffset);
}

int FieldAccessible::cursorPosition() const {
    return Field()->cursorPosition();
}

void FieldAccessible::setCursorPosition(int position) {
    Field()->setCursorPosition(position);
}

QString FieldAccessible::text(int startOffset, int endOffset) const {
    // Reversed offsets must stop here: 3 to 2 would give mid() a length of -1, which it takes as
    // "up to the end".
    if (startOffset > endOffset)
        return QString();
    return Field()->text().mid(startOffset, endOffset - startOffset);
}

int FieldAccessible::characterCount() const {
    return static_cast<int>(Field()->text().size());
}

QRect FieldAccessible::characterRect(int offset) const {
    // The field is narrow and its numbers short: the text starts at the left of the text area.
    const QString shown = Field()->text();
    // The place after the last character is a valid cursor position but has no character, so it
    // gets an empty rectangle.
    if (offset < 0 || offset >= shown.size())
        return QRect();
    const QFontMetrics metrics(Field()->font());
    const QRect area = Field()->contentsRect().marginsRemoved(Field()->textMargins());
    // The width of the text before the character moves it right: for offset 2 in "3.14" that is
    // the width of "3.".
    const int left = area.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
    const QRect local(left, area.top() + (area.height() - metrics.height()) / 2,
                      metrics.horizontalAdvance(shown.at(offset)), metrics.height());
    // Screen readers work in screen coordinates; offsetAtPoint maps the other way.
    return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // The start comes last, so the cursor stays there and the field shows that place. Any
    // selection is lost.
    Field()->setCursorPosition(endIndex);
    Field()->setCursorPosition(startIndex);
}

QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One plain run of text: no attribute changes anywhere in it.
    *startOffset = 0;
    *endOffset = characterCount();
    Q_UNUSED(offset);
    return QString();
}

void FieldAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void FieldAccessible::insertText(int offset, const QString& text) {
    // An empty range selects nothing and only puts the cursor at the offset.
    replaceText(offset, offset, text);
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Checked before the selection is touched, so a refused edit leaves it as it was. Equal
    // offsets pass, as insertText needs.
    if (Field()->isReadOnly() || startOffset < 0 || endOffset < startOffset)
        return;
    // Through the selection, so the edit is one step of the field's own undo.
    Field()->setSelection(startOffset, endOffset - startOffset);
    // insert() replaces the selection and obeys the field's validator: "7" over 0 to 2 of "12.5"
    // gives "7.5".
    Field()->insert(text);
}
