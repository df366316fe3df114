/*
 * Tests RowBits, a resizable sequence of bits addressed by row, against a std::vector<bool> kept
 * in step with it. Each test builds the rows with rowsOf and applies the same change to both:
 * Insert, Remove, Fill, Resize, Reorder, Set or ClearAll. ExpectRows then compares every row,
 * FindFirst and FindNext from each position, and checks that growing the rows shows no leftover
 * bit. Sizes and positions gather around multiples of 64, where bits shift across word edges.
 */
#include "framework/core/RowBits.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using framework::RowBits;

namespace {

// Rows holding bits[i] at row i.
RowBits rowsOf(const std::vector<bool>& bits)
{
    RowBits rows;
    // Resize comes first, so that every Set addresses a row that exists.
    rows.Resize(qsizetype(bits.size()));
    for (size_t row = 0; row < bits.size(); ++row)
        rows.Set(qsizetype(row), bits[row]);
    return rows;
}

// The rows found from each row on saying value, as FindNext finds them.
std::vector<qsizetype> nextOf(const std::vector<bool>& bits, bool value)
{
    // The vector has one entry more than the rows, the last meaning none found, so FindNext
    // reports Size() when no row matches. Trace for bits {no, yes, no} and value yes: next is {1,
    // 1, 3, 3}.
    std::vector<qsizetype> next(bits.size() + 1, qsizetype(bits.size()));
    for (size_t row = bits.size(); row-- > 0;)
        next[row] = bits[row] == value ? qsizetype(row) : next[row + 1];
    return next;
}

// Every row says what expected says, the first yes and the next yes and no
// from each row are found where they are, and rows added at the end say
// no: no bit was left beyond the rows.
void ExpectRows(const RowBits& rows, const std::vector<bool>& expected, const std::string& what)
{
    // ASSERT rather than EXPECT, so a size mismatch stops before Test reads rows that may not
    // exist.
    ASSERT_EQ(rows.Size(), qsizetype(expected.size())) << what;
    for (size_t row = 0; row < expected.size(); ++row)
        ASSERT_EQ(rows.Test(qsizetype(row)), expected[row]) << what << ", row " << row;
    const auto firstYes = std::find(expected.begin(), expected.end(), true);
    // FindFirst reports -1 when no row says yes, unlike FindNext, which reports Size().
    EXPECT_EQ(rows.FindFirst(), firstYes == expected.end() ? -1 : qsizetype(firstYes - expected.begin())) << what;
    for (const bool value : {true, false}) {
        const std::vector<qsizetype> next = nextOf(expected, value);
        // from runs up to Size() itself, where FindNext must answer Size() for both values.
        for (size_t from = 0; from < next.size(); ++from)
            ASSERT_EQ(rows.FindNext(qsizetype(from), value), next[from])
                << what << ", next " << value << " from " << from;
    }
    RowBits grown = rows;
    // Growing a copy by 130 rows, more than two words, shows any bit a change left set beyond the
    // last row; ASSERT_FALSE requires the new rows to read as no.
    grown.Resize(rows.Size() + 130);
    for (qsizetype row = rows.Size(); row < grown.Size(); ++row)
        ASSERT_FALSE(grown.Test(row)) << what << ", row added " << row;
}

// Patterns that tell a bit moved by one from its neighbours.
enum class Pattern { Ones, Alternate, Drawn };

std::vector<bool> bitsOf(Pattern pattern, size_t size)
{
    std::vector<bool> bits(size);
    // Seeded by the size, so a given size always draws the same bits and a failure repeats.
    std::mt19937 random{unsigned(size)};
    for (size_t row = 0; row < size; ++row) {
        switch (pattern) {
        case Pattern::Ones:
            bits[row] = true;
            break;
        case Pattern::Alternate:
            // Even rows say yes, so any bit moved by one row reads wrong.
            bits[row] = row % 2 == 0;
            break;
        case Pattern::Drawn:
            bits[row] = random() % 2 == 0;
            break;
        }
    }
    return bits;
}

const Pattern everyPattern[] = {Pattern::Ones, Pattern::Alternate, Pattern::Drawn};
// Sizes around one, two and three words.
const size_t rowBitsSizes[] = {1, 2, 63, 64, 65, 127, 128, 129, 191, 192, 193, 300};

// The rows at either side of a word's edge, the first and the last.
std::vector<size_t> edgeRows(size_t size)
{
    // Rows beyond size are erased, but size itself is kept as the insert-at-end position. Trace
    // for size 63: {0, 1, 62, 63, 62, 63}. Duplicates only repeat a case.
    std::vector<size_t> rows = {0, 1, 62, 63, 64, 65, 127, 128, 129, size - 1, size};
    std::erase_if(rows, [size](size_t row) { return row > size; });
    return rows;
}

std::string caseName(size_t size, size_t row, int pattern)
{
    return "size " + std::to_string(size) + ", at " + std::to_string(row) + ", pattern " + std::to_string(pattern);
}

} // namespace

