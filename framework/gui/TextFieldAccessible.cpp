/*
 * Gives screen readers a TextField's text, selection, cursor and editing through Qt's text and
 * editable-text interfaces, installed once as an accessibility factory. Every method reads or
 * changes the live field and keeps no state of its own. A field whose echo mode is not Normal
 * gives out none of its characters.
 */
#include "framework/gui/TextFieldAccessible.h"

#include "framework/gui/TextField.h"

#include <QFontMetrics>

namespace framework {
namespace {

QAccessibleInterface* textFieldInterface(const QString& className, QObject* object)
{
    // Only the exact class name matches, so a subclass of TextField gets no interface here;
    // returning null leaves the object to Qt's other factories.
    if (className != QLatin1String(TextField::staticMetaObject.className()))
        return nullptr;
    auto* field = qobject_cast<TextField*>(object);
    return field ? new TextFieldAccessible(field) : nullptr;
}

} // namespace

TextFieldAccessible::TextFieldAccessible(TextField* field) : QAccessibleWidget(field, QAccessible::EditableText)
{
}

void TextFieldAccessible::Install()
{
    // A function-local static runs its initialiser once, so repeated calls install the factory
    // only once.
    static const bool installed = [] {
        QAccessible::installFactory(textFieldInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

TextField* TextFieldAccessible::field() const
{
    // The constructor takes only a TextField, so this cast always holds.
    return static_cast<TextField*>(widget());
}

void* TextFieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each cast adjusts this to the base of the interface asked for.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TextFieldAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString();
    return QAccessibleWidget::text(t);
}

void TextFieldAccessible::setText(QAccessible::Text t, const QString& text)
{
    // Value writes are dropped on a read-only field; every other kind of text goes to the widget
    // base.
    if (t == QAccessible::Value && !field()->isReadOnly())
        field()->setText(text);
    else if (t != QAccessible::Value)
        QAccessibleWidget::setText(t, text);
}

QAccessible::State TextFieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !field()->isReadOnly();
    state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void TextFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // The field has one selection at most, so any index but 0, or no selection, reports 0 to 0.
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int TextFieldAccessible::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void TextFieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextFieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        field()->deselect();
}

void TextFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLineEdit takes a start and a length: offsets 2 to 5 select 3 characters from 2.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

int TextFieldAccessible::cursorPosition() const
{
    return field()->cursorPosition();
}

void TextFieldAccessible::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

QString TextFieldAccessible::text(int startOffset, int endOffset) const
{
    if (field()->echoMode() != QLineEdit::Normal || startOffset > endOffset)
        return {};
    // Of "12.50", offsets 1 to 4 give "2.5"; mid stops at the end of the text.
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int TextFieldAccessible::characterCount() const
{
    return int(field()->text().size());
}

QRect TextFieldAccessible::characterRect(int offset) const
{
    // Measured in the field's font from where its alignment starts the
    // text; a field whose text is scrolled is not followed.
    const QString shown = field()->text();
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(field()->font());
    const QRect inside = field()->contentsRect();
    const int width = metrics.horizontalAdvance(shown);
    int left = inside.left();
    // Right-aligned text ends at the right edge of the contents: a right of 200 and a text 40 wide
    // start it at 160.
    if (field()->alignment() & Qt::AlignRight)
        left = inside.right() - width;
    else if (field()->alignment() & Qt::AlignHCenter)
        left = inside.center().x() - width / 2;
    const QRect character(left + metrics.horizontalAdvance(shown.left(offset)), inside.top(),
                          metrics.horizontalAdvance(shown.mid(offset, 1)), inside.height());
    // Accessibility asks for screen coordinates, so the rectangle is mapped to global.
    return QRect(field()->mapToGlobal(character.topLeft()), character.size());
}

int TextFieldAccessible::offsetAtPoint(const QPoint& point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void TextFieldAccessible::scrollToSubstring(int startIndex, int)
{
    // Putting the cursor there makes the line edit scroll to show it; the end index is not used.
    field()->setCursorPosition(startIndex);
}

QString TextFieldAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    // One run of text: the field has no attributes of its own.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void TextFieldAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextFieldAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void TextFieldAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Insert and delete go through here too, so a read-only field, a negative start or a reversed
    // range changes nothing.
    if (field()->isReadOnly() || startOffset < 0 || startOffset > endOffset)
        return;
    QString replaced = field()->text();
    replaced.replace(startOffset, endOffset - startOffset, text);
    // Inserting "," at 1 in "1250" gives "1,250".
    field()->setText(replaced);
}

} // namespace framework
