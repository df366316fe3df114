/*
 * A QTextEdit set up as a single unwrapped, unscrolled line whose text is a typed prefix of
 * typedLength_ characters followed by a proposal, each part coloured by render. Every user change
 * arrives in contentsChanged, which compares the new text with shownText_ to find the new typed
 * length, asks Proposal for a completion and rewrites the field through propose. The field's own
 * changes go through replaceText and render, which set changingText_ so that their contentsChange
 * signals are not taken for edits. shownText_ must match the text the field last produced, or the
 * next comparison locates the edit wrongly.
 */
#include "framework/gui/CompletionField.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

namespace framework {
namespace {

// A one-line field has no room for line ends or tabs: they become spaces.
QString oneLine(QString text)
{
    // "\r\n" is replaced first, so a Windows line end becomes one space, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar character :
         {QChar(u'\r'), QChar(u'\n'), QChar(u'\t'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        text.replace(character, QLatin1Char(' '));
    return text;
}

} // namespace

CompletionField::CompletionField(QWidget* parent, const QRect& frame) : QTextEdit(parent)
{
    setGeometry(frame);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(2);
    // The selection shows only while the field has the focus.
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
    setTextColor(typedColor_);
    // Only the position is used; typedLengthAfterEdit works out what was removed and added by
    // comparing texts.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int) { contentsChanged(position); });
}

QString CompletionField::Text() const
{
    // QTextDocument keeps paragraph and line breaks as Unicode separator characters; both come
    // back as '\n'.
    QString text = document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return text;
}

void CompletionField::SetText(const QString& text)
{
    replaceText(text);
    // A text set by the program is wholly typed, so render colours all of it in the typed colour,
    // and the caret goes to the end.
    typedLength_ = int(text.size());
    render();
    SetSelection(typedLength_, 0);
}

QString CompletionField::TypedText() const
{
    return Text().left(typedLength_);
}

QString CompletionField::ProposedText() const
{
    return Text().mid(typedLength_);
}

int CompletionField::SelStart() const
{
    return textCursor().selectionStart();
}

int CompletionField::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void CompletionField::SetSelection(int start, int length)
{
    const int size = int(Text().size());
    QTextCursor cursor = textCursor();
    // Both ends are clamped to the text, so a negative or overlong selection never reaches
    // QTextCursor.
    cursor.setPosition(qBound(0, start, size));
    cursor.setPosition(qBound(0, start + length, size), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void CompletionField::AcceptProposal()
{
    typedLength_ = int(Text().size());
    render();
    SetSelection(typedLength_, 0);
}

void CompletionField::SetColors(const QColor& typed, const QColor& proposal)
{
    typedColor_ = typed;
    proposalColor_ = proposal;
    render();
}

QColor CompletionField::CharacterColor(int index) const
{
    QTextCursor cursor(document());
    // charFormat is the format of the character before the cursor, hence index + 1; an index past
    // the end reads the last character.
    cursor.setPosition(qBound(0, index + 1, int(Text().size())));
    return cursor.charFormat().foreground().color();
}

bool CompletionField::event(QEvent* event)
{
    // Tab never reaches keyPressEvent: QWidget::event takes it to move the
    // focus. Command-Tab (Control under Qt) keeps the proposal grey.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Accepting here, ahead of QTextEdit::event, still lets the same Tab move the focus
        // afterwards.
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            AcceptProposal();
    }
    return QTextEdit::event(event);
}

void CompletionField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Ignored, the key goes on to the parent, where the window's default button can take it.
        event->ignore();
        return;
    }
    const QString before = Text();
    QTextEdit::keyPressEvent(event);
    // A key that leaves the text unchanged moved the caret or the selection, which is then held
    // within the typed part.
    if (Text() == before)
        keepSelectionInTypedPart();
}

void CompletionField::insertFromMimeData(const QMimeData* source)
{
    // Only plain text is inserted, flattened to one line; any other data is dropped.
    if (source && source->hasText())
        textCursor().insertText(oneLine(source->text()));
}

void CompletionField::contentsChanged(int position)
{
    // Changes the field makes itself are not edits.
    if (changingText_)
        return;
    const QString current = Text();
    // A change that leaves the text as last shown, such as a format change, is not an edit either.
    if (current == shownText_)
        return;
    const int typed = typedLengthAfterEdit(shownText_, current, position);
    const QTextCursor cursor = textCursor();
    propose(current.left(typed), cursor.selectionStart(), cursor.selectionEnd());
}

int CompletionField::typedLengthAfterEdit(const QString& previous, const QString& current, int position) const
{
    // The edit replaced previous[start, start + removed) by added characters.
    const int shorter = int(qMin(previous.size(), current.size()));
    int start = 0;
    // start is the common prefix, capped at the edit position so that repeated characters are
    // placed at the caret: inserting 'a' at 0 into "aa" gives start 0, not 2.
    while (start < qMin(position, shorter) && previous[start] == current[start])
        ++start;
    int kept = 0;
    // kept is the common suffix, capped so that it never overlaps the prefix.
    while (kept < shorter - start && previous[previous.size() - 1 - kept] == current[current.size() - 1 - kept])
        ++kept;
    const int removed = int(previous.size()) - start - kept;
    const int added = int(current.size()) - start - kept;
    // An edit beginning in the typed part loses the removed characters inside it and counts the
    // added ones as typed. For example, with typed "ab" shown as "abc", typing x at 1 gives
    // "axbc": start 1, kept 2, removed 0, added 1, so the typed length is 2 - 0 + 1 = 3.
    if (start <= typedLength_)
        return typedLength_ - (qMin(start + removed, typedLength_) - start) + added;
    // Typing inside the proposal keeps the proposal up to there as typed.
    return start + added;
}

void CompletionField::propose(const QString& typed, int selectionStart, int selectionEnd)
{
    // Empty typed text asks for nothing; a proposal that does not begin with the typed text,
    // letter case ignored, is dropped and the typed text alone is shown.
    QString proposal = typed.isEmpty() ? QString() : Proposal(typed);
    if (!proposal.startsWith(typed, Qt::CaseInsensitive))
        proposal.clear();
    // The proposal replaces the whole text, letter case included, while the typed length stays
    // that of typed: "ab" against "About" shows "About" with "Ab" in the typed colour.
    replaceText(proposal.isEmpty() ? typed : proposal);
    typedLength_ = int(typed.size());
    render();
    // The caret or the selection is cut at the end of the typed part: the
    // proposed rest is never left selected.
    int start = selectionStart;
    int length = selectionEnd - selectionStart;
    // For example, with typed length 3, a selection from 1 to 5 becomes 1 to 3, and a caret at 4
    // moves to 3.
    if (typedLength_ < start + length) {
        if (typedLength_ < start) {
            start = typedLength_;
            length = 0;
        } else {
            length = typedLength_ - start;
        }
    }
    SetSelection(start, length);
}

void CompletionField::replaceText(const QString& text)
{
    changingText_ = true;
    // An equal text is not rewritten, which spares a needless document change.
    if (Text() != text) {
        QTextCursor cursor(document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
    }
    // shownText_ is set even when nothing changed, so the next comparison starts from this text.
    shownText_ = text;
    changingText_ = false;
}

void CompletionField::render()
{
    changingText_ = true;
    const int size = int(Text().size());
    QTextCharFormat format;
    QTextCursor cursor(document());
    format.setForeground(typedColor_);
    cursor.setPosition(0);
    cursor.setPosition(qMin(typedLength_, size), QTextCursor::KeepAnchor);
    // mergeCharFormat changes only the foreground, leaving the characters' other properties.
    cursor.mergeCharFormat(format);
    format.setForeground(proposalColor_);
    cursor.setPosition(qMin(typedLength_, size));
    cursor.setPosition(size, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(format);
    // A character typed into an empty field takes the typed colour.
    if (size == 0) {
        // An empty document has no character to carry a colour, so the cursor's format and the
        // current format are set instead.
        QTextCharFormat typedFormat;
        typedFormat.setForeground(typedColor_);
        QTextCursor edit = textCursor();
        edit.setCharFormat(typedFormat);
        setCurrentCharFormat(typedFormat);
    }
    changingText_ = false;
}

void CompletionField::keepSelectionInTypedPart()
{
    // With no proposal shown, any selection is allowed.
    if (ProposedText().isEmpty())
        return;
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    if (end <= typedLength_)
        return;
    // This is the same cut as in propose: a selection reaching into the proposal ends at the typed
    // part, and one lying wholly inside it collapses to a caret there.
    if (start >= typedLength_)
        SetSelection(typedLength_, 0);
    else
        SetSelection(start, typedLength_ - start);
}

} // namespace framework
