#include "framework/core/TextColumn.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <vector>

using framework::TextColumn;

namespace {

// Texts that repeat (as a register's do), texts that differ only in case or
// accents, the empty text, and texts never seen again.
class TextDraw
{
public:
    explicit TextDraw(unsigned seed) : random_(seed) {}

    QString Next()
    {
        static const QStringList pool = {QString(),
                                         QStringLiteral("Boulangerie"),
                                         QStringLiteral("boulangerie"),
                                         QStringLiteral("Électricité"),
                                         QStringLiteral("Electricite"),
                                         QStringLiteral("X"),
                                         QStringLiteral(" "),
                                         QStringLiteral("12,50")};
        if (Below(4) == 0)
            return QStringLiteral("unique %1").arg(++unique_);
        const QString& text = pool.at(Below(int(pool.size())));
        // Now the pool's own text, now a copy made afresh: equal texts must
        // be found by content, not only by sharing characters.
        return Below(2) == 0 ? text : QString(text.constData(), text.size());
    }

    int Below(int bound) { return int(random_() % unsigned(bound)); }

    // Appends a drawn text to column, now matched against its texts, now
    // not, and returns it.
    QString AppendTo(TextColumn& column)
    {
        const QString text = Next();
        if (Below(2) == 0)
            column.Append(text);
        else
            column.AppendUnmatched(text);
        return text;
    }

private:
    std::mt19937 random_;
    int unique_ = 0;
};

void ExpectSameRows(const TextColumn& column, const std::vector<QString>& expected, int step)
{
    ASSERT_EQ(column.Size(), qsizetype(expected.size())) << "step " << step;
    for (size_t row = 0; row < expected.size(); ++row) {
        ASSERT_EQ(column.Text(qsizetype(row)), expected[row]) << "step " << step << ", row " << row;
        if (row > 0 && column.SharesText(qsizetype(row), qsizetype(row - 1)))
            ASSERT_EQ(expected[row], expected[row - 1]) << "step " << step << ", row " << row;
    }
}

// Where each of rows rows goes by order: -1 for a row order leaves out.
std::vector<int> newRowsOf(const std::vector<int>& order, size_t rows)
{
    std::vector<int> newRowOf(rows, -1);
    for (size_t to = 0; to < order.size(); ++to)
        newRowOf[size_t(order[to])] = int(to);
    return newRowOf;
}

} // namespace

// Every change of the column, drawn at random, against a plain list of
// texts doing the same. One draw of changes and one switch over them.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
TEST(TextColumn, ReadsAsAListOfTextsThroughEveryChange)
{
    TextDraw draw(20261213);
    TextColumn column;
    std::vector<QString> expected;
    // Kept from one reorder to the next, as a pass over several columns
    // hands it on: what it holds never shows.
    TextColumn::TextNumbers room;
    for (int step = 0; step < 4000; ++step) {
        const qsizetype size = qsizetype(expected.size());
        const int row = size > 0 ? draw.Below(int(size)) : 0;
        switch (draw.Below(size > 0 ? 8 : 3)) {
        case 0: {
            const QString text = draw.Next();
            const int at = draw.Below(int(size) + 1);
            column.Insert(at, text);
            expected.insert(expected.begin() + at, text);
            break;
        }
        case 1: {
            if (size > 0 && draw.Below(3) == 0) {
                column.AppendCopyOf(row);
                expected.push_back(expected[size_t(row)]);
                break;
            }
            expected.push_back(draw.AppendTo(column));
            break;
        }
        case 2: {
            // Short tails, and tails of more texts than a block holds, some
            // having let texts go.
            TextColumn tail;
            std::vector<QString> tailTexts;
            for (int added = draw.Below(draw.Below(4) == 0 ? 300 : 5); added > 0; --added) {
                tailTexts.push_back(draw.Next());
                tail.Append(tailTexts.back());
            }
            if (!tailTexts.empty() && draw.Below(2) == 0) {
                const int changed = draw.Below(int(tailTexts.size()));
                tailTexts[size_t(changed)] = draw.Next();
                tail.SetText(changed, tailTexts[size_t(changed)]);
            }
            expected.insert(expected.end(), tailTexts.begin(), tailTexts.end());
            column.Append(std::move(tail));
            // What a column holds once moved from is part of what it promises.
            EXPECT_EQ(tail.Size(), 0); // NOLINT(bugprone-use-after-move)
            break;
        }
        case 3:
        case 4: {
            const QString text = draw.Next();
            column.SetText(row, text);
            expected[size_t(row)] = text;
            break;
        }
        case 5:
            column.Remove(row);
            expected.erase(expected.begin() + row);
            break;
        case 6: {
            const qsizetype rows = std::max<qsizetype>(0, size + draw.Below(7) - 3);
            column.Resize(rows);
            expected.resize(size_t(rows));
            break;
        }
        default: {
            std::vector<int> order(expected.size());
            std::iota(order.begin(), order.end(), 0);
            std::shuffle(order.begin(), order.end(), std::mt19937(unsigned(step)));
            column.Reorder(order, newRowsOf(order, order.size()), room);
            std::vector<QString> reordered;
            reordered.reserve(order.size());
            for (const int from : order)
                reordered.push_back(expected[size_t(from)]);
            expected = std::move(reordered);
            break;
        }
        }
        ExpectSameRows(column, expected, step);
        if (step % 1000 == 999) {
            column.Clear();
            expected.clear();
        }
    }
}

