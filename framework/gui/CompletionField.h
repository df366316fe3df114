#pragma once

#include <QColor>
#include <QString>
#include <QTextEdit>

namespace framework {

// A one-line field that proposes a completion of what the user types: the
// characters typed are shown in the typed colour, the proposed rest after
// them in the proposal colour. The field keeps what was typed itself, apart
// from the colours, which only show it.
//
// Text() is the whole text, proposal included. Tab (without Control or
// Command) makes the proposal typed text, then moves the focus on; Return
// and Enter are left to the window (its default button). A text set by the
// program is all typed and proposes nothing; only the user's editing does.
class CompletionField : public QTextEdit
{
    Q_OBJECT
public:
    CompletionField(QWidget* parent, const QRect& frame);

    QString Text() const;
    void SetText(const QString& text);
    // The characters typed, and the proposed rest shown after them.
    QString TypedText() const;
    QString ProposedText() const;

    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);

    // The proposal becomes typed text; the caret goes to the end.
    void AcceptProposal();

    void SetColors(const QColor& typed, const QColor& proposal);
    // The colour the character at index is drawn in.
    QColor CharacterColor(int index) const;

protected:
    // The whole text to propose for what was typed, or "" for none. A
    // proposal that does not begin with typed (letter case ignored) is
    // not shown.
    virtual QString Proposal(const QString& typed) const = 0;

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void contentsChanged(int position);
    // Typed length after the user's edit at position that turned previous
    // into the current text.
    int typedLengthAfterEdit(const QString& previous, const QString& current, int position) const;
    void propose(const QString& typed, int selectionStart, int selectionEnd);
    void replaceText(const QString& text);
    void render();
    void keepSelectionInTypedPart();

    QColor typedColor_{0, 0, 0};
    QColor proposalColor_{144, 144, 144};
    // Length of the typed part, at the start of the text.
    int typedLength_ = 0;
    // The text as the field last left it, to locate the user's next edit.
    QString shownText_;
    bool changingText_ = false;
};

} // namespace framework