TEST(RowBits, RowsInsertedAtTheEdgesOfWordsMoveTheRowsAfterThemByOne)
{
    for (const size_t size : rowBitsSizes) {
        for (const size_t at : edgeRows(size)) {
            for (const Pattern pattern : everyPattern) {
                for (const bool value : {true, false}) {
                    std::vector<bool> expected = bitsOf(pattern, size);
                    RowBits rows = rowsOf(expected);
                    rows.Insert(qsizetype(at), value);
                    // Both inserts take place before the same row, so every later row of the
                    // expected vector moves by one as RowBits' should.
                    expected.insert(expected.begin() + qsizetype(at), value);
                    ExpectRows(rows, expected, caseName(size, at, int(pattern)) + (value ? ", yes" : ", no"));
                }
            }
        }
    }
}

TEST(RowBits, RowsRemovedAtTheEdgesOfWordsMoveTheRowsAfterThemByOne)
{
    for (const size_t size : rowBitsSizes) {
        for (const size_t at : edgeRows(size)) {
            for (const Pattern pattern : everyPattern) {
                // Remove needs an existing row, so the end position kept by edgeRows is skipped
                // here.
                if (at == size)
                    continue;
                std::vector<bool> expected = bitsOf(pattern, size);
                RowBits rows = rowsOf(expected);
                rows.Remove(qsizetype(at));
                expected.erase(expected.begin() + qsizetype(at));
                ExpectRows(rows, expected, caseName(size, at, int(pattern)));
            }
        }
    }
}

// A list filled up row by row at its end, then emptied from its end, from
// its start: the words come and go.
TEST(RowBits, RowsAddedAndTakenOneByOneAtEitherEnd)
{
    RowBits rows;
    std::vector<bool> expected;
    for (size_t row = 0; row < 200; ++row) {
        // Trace: rows read yes, no, yes, yes, no, and so on, and 200 rows take four words.
        const bool value = row % 3 != 1;
        rows.Insert(rows.Size(), value);
        expected.push_back(value);
        ExpectRows(rows, expected, "added " + std::to_string(row));
    }
    // Removing first from the end, then from the start, exercises both directions of shifting as
    // the last words empty.
    while (rows.Size() > 100) {
        rows.Remove(rows.Size() - 1);
        expected.pop_back();
        ExpectRows(rows, expected, "taken from the end, " + std::to_string(rows.Size()) + " left");
    }
    while (rows.Size() > 0) {
        rows.Remove(0);
        expected.erase(expected.begin());
        ExpectRows(rows, expected, "taken from the start, " + std::to_string(rows.Size()) + " left");
    }
}

// Filling a range whose ends fall on, before and after the edges of words.
TEST(RowBits, RangesFilledStopAtTheirEnds)
{
    const size_t ends[] = {0, 1, 63, 64, 65, 128, 129, 200};
    for (const size_t first : ends) {
        for (const size_t end : ends) {
            // Fill covers the half-open range [first, end), so first equal to end must change
            // nothing, and end below first is not a range.
            if (end < first)
                continue;
            for (const bool value : {true, false}) {
                // Alternating bits make a fill that stops one row short or runs one row long show
                // at once.
                std::vector<bool> expected = bitsOf(Pattern::Alternate, 200);
                RowBits rows = rowsOf(expected);
                rows.Fill(qsizetype(first), qsizetype(end), value);
                std::fill(expected.begin() + qsizetype(first), expected.begin() + qsizetype(end), value);
                ExpectRows(rows, expected,
                           "from " + std::to_string(first) + " to " + std::to_string(end) + (value ? ", yes" : ", no"));
            }
        }
    }
}