// Rows given equal texts made apart hold about one copy of each, however
// many texts seen once come between; a reference to a row's text survives the
// adding of many other texts, and the joining of a column to this one.
TEST(TextColumn, RowsOfEqualTextsShareOneCopyThatStaysWhereItIs)
{
    TextColumn column;
    column.Append(QStringLiteral("Description 0"));
    const QString& first = column.Text(0);
    for (int row = 1; row < 20000; ++row)
        column.Append(row % 2 == 0 ? QStringLiteral("Description %1").arg(row % 80)
                                   : QStringLiteral("unique %1").arg(row));
    EXPECT_EQ(first, QStringLiteral("Description 0"));
    EXPECT_EQ(&column.Text(0), &first);
    std::set<const QChar*> copies;
    for (qsizetype row = 0; row < column.Size(); row += 2)
        copies.insert(column.Text(row).constData());
    // 40 texts; one is copied again only when texts seen once put it out
    // while few rows held it.
    EXPECT_GE(copies.size(), 40U);
    EXPECT_LE(copies.size(), 45U);

    TextColumn tail;
    for (int row = 0; row < 1000; ++row)
        tail.Append(QStringLiteral("joined %1").arg(row));
    column.Append(std::move(tail));
    EXPECT_EQ(column.Text(column.Size() - 1), QStringLiteral("joined 999"));
    EXPECT_EQ(&column.Text(0), &first);

    // A text no row holds any more is let go; its place serves another.
    column.SetText(1, QStringLiteral("autre"));
    EXPECT_EQ(column.Text(1), QStringLiteral("autre"));
    EXPECT_EQ(column.Text(3), QStringLiteral("unique 3"));
}

// Compacted after most of its rows left, a column holds the same rows, the
// rows that shared a text still sharing it, and only the texts they hold.
TEST(TextColumn, CompactedColumnKeepsItsRowsAndOnlyTheirTexts)
{
    TextColumn column;
    for (int row = 0; row < 30000; ++row)
        column.Append(row % 3 == 0 ? QStringLiteral("Loyer %1").arg(row % 2) : QStringLiteral("CB %1").arg(row));
    column.SetText(4, QString());
    column.Resize(10);
    QStringList before;
    for (qsizetype row = 0; row < column.Size(); ++row)
        before << column.Text(row);
    column.Compact();
    QStringList after;
    for (qsizetype row = 0; row < column.Size(); ++row)
        after << column.Text(row);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(column.SharesText(0, 6)) << "Loyer 0, held by both rows";
    EXPECT_TRUE(column.SharesText(3, 9)) << "Loyer 1, held by both rows";
    // The empty text, and each other text the rows kept hold: « Loyer 0 »,
    // « Loyer 1 » and five « CB ».
    EXPECT_EQ(column.TextCount(), 1 + 7);
    column.Append(QStringLiteral("Virement"));
    EXPECT_EQ(column.Text(10), QStringLiteral("Virement"));
}

// The texts counted over any range of rows add up, text by text, to the
// rows of that range holding each, whether the rows share their texts or
// hold equal texts apart.
TEST(TextColumn, CountedTextsAddUpToTheRowsHoldingThem)
{
    TextDraw draw(20261214);
    TextColumn column;
    std::vector<QString> texts;
    for (int row = 0; row < 3000; ++row) {
        if (row > 0 && draw.Below(3) == 0) {
            const int from = draw.Below(row);
            column.AppendCopyOf(from);
            texts.push_back(texts[size_t(from)]);
            continue;
        }
        texts.push_back(draw.AppendTo(column));
    }
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int first = draw.Below(int(texts.size()));
        const int end = first + draw.Below(int(texts.size()) - first + 1);
        std::map<QString, qsizetype> expected;
        for (int row = first; row < end; ++row)
            ++expected[texts[size_t(row)]];
        std::map<QString, qsizetype> counted;
        column.CountTexts(first, end, [&counted](const QString& text, qsizetype rows) {
            EXPECT_GT(rows, 0);
            counted[text] += rows;
        });
        EXPECT_EQ(counted, expected) << first << " to " << end;
    }
}

// A column whose rows all hold the empty text has nothing to move; one
// holding a single other text, in some rows or in all, still moves them, as
// does one whose few texts are moved without gathering every row. The row
// left out is emptied first. Emptied, every row holds the empty text, and a
// reorder keeps it so.
TEST(TextColumn, AColumnOfFewTextsReordersLikeAnyOther)
{
    struct Case
    {
        const char* name;
        std::vector<QString> texts;
    };
    std::vector<QString> sparse(100);
    sparse[3] = QStringLiteral("a");
    sparse[64] = QStringLiteral("b");
    sparse[99] = QStringLiteral("a");
    const Case cases[] = {
        {"all empty", {"", "", "", ""}},
        {"one text in one row", {"", "", "a", ""}},
        {"one text everywhere", {"a", "a", "a", "a"}},
        {"two texts", {"a", "", "b", "a"}},
        {"three texts in a hundred rows", sparse},
    };
    for (const Case& c : cases) {
        // Backwards, row 1 left out.
        std::vector<int> order;
        for (int row = int(c.texts.size()) - 1; row >= 0; --row)
            if (row != 1)
                order.push_back(row);
        TextColumn column;
        for (const QString& text : c.texts)
            column.Append(text);
        column.SetText(1, QString());
        TextColumn::TextNumbers room;
        column.Reorder(order, newRowsOf(order, c.texts.size()), room);
        std::vector<QString> expected;
        expected.reserve(order.size());
        for (const int from : order)
            expected.push_back(c.texts[size_t(from)]);
        ExpectSameRows(column, expected, 0);

        column.EmptyEveryRow();
        column.Resize(2);
        column.Reorder({1, 0}, {1, 0}, room);
        ExpectSameRows(column, {QString(), QString()}, 1);
        column.SetText(1, QStringLiteral("after"));
        ExpectSameRows(column, {QString(), QStringLiteral("after")}, 2);
    }
}
