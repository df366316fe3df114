#include "framework/core/RowBits.h"

#include "framework/core/ParallelChunks.h"
#include "framework/core/SpareRoom.h"

#include <algorithm>
#include <bit>

namespace framework {

void RowBits::Set(qsizetype row, bool value)
{
    const Word mask = Word(1) << bitOf(row);
    Word& word = words_[wordOf(row)];
    word = value ? word | mask : word & ~mask;
}

void RowBits::Fill(qsizetype first, qsizetype end, bool value)
{
    // Whole words at once, the partial words at both ends bit by bit.
    while (first < end && bitOf(first) != 0)
        Set(first++, value);
    while (end - first >= wordBits) {
        words_[wordOf(first)] = value ? ~Word(0) : 0;
        first += wordBits;
    }
    while (first < end)
        Set(first++, value);
}

void RowBits::ClearAll()
{
    std::fill(words_.begin(), words_.end(), 0);
}

qsizetype RowBits::FindFirst() const
{
    const auto found = std::find_if(words_.begin(), words_.end(), [](Word word) { return word != 0; });
    if (found == words_.end())
        return -1;
    return qsizetype(found - words_.begin()) * wordBits + std::countr_zero(*found);
}

qsizetype RowBits::FindNext(qsizetype from, bool value) const
{
    if (from >= size_)
        return size_;
    size_t word = wordOf(from);
    const auto read = [this, value](size_t index) { return value ? words_[index] : ~words_[index]; };
    Word left = read(word) & ~below(bitOf(from));
    while (left == 0) {
        if (++word == words_.size())
            return size_;
        left = read(word);
    }
    // The bits beyond the rows are clear: a search for a no stops at the
    // first of them, Size().
    return qsizetype(word) * wordBits + std::countr_zero(left);
}

void RowBits::Insert(qsizetype row, bool value)
{
    ++size_;
    if (words_.size() < wordsFor(size_))
        words_.push_back(0);
    const size_t first = wordOf(row);
    // From the last word back, each word moves up a bit and takes the top
    // bit of the word before it.
    for (size_t word = words_.size() - 1; word > first; --word)
        words_[word] = words_[word] << 1 | words_[word - 1] >> (wordBits - 1);
    const unsigned bit = bitOf(row);
    const Word kept = words_[first] & below(bit);
    const Word moved = (words_[first] & ~below(bit)) << 1;
    words_[first] = kept | moved | Word(value) << bit;
}

void RowBits::Remove(qsizetype row)
{
    const size_t first = wordOf(row);
    const unsigned bit = bitOf(row);
    const Word kept = words_[first] & below(bit);
    words_[first] = kept | (words_[first] >> 1 & ~below(bit));
    // Each word moves down a bit and gives its lowest bit to the top of the
    // word before it; the last word's top bit falls clear.
    for (size_t word = first + 1; word < words_.size(); ++word) {
        words_[word - 1] |= words_[word] << (wordBits - 1);
        words_[word] >>= 1;
    }
    --size_;
    words_.resize(wordsFor(size_));
}

void RowBits::Resize(qsizetype rows)
{
    if (rows < size_) {
        size_ = rows;
        words_.resize(wordsFor(size_));
        if (bitOf(size_) != 0)
            words_.back() &= below(bitOf(size_));
        return;
    }
    ReserveWithSpare(words_, wordsFor(rows));
    words_.resize(wordsFor(rows), 0);
    size_ = rows;
}

void RowBits::Reorder(const std::vector<int>& order)
{
    // Rows that all say the same stay as they are: a list most often
    // selects no row, and holds every number waiting or none.
    if (allAlike()) {
        Resize(qsizetype(order.size()));
        return;
    }
    std::vector<Word> words;
    ReserveWithSpare(words, wordsFor(qsizetype(order.size())));
    words.resize(wordsFor(qsizetype(order.size())));
    // A word at a time, built where it stays in a register; the words in
    // chunks side by side.
    const qsizetype wordCount = qsizetype(words.size());
    ParallelChunks::Run(wordCount, ParallelChunks::ChunkCount(qsizetype(order.size())),
                        [this, &order, &words](qsizetype firstWord, qsizetype endWord, int) {
                            for (size_t word = size_t(firstWord); word < size_t(endWord); ++word) {
                                const size_t first = word * wordBits;
                                const size_t end = std::min(order.size(), first + size_t(wordBits));
                                Word bits = 0;
                                for (size_t to = first; to < end; ++to)
                                    bits |= Word(Test(order[to])) << (to - first);
                                words[word] = bits;
                            }
                        });
    words_ = std::move(words);
    size_ = qsizetype(order.size());
}

bool RowBits::allAlike() const
{
    if (words_.empty())
        return true;
    // The bits past the last row are kept clear.
    const unsigned lastBits = bitOf(size_);
    const Word lastOnes = lastBits == 0 ? ~Word(0) : below(lastBits);
    const auto whole = words_.end() - 1;
    if (words_.back() == 0)
        return std::all_of(words_.begin(), whole, [](Word word) { return word == 0; });
    return words_.back() == lastOnes && std::all_of(words_.begin(), whole, [](Word word) { return word == ~Word(0); });
}

} // namespace framework