TEST(RowBits, RowsCutAtTheEndTakeTheirBitsWithThem)
{
    for (const size_t size : {0, 1, 63, 64, 65, 100, 128, 129}) {
        // Every row starts as yes, so any bit the cut fails to drop appears when ExpectRows grows
        // the rows again.
        std::vector<bool> expected = bitsOf(Pattern::Ones, 200);
        RowBits rows = rowsOf(expected);
        rows.Resize(qsizetype(size));
        expected.resize(size);
        ExpectRows(rows, expected, "cut to " + std::to_string(size));
    }
}

// Rows that all say the same need not move; one row apart, anywhere,
// makes every row move.
TEST(RowBits, ReorderingMovesTheOneRowThatDiffersFromAllTheOthers)
{
    for (const size_t size : {1, 2, 63, 64, 65, 128, 129, 200}) {
        for (const bool others : {false, true}) {
            // apart equal to size means no row differs, and only then may Reorder leave every row
            // where it was.
            for (const size_t apart : {size_t(0), size_t(62), size_t(63), size_t(64), size - 1, size}) {
                std::vector<bool> bits(size, others);
                if (apart < size)
                    bits[apart] = !others;
                RowBits rows = rowsOf(bits);
                std::vector<int> order(size);
                // Trace: iota over reverse iterators gives order[to] = size - 1 - to. Reorder
                // takes, for each new row, the old row named by order, so the rows come out
                // reversed.
                std::iota(order.rbegin(), order.rend(), 0);
                rows.Reorder(order);
                const std::vector<bool> reversed(bits.rbegin(), bits.rend());
                ExpectRows(rows, reversed,
                           std::to_string(size) + " rows saying " + (others ? "yes" : "no") + " but row "
                               + std::to_string(apart));
            }
        }
    }
}

// A list of many rows through every change in a drawn order, against a
// vector of bools doing the same.
TEST(RowBits, ManyRowsChangedAtRandomReadAsAVectorOfBools)
{
    std::mt19937 random(20261214);
    // Taken modulo bound, so below(n) lies in [0, n) and n must not be zero; each call site passes
    // at least 1.
    const auto below = [&random](size_t bound) { return size_t(random() % bound); };
    std::vector<bool> expected = bitsOf(Pattern::Drawn, 1000);
    RowBits rows = rowsOf(expected);
    for (int step = 0; step < 3000; ++step) {
        const size_t size = expected.size();
        const std::string what = "step " + std::to_string(step);
        // Of eight draws, three insert, two remove, one fills, one shuffles and the rest flip one
        // row, so the list tends to grow over the 3000 steps.
        switch (below(8)) {
        case 0:
        case 1:
        case 2: {
            const size_t at = below(size + 1);
            const bool value = below(2) == 0;
            rows.Insert(qsizetype(at), value);
            expected.insert(expected.begin() + qsizetype(at), value);
            break;
        }
        case 3:
        case 4:
            if (size > 0) {
                const size_t at = below(size);
                rows.Remove(qsizetype(at));
                expected.erase(expected.begin() + qsizetype(at));
            }
            break;
        case 5: {
            const size_t first = below(size + 1);
            // Trace: end lies in [first, size], so the fill may be empty or reach the last row.
            const size_t end = first + below(size - first + 1);
            const bool value = below(2) == 0;
            rows.Fill(qsizetype(first), qsizetype(end), value);
            std::fill(expected.begin() + qsizetype(first), expected.begin() + qsizetype(end), value);
            break;
        }
        case 6: {
            std::vector<int> order(size);
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), random);
            rows.Reorder(order);
            std::vector<bool> moved(size);
            for (size_t to = 0; to < size; ++to)
                moved[to] = expected[size_t(order[to])];
            expected = moved;
            break;
        }
        default:
            if (size > 0) {
                const size_t at = below(size);
                rows.Set(qsizetype(at), !expected[at]);
                expected[at] = !expected[at];
            }
            break;
        }
        ExpectRows(rows, expected, what);
        // A failed ASSERT only returns from ExpectRows, so the test stops here itself rather than
        // piling thousands of messages on the first failure.
        if (HasFatalFailure())
            return;
    }
}

TEST(RowBits, ClearingEveryRowLeavesNoYes)
{
    RowBits rows = rowsOf(bitsOf(Pattern::Drawn, 130));
    rows.ClearAll();
    // ClearAll keeps all 130 rows and only turns every one of them to no.
    ExpectRows(rows, std::vector<bool>(130), "cleared");
}
