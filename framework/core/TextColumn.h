#pragma once

#include "framework/core/TextBlocks.h"
#include "framework/core/UninitializedVector.h"

#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace framework {

// The cells of one list column, made for lists of a million rows. Each row
// holds the number of its text among the column's texts: four bytes a row
// rather than a QString's twenty-four, and the rows that repeat a text (the
// marks, dates, natures, descriptions and categories of a register) share
// one copy of it. Inserting, removing and sorting rows move those numbers
// only.
//
// Rows holding the same number hold the same text; rows holding the same
// text may hold different numbers, as a new text is matched only against
// the texts seen lately.
class TextColumn
{
public:
    using TextNumber = quint32;
    // Moved whole when rows are reordered: left unwritten when they grow.
    using TextNumbers = UninitializedVector<TextNumber>;

    explicit TextColumn(qsizetype rows = 0);

    qsizetype Size() const { return qsizetype(rows_.size()); }
    // The text of a row within the column. The reference stays valid while
    // texts are added; writing or removing rows may end it.
    const QString& Text(qsizetype row) const { return texts_[rows_[size_t(row)]]; }
    // True when the rows surely hold the same text, without comparing it.
    bool SharesText(qsizetype row1, qsizetype row2) const { return rows_[size_t(row1)] == rows_[size_t(row2)]; }

    // Tells visit of each text the rows first to end (excluded) hold, with
    // how many of them hold it, without comparing texts: a text held under
    // two numbers is told twice, each time with its own rows.
    void CountTexts(qsizetype first, qsizetype end,
                    const std::function<void(const QString& text, qsizetype rows)>& visit) const;

    void SetText(qsizetype row, const QString& text);
    // A new row at index row holding text; row may be Size().
    void Insert(qsizetype row, const QString& text);
    void Remove(qsizetype row);
    void Append(const QString& text);
    // A row holding a text not matched against the others: for texts seldom
    // repeated (amounts), where looking for a match costs more than it saves.
    void AppendUnmatched(QString text) { appendNumber(text.isEmpty() ? 0 : newNumber(std::move(text))); }
    // A new last row holding the text row holds, shared without comparing
    // it: for who knows the two rows alike.
    void AppendCopyOf(qsizetype row) { appendNumber(rows_[size_t(row)]); }
    // The rows of tail after these; tail is left empty.
    void Append(TextColumn&& tail);
    // Room for rows more rows, asked for ahead by who adds them one by one.
    void Reserve(qsizetype rows);
    // Rows cut or added at the end; added rows are empty.
    void Resize(qsizetype rows);
    // Row i then holds what row order[i] held; order holds each row at most
    // once, and the rows it leaves out, emptied first (so that their texts
    // are let go), are dropped. newRowOf is order the other way round: row
    // r goes to newRowOf[r], -1 for a row left out. The rows are gathered
    // into room, which then holds them as they were: a pass over several
    // columns hands each the room the one before left, where fresh room
    // would have the system hand out and clear its pages (megabytes a column
    // at a million rows).
    void Reorder(const std::vector<int>& order, const std::vector<int>& newRowOf, TextNumbers& room);
    void Clear();
    // The same rows in room sized to them: after many rows left at once
    // (rows added together and taken back), the column still holds the
    // room, numbers and text places of every row it had.
    void Compact();
    // Every row then holds the empty text, the rows' room kept: for a
    // column about to be written whole, which then has nothing to move.
    void EmptyEveryRow();

    // The number of each row's text, for who groups the rows by their texts
    // once per text rather than once per row: rows holding one number hold
    // one text (TextOfNumber), and the numbers stay below the count of
    // texts the column holds, so they index a table.
    const TextNumbers& RowNumbers() const { return rows_; }
    const QString& TextOfNumber(TextNumber number) const { return texts_[number]; }
    // Every number a row holds is below it.
    qsizetype TextCount() const { return qsizetype(texts_.Size()); }

private:
    static constexpr size_t kRecentTexts = 512;

    // The number of a text seen lately equal to text, else a new one.
    TextNumber numberOf(const QString& text);
    TextNumber newNumber(QString text);
    // A new last row holding the text of number. Inline, as reading a
    // document adds every cell of a register through it.
    void appendNumber(TextNumber number)
    {
        use(number);
        if (rows_.size() == rows_.capacity())
            makeRoom(1);
        rows_.push_back(number);
    }
    void use(TextNumber number)
    {
        if (number != 0) {
            ++uses_[number];
            ++rowsWithText_;
        }
    }
    void release(TextNumber number);
    // Room for rows more rows without moving the cells.
    void makeRoom(qsizetype rows);

    TextNumbers rows_;
    // The texts by number, 0 being the empty text.
    TextBlocks texts_;
    // How many rows hold each text; a text no row holds is dropped and its
    // number given to the next new text.
    std::vector<quint32> uses_;
    // The rows holding another text than the empty one.
    qsizetype rowsWithText_ = 0;
    std::vector<TextNumber> freeNumbers_;
    // Numbers of texts seen lately, by the address of their characters
    // (rows read from a document share them) and by their hash.
    std::array<TextNumber, kRecentTexts> recentByAddress_{};
    struct Recent
    {
        TextNumber number = 0;
        quint32 hash = 0;
    };
    std::array<Recent, kRecentTexts> recentByHash_{};
};

} // namespace framework
