#pragma once

#include <QtGlobal>
#include <cstdint>
#include <vector>

namespace framework {

// One yes-or-no per row of a list (selected, waiting as a number), packed
// 64 rows to a word. Inserting or removing a row moves the rows after it a
// word at a time: in a register of a million rows that is some sixteen
// thousand words, where a vector of bools moves its million bits one by one.
//
// The bits of the last word beyond the rows are always clear, so that a
// search or a row added at the end never sees a stale yes.
class RowBits
{
public:
    qsizetype Size() const { return size_; }
    // row is within the rows.
    bool Test(qsizetype row) const { return (words_[wordOf(row)] >> bitOf(row) & 1U) != 0; }
    void Set(qsizetype row, bool value);
    // Rows first to end (excluded) all take value.
    void Fill(qsizetype first, qsizetype end, bool value);
    // Every row takes no.
    void ClearAll();
    // The first row saying yes, -1 when none does.
    qsizetype FindFirst() const;
    // The first row from on (from within 0..Size()) saying value, Size()
    // when none does: the runs of a selection are found a word at a time.
    qsizetype FindNext(qsizetype from, bool value) const;

    // A new row at index row (row may be Size()); the rows from there on
    // move one down.
    void Insert(qsizetype row, bool value);
    // The rows after row move one up.
    void Remove(qsizetype row);
    // Rows cut or added at the end; added rows say no. Growing leaves room
    // for an eighth more, so that the rows inserted next do not move them.
    void Resize(qsizetype rows);
    // Row i then holds what row order[i] held; order holds each row at most
    // once, and the rows it leaves out are dropped.
    void Reorder(const std::vector<int>& order);

private:
    using Word = std::uint64_t;
    static constexpr qsizetype wordBits = 64;

    static size_t wordOf(qsizetype row) { return size_t(row / wordBits); }
    static unsigned bitOf(qsizetype row) { return unsigned(row % wordBits); }
    static size_t wordsFor(qsizetype rows) { return size_t((rows + wordBits - 1) / wordBits); }
    // The rows of word below bit, kept where they are.
    static Word below(unsigned bit) { return (Word(1) << bit) - 1; }
    // True when every row says yes, or every row no.
    bool allAlike() const;

    std::vector<Word> words_;
    qsizetype size_ = 0;
};

} // namespace framework
