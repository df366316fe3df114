#include "framework/core/ListBoxModel.h"
#include "framework/core/ParallelChunks.h"
#include "tests/support/ListColumn.h"

#include <QRandomGenerator>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

using namespace test_support;

using framework::ListBoxModel;

namespace {

ListBoxModel* listOf(const QStringList& firstCells, int columns = 2)
{
    auto* list = new ListBoxModel(columns);
    for (const QString& text : firstCells)
        list->AddRow(text);
    return list;
}

// Rows long enough to be moved in chunks: the row's index, a text of seven,
// and the index again as a number waiting for its text.
void fillLongList(ListBoxModel& list, int rows)
{
    QList<QStringList> cells;
    std::vector<double> numbers;
    for (int row = 0; row < rows; ++row) {
        cells.append({QString::number(row), QStringLiteral("t%1").arg(row % 7)});
        numbers.push_back(row);
    }
    list.AddRowsCells(cells);
    list.SetColumnNumbers(2, 0, numbers, [](double number) { return QString::number(number); });
}

} // namespace

TEST(ListBoxModel, CellsBeyondTheColumnCountKeepTheirText)
{
    ListBoxModel list(8);
    list.AddRow("x");
    list.SetCell(0, 8, "3");
    list.SetCell(0, 3, "courses");
    EXPECT_EQ(list.Cell(0, 0), "x");
    EXPECT_EQ(list.Cell(0, 1), "");
    EXPECT_EQ(list.Cell(0, 3), "courses");
    EXPECT_EQ(list.Cell(0, 8), "3");
    EXPECT_EQ(list.columnCount(), 8);
    EXPECT_EQ(list.data(list.index(0, 3)).toString(), "courses");
    // Outside the rows nothing is read or written.
    list.SetCell(5, 0, "lost");
    EXPECT_EQ(list.Cell(5, 0), "");
    EXPECT_EQ(list.Cell(-1, 0), "");
    EXPECT_EQ(list.ListCount(), 1);
}

// A column written in one go tells the views once, over the rows whose text
// changed, and writes nothing outside the rows.
TEST(ListBoxModel, AColumnWrittenInOneGoSignalsTheChangedRowsOnce)
{
    std::unique_ptr<ListBoxModel> list(listOf({"a", "b", "c", "d", "e"}, 3));
    list->SetCell(1, 2, "same");
    list->SetCell(3, 2, "same");
    QList<std::pair<int, int>> signalled;
    QObject::connect(list.get(), &ListBoxModel::dataChanged,
                     [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         EXPECT_EQ(topLeft.column(), 2);
                         EXPECT_EQ(bottomRight.column(), 2);
                         signalled << std::pair{topLeft.row(), bottomRight.row()};
                     });
    list->SetColumnCells(2, 1, {"same", "new", "same", "new", "beyond"});
    EXPECT_EQ(signalled, (QList<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(list->Cell(2, 2), "new");
    EXPECT_EQ(list->Cell(4, 2), "new");
    EXPECT_EQ(list->ListCount(), 5);
    list->SetColumnCells(2, 1, {"same", "new"});
    EXPECT_EQ(signalled.size(), 1);
    // A hidden column keeps its texts without a word to the views.
    list->SetColumnCells(5, 0, {"x", "y"});
    EXPECT_EQ(list->Cell(1, 5), "y");
    EXPECT_EQ(signalled.size(), 1);
}

// Every writer tells of a column written, shown or hidden, and only when a
// cell changed: who keeps what a hidden column's cells make (a register's
// date order, by its hidden rank column) learns of it.
TEST(ListBoxModel, EveryCellWrittenTellsItsColumnShownOrNot)
{
    std::unique_ptr<ListBoxModel> list(listOf({"a", "b", "c"}, 3));
    std::vector<int> written;
    QObject::connect(list.get(), &ListBoxModel::columnWritten, [&written](int column) { written.push_back(column); });
    const std::vector<double> numbers = {1, 2};
    const struct
    {
        const char* name;
        std::function<void()> write;
        std::vector<int> expected;
    } cases[] = {
        {"cell", [&] { list->SetCell(1, 1, "x"); }, {1}},
        {"cell beyond the shown columns", [&] { list->SetCell(1, 8, "7"); }, {8}},
        {"same text again", [&] { list->SetCell(1, 8, "7"); }, {}},
        {"column",
         [&] {
             list->SetColumnCells(8, 0, {"1", "7"});
         },
         {8}},
        {"column unchanged",
         [&] {
             list->SetColumnCells(8, 0, {"1", "7"});
         },
         {}},
        {"numbers", [&] { list->SetColumnNumbers(6, 1, numbers, [](double n) { return QString::number(n); }); }, {6}},
    };
    for (const auto& test : cases) {
        written.clear();
        test.write();
        EXPECT_EQ(written, test.expected) << test.name;
    }
}

// Rows added in one go land at the end in their order, the views told once.
TEST(ListBoxModel, RowsAddedInOneGoAreSignalledOnce)
{
    std::unique_ptr<ListBoxModel> list(listOf({"a"}, 3));
    QList<std::pair<int, int>> signalled;
    QObject::connect(list.get(), &ListBoxModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        signalled << std::pair{first, last};
    });
    list->AddRowsCells({{"b", "1"}, {"c", "2", "x"}});
    list->AddRowsCells({});
    EXPECT_EQ(signalled, (QList<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(colonne(*list, 0), QStringList({"a", "b", "c"}));
    EXPECT_EQ(list->Cell(2, 2), "x");
}

// A list long enough for its columns to close up side by side: every
// column, the selection and the numbers waiting lose the same row.
TEST(ListBoxModel, RowsRemovedFromALongListLeaveEveryColumnInStep)
{
    const int rows = 3 * 4096;
    ListBoxModel list(3);
    fillLongList(list, rows);
    for (int row = 0; row < rows; row += 5)
        list.SetSelected(row, true);
    std::vector<int> kept(rows);
    std::iota(kept.begin(), kept.end(), 0);
    for (const int removed : {rows - 1, 0, rows / 2, 4096, 5}) {
        list.RemoveRow(removed);
        kept.erase(kept.begin() + removed);
    }
    ASSERT_EQ(list.ListCount(), int(kept.size()));
    for (size_t row = 0; row < kept.size(); ++row) {
        const int was = kept[row];
        ASSERT_EQ(list.Cell(int(row), 0), QString::number(was)) << row;
        ASSERT_EQ(list.Cell(int(row), 1), QStringLiteral("t%1").arg(was % 7)) << row;
        ASSERT_EQ(list.Cell(int(row), 2), QString::number(was)) << row;
        ASSERT_EQ(list.Selected(int(row)), was % 5 == 0) << row;
    }
}

// A reorder whose order leaves rows out removes them in the same move:
// every column, the selection and the numbers stay in step, the watcher
// hears the texts that left, indexes held by a view follow their rows or
// end with theirs, and who keeps something per row is told the order.
TEST(ListBoxModel, AReorderLeavingRowsOutRemovesThem)
{
    const int rows = 3 * 4096;
    for (const std::vector<int>& leftOut :
         std::vector<std::vector<int>>{{0}, {rows - 1}, {63, 64}, {4095, 4096, 8191}, {5, 10, 15, 20}, {}}) {
        ListBoxModel list(3);
        fillLongList(list, rows);
        // One cell's number already made into its text.
        list.CellRef(rows / 2, 2);
        for (int row = 0; row < rows; row += 5)
            list.SetSelected(row, true);
        std::map<QString, qsizetype> watched;
        list.WatchColumnTexts(1, [&watched](const QString& text, qsizetype delta) { watched[text] += delta; });
        list.SetScrollPosition(rows - 2);
        int changes = 0;
        list.Change = [&changes] { ++changes; };
        std::vector<int> told;
        QObject::connect(&list, &ListBoxModel::rowsReordered, [&told](const std::vector<int>& order) { told = order; });
        int removedSignals = 0;
        QObject::connect(&list, &QAbstractItemModel::rowsRemoved, [&removedSignals] { ++removedSignals; });
        const QPersistentModelIndex last = list.index(rows - 1, 1);
        const QPersistentModelIndex middle = list.index(rows / 2, 0);

        // Backwards, the rows left out dropped.
        std::vector<int> order;
        for (int row = rows - 1; row >= 0; --row)
            if (std::find(leftOut.begin(), leftOut.end(), row) == leftOut.end())
                order.push_back(row);
        list.Reorder(order);

        const QString what = QStringLiteral("%1 rows left out").arg(leftOut.size());
        ASSERT_EQ(list.ListCount(), int(order.size())) << what.toStdString();
        int selected = 0;
        std::map<QString, qsizetype> expected;
        for (size_t row = 0; row < order.size(); ++row) {
            const int was = order[row];
            ASSERT_EQ(list.Cell(int(row), 0), QString::number(was)) << row;
            ASSERT_EQ(list.Cell(int(row), 1), QStringLiteral("t%1").arg(was % 7)) << row;
            ASSERT_EQ(list.Cell(int(row), 2), QString::number(was)) << row;
            ASSERT_EQ(list.CellNumber(int(row), 2).has_value(), was != rows / 2) << row;
            ASSERT_EQ(list.Selected(int(row)), was % 5 == 0) << row;
            selected += was % 5 == 0 ? 1 : 0;
            ++expected[QStringLiteral("t%1").arg(was % 7)];
        }
        EXPECT_EQ(list.SelCount(), selected) << what.toStdString();
        const bool selectedLeft = std::any_of(leftOut.begin(), leftOut.end(), [](int row) { return row % 5 == 0; });
        EXPECT_EQ(changes, selectedLeft ? 1 : 0) << what.toStdString();
        std::erase_if(watched, [](const auto& entry) { return entry.second == 0; });
        EXPECT_EQ(watched, expected) << what.toStdString();
        EXPECT_EQ(told, order) << what.toStdString();
        EXPECT_EQ(removedSignals, 0) << what.toStdString();
        EXPECT_LE(list.ScrollPosition(), list.ListCount() - 1) << what.toStdString();
        const bool lastLeft = std::find(leftOut.begin(), leftOut.end(), rows - 1) != leftOut.end();
        EXPECT_EQ(last.isValid(), !lastLeft) << what.toStdString();
        if (!lastLeft)
            EXPECT_EQ(last.row(), 0) << what.toStdString();
        EXPECT_EQ(middle.data().toString(), QString::number(rows / 2)) << what.toStdString();
    }
}

// The columns a reorder is told to empty come out empty, their numbers and
// texts gone (the watcher hears them leave), while the others move; an
// order that moves nothing empties nothing. A column whose numbers were
// all made into texts, or that holds one text, still moves its rows.
TEST(ListBoxModel, AReorderEmptiesTheColumnsItIsToldAreWrittenAnew)
{
    ListBoxModel list(4);
    const int rows = 200;
    std::vector<double> numbers;
    for (int row = 0; row < rows; ++row) {
        list.AddRowCells(
            {QString::number(row), row % 3 == 0 ? QStringLiteral("x") : QString(), QStringLiteral("t%1").arg(row % 5)});
        numbers.push_back(row);
    }
    const auto formatter = [](double number) { return QString::number(number); };
    list.SetColumnNumbers(3, 0, numbers, formatter);
    // Column 3's numbers all made into texts but one: no row of column 1
    // waits at all.
    list.SetColumnNumbers(1, 0, std::vector<double>(size_t(rows), 7.0), formatter);
    for (int row = 0; row < rows; ++row)
        list.CellRef(row, 1);
    for (int row = 0; row < rows; ++row)
        list.SetCell(row, 1, row % 3 == 0 ? QStringLiteral("x") : QString());
    list.CellRef(5, 3);
    std::map<QString, qsizetype> watched;
    list.WatchColumnTexts(2, [&watched](const QString& text, qsizetype delta) { watched[text] += delta; });
    std::vector<int> identity(rows);
    std::iota(identity.begin(), identity.end(), 0);

    list.Reorder(identity, {2, 3});
    EXPECT_EQ(list.Cell(7, 2), QStringLiteral("t2")) << "nothing moved, nothing emptied";
    EXPECT_EQ(list.Cell(7, 3), QStringLiteral("7"));

    // Backwards, the first row left out.
    std::vector<int> order(identity.rbegin(), identity.rend() - 1);
    list.Reorder(order, {2, 3});
    ASSERT_EQ(list.ListCount(), rows - 1);
    for (int row = 0; row < rows - 1; ++row) {
        const int was = rows - 1 - row;
        ASSERT_EQ(list.Cell(row, 0), QString::number(was)) << row;
        ASSERT_EQ(list.Cell(row, 1), was % 3 == 0 ? QStringLiteral("x") : QString()) << row;
        ASSERT_EQ(list.Cell(row, 2), QString()) << row;
        ASSERT_EQ(list.Cell(row, 3), QString()) << row;
        ASSERT_FALSE(list.CellNumber(row, 3).has_value()) << row;
    }
    std::erase_if(watched, [](const auto& entry) { return entry.second == 0; });
    EXPECT_EQ(watched, (std::map<QString, qsizetype>{{QString(), rows - 1}}));
    // The emptied column takes numbers again.
    list.SetColumnNumbers(3, 0, std::span(numbers).first(rows - 1), formatter);
    EXPECT_EQ(list.Cell(9, 3), QStringLiteral("9"));
}

TEST(ListBoxModel, RowsAreAddedInsertedAndRemovedInPlace)
{
    std::unique_ptr<ListBoxModel> list(listOf({"a", "c"}));
    list->InsertRow(1, "b");
    list->InsertRow(99, "d");
    list->InsertRow(0, "start");
    list->AddRowCells({"e", "five"});
    EXPECT_EQ(colonne(*list, 0), QStringList({"start", "a", "b", "c", "d", "e"}));
    EXPECT_EQ(list->Cell(5, 1), "five");
    list->RemoveRow(0);
    list->RemoveRow(42);
    EXPECT_EQ(colonne(*list, 0), QStringList({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(list->rowCount(), 5);
    list->DeleteAllRows();
    EXPECT_EQ(list->ListCount(), 0);
}

// Numbers given to a column read as the formatter's texts, made only for
// the cells read with CellRef and kept there; they travel with their rows,
// and a text written into a cell replaces its number.
TEST(ListBoxModel, NumbersGivenToAColumnBecomeTextsWhenRead)
{
    std::unique_ptr<ListBoxModel> list(listOf({"a", "b", "c", "d"}, 3));
    list->SetCell(0, 2, "text");
    QList<std::pair<int, int>> signalled;
    QObject::connect(list.get(), &ListBoxModel::dataChanged,
                     [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                         signalled << std::pair{topLeft.row(), bottomRight.row()};
                     });
    int made = 0;
    const auto formatter = [&made](double number) {
        ++made;
        return QString::number(number) + QStringLiteral(" €");
    };
    const std::vector<double> numbers{1.5, 2, 3};
    list->SetColumnNumbers(2, 1, numbers, formatter);
    EXPECT_EQ(signalled, (QList<std::pair<int, int>>{{1, 3}})) << "the views told once";
    EXPECT_EQ(made, 0) << "no text before a cell is read";

    EXPECT_EQ(list->CellRef(0, 2), "text") << "rows before the first number keep their texts";
    EXPECT_EQ(list->CellRef(1, 2), "1.5 €");
    EXPECT_EQ(list->data(list->index(2, 2)).toString(), "2 €");
    EXPECT_EQ(made, 2);
    EXPECT_EQ(list->CellRef(1, 2), "1.5 €");
    EXPECT_EQ(made, 2) << "a text read is kept";
    EXPECT_EQ(list->Cell(3, 2), "3 €");
    EXPECT_EQ(list->Cell(3, 2), "3 €");
    EXPECT_EQ(made, 4) << "Cell makes a copy and keeps nothing";

    // Rows moving carry their numbers.
    list->InsertRow(0, "new");
    list->RemoveRow(2);
    list->AddRowCells({"e", "", "last"});
    EXPECT_EQ(colonne(*list, 0), QStringList({"new", "a", "c", "d", "e"}));
    EXPECT_EQ(colonne(*list, 2), QStringList({"", "text", "2 €", "3 €", "last"}));
    list->SetColumnSortDirection(0, ListBoxModel::SortDescending);
    list->PressHeader(0);
    EXPECT_EQ(colonne(*list, 0), QStringList({"new", "e", "d", "c", "a"}));
    EXPECT_EQ(colonne(*list, 2), QStringList({"", "last", "3 €", "2 €", "text"}));
    EXPECT_EQ(list->RowCells(2), QStringList({"d", "", "3 €"}));

    // A text written replaces the number, and writing the text a number
    // shows changes nothing.
    signalled.clear();
    list->SetColumnNumbers(2, 0, std::vector<double>{7, 8}, formatter);
    list->SetCell(0, 2, "7 €");
    list->SetCell(1, 2, "written");
    EXPECT_EQ(signalled, (QList<std::pair<int, int>>{{0, 1}, {1, 1}}));
    EXPECT_EQ(colonne(*list, 2), QStringList({"7 €", "written", "3 €", "2 €", "text"}));
    list->SetColumnNumbers(2, 4, std::vector<double>{1, 2}, formatter);
    EXPECT_EQ(list->Cell(4, 2), "text") << "numbers beyond the rows are refused";
    list->DeleteAllRows();
    list->AddRow("z");
    EXPECT_EQ(list->Cell(0, 2), "");
}

// A reader wanting another text of a number than the cell's (a file form)
// gets the number of a cell whose text is not made yet; any other cell
// tells none, its text being all it holds.
TEST(ListBoxModel, CellsWaitingForTheirTextTellTheirNumber)
{
    std::unique_ptr<ListBoxModel> list(listOf({"a", "b", "c", "d"}, 3));
    const auto formatter = [](double number) { return QString::number(number); };
    list->SetColumnNumbers(2, 1, std::vector<double>{-1.5, 0, 3}, formatter);
    const std::optional<double> expected[] = {std::nullopt, -1.5, 0, 3};
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(list->CellNumber(row, 2), expected[row]) << row;
        EXPECT_EQ(list->CellNumber(row, 1), std::nullopt) << row;
    }
    EXPECT_EQ(list->CellNumber(-1, 2), std::nullopt);
    EXPECT_EQ(list->CellNumber(4, 2), std::nullopt);
    EXPECT_EQ(list->CellNumber(1, 3), std::nullopt);

    EXPECT_EQ(list->Cell(1, 2), "-1.5");
    EXPECT_EQ(list->CellNumber(1, 2), -1.5) << "Cell keeps no text";
    EXPECT_EQ(list->CellRef(1, 2), "-1.5");
    EXPECT_EQ(list->CellNumber(1, 2), std::nullopt) << "the text made is what the cell holds";
    list->SetCell(3, 2, "written");
    EXPECT_EQ(list->CellNumber(3, 2), std::nullopt);

    list->InsertRow(0, "new");
    EXPECT_EQ(list->CellNumber(3, 2), 0) << "numbers travel with their rows";
    EXPECT_EQ(list->CellNumber(0, 2), std::nullopt);
}

// Passes on several threads read cells through StoredCellRef: the texts a
// list holds, as CellRef reads them, and never a text made on the way.
TEST(ListBoxModel, StoredCellsReadFromSeveralThreadsAsCellRefReadsThem)
{
    std::unique_ptr<ListBoxModel> list(listOf({}, 3));
    for (int row = 0; row < 20000; ++row)
        list->AddRowCells({QString::number(row), row % 3 ? QStringLiteral("Bar") : QStringLiteral("Bor")});
    list->SetColumnNumbers(2, 0, std::vector<double>(20000, 1.25),
                           [](double number) { return QString::number(number); });
    std::vector<QString> stored(20000);
    framework::ParallelChunks::Run(20000, 8, [&](qsizetype first, qsizetype end, int) {
        for (qsizetype row = first; row < end; ++row)
            stored[size_t(row)] = list->StoredCellRef(int(row), 0) + list->StoredCellRef(int(row), 1)
                                  + list->Cell(int(row), 2);
    });
    for (int row = 0; row < 20000; ++row)
        ASSERT_EQ(stored[size_t(row)], list->CellRef(row, 0) + list->CellRef(row, 1) + "1.25") << row;
    EXPECT_EQ(list->StoredCellRef(20000, 0), "");
    EXPECT_EQ(list->StoredCellRef(0, 3), "");
}

#if !defined(QT_NO_DEBUG) || defined(QT_FORCE_ASSERTS)
// Making and keeping a cell's text is a write into the list: from inside a
// chunk, two threads could make it at once.
TEST(ListBoxModelDeathTest, TextsMadeFromInsideAParallelPassFailLoudly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::unique_ptr<ListBoxModel> list(listOf({"a", "b"}, 2));
    list->SetColumnNumbers(1, 0, std::vector<double>{1, 2}, [](double number) { return QString::number(number); });
    const auto inChunk = [&](const auto& read) {
        framework::ParallelChunks::Run(2, 1, [&](qsizetype first, qsizetype, int) { read(int(first)); });
    };
    EXPECT_DEATH(inChunk([&](int row) { list->CellRef(row, 1); }), "parallel pass");
    EXPECT_DEATH(list->StoredCellRef(0, 1), "waiting as a number");
    inChunk([&](int row) { EXPECT_EQ(list->Cell(row, 1), "1"); });
    EXPECT_EQ(list->CellRef(0, 1), "1") << "outside a chunk the text is made";
    EXPECT_EQ(list->StoredCellRef(0, 1), "1");
}
#endif

// Columns given numbers wait side by side, each for the texts of its own
// formatter: numbers given to one leave the others waiting.
TEST(ListBoxModel, SeveralColumnsWaitEachWithItsFormatter)
{
    std::unique_ptr<ListBoxModel> list(listOf({"a", "b", "c"}, 4));
    list->SetColumnNumbers(1, 0, std::vector<double>{1, 2, 3}, [](double number) { return QString::number(number); });
    list->SetColumnNumbers(2, 1, std::vector<double>{5, 6},
                           [](double number) { return QString::number(number) + QStringLiteral(" €"); });
    list->SetColumnNumbers(1, 2, std::vector<double>{4}, [](double number) { return QString::number(-number); });
    EXPECT_EQ(list->CellNumber(0, 1), 1) << "a column keeps waiting when another is given numbers";
    EXPECT_EQ(list->CellNumber(2, 2), 6);
    EXPECT_EQ(colonne(*list, 1), QStringList({"-1", "-2", "-4"})) << "a column's rows take its last formatter";
    EXPECT_EQ(colonne(*list, 2), QStringList({"", "5 €", "6 €"}));

    list->SetColumnNumbers(2, 0, std::vector<double>{7, 8, 9}, [](double number) { return QString::number(number); });
    list->SetColumnSortDirection(0, ListBoxModel::SortDescending);
    list->PressHeader(0);
    list->RemoveRow(1);
    list->InsertRow(1, "z");
    EXPECT_EQ(list->CellNumber(0, 2), 9) << "each column's numbers travel with their rows";
    EXPECT_EQ(list->CellNumber(1, 2), std::nullopt);
    EXPECT_EQ(list->CellNumber(2, 2), 7);
    EXPECT_EQ(colonne(*list, 1), QStringList({"-4", "", "-1"}));
    EXPECT_EQ(colonne(*list, 2), QStringList({"9", "", "7"}));
}

TEST(ListBoxModel, SelectionFollowsItsRowsAndRaisesChange)
{
    std::unique_ptr<ListBoxModel> list(listOf({"a", "b", "c", "d"}));
    int changes = 0;
    list->Change = [&] { ++changes; };
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->SelCount(), 0);

    list->SetSelected(3, true);
    list->SetSelected(1, true);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(list->SelCount(), 2);
    EXPECT_EQ(changes, 2);

    list->SetListIndex(2);
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(list->SelCount(), 1);
    EXPECT_FALSE(list->Selected(1));
    EXPECT_FALSE(list->Selected(3));
    EXPECT_EQ(changes, 3);

    list->InsertRow(0, "new");
    EXPECT_EQ(list->ListIndex(), 3);
    list->RemoveRow(3);
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(list->SelCount(), 0);
    EXPECT_EQ(changes, 4);

    list->SetSelected(0, true);
    list->SetListIndex(-1);
    EXPECT_EQ(list->SelCount(), 0);
    EXPECT_EQ(list->ListIndex(), -1);
}

TEST(ListBoxModel, HeadingAndColumnWidthsComeBackAsSet)
{
    ListBoxModel list(3);
    list.SetHeading("P\tDate\tNature");
    EXPECT_EQ(list.HeadingText(1), "Date");
    EXPECT_EQ(list.headerData(2, Qt::Horizontal).toString(), "Nature");
    EXPECT_EQ(list.Heading(), "P\tDate\tNature");
    list.SetColumnWidths("2%,10%,8%,1*,10%,10%,10%,10%,0");
    EXPECT_EQ(list.ColumnWidths(), "2%,10%,8%,1*,10%,10%,10%,10%,0");
    list.SetColumnWidths(" 20, 1* ");
    EXPECT_EQ(list.ColumnWidths(), " 20, 1* ");
}

TEST(ListBoxModel, ScrollPositionStaysWithinTheRows)
{
    std::unique_ptr<ListBoxModel> list(listOf({"a", "b", "c"}));
    list->SetScrollPosition(2);
    EXPECT_EQ(list->ScrollPosition(), 2);
    list->SetScrollPosition(10);
    EXPECT_EQ(list->ScrollPosition(), 2);
    list->SetScrollPosition(-3);
    EXPECT_EQ(list->ScrollPosition(), 0);
    list->SetScrollPosition(2);
    list->RemoveRow(2);
    EXPECT_EQ(list->ScrollPosition(), 1);
}

TEST(ListBoxModel, WithoutHandlerCellsSortAsTextIgnoringCaseAndTiesKeepTheirOrder)
{
    std::unique_ptr<ListBoxModel> list(listOf({"b", "A", "c", "a", "B"}));
    for (int row = 0; row < list->ListCount(); ++row)
        list->SetCell(row, 1, QString::number(row));
    list->SetSortedColumn(0);
    list->Sort();
    EXPECT_EQ(colonne(*list, 0), QStringList({"A", "a", "b", "B", "c"}));
    EXPECT_EQ(colonne(*list, 1), QStringList({"1", "3", "0", "4", "2"}));

    list->SetColumnSortDirection(0, ListBoxModel::SortDescending);
    list->Sort();
    EXPECT_EQ(colonne(*list, 0), QStringList({"c", "b", "B", "A", "a"}));
}

// A comparison that never answers "equal" (ties give -1 in both orders) must
// still give a stable, complete order in both directions.
TEST(ListBoxModel, HandlerThatNeverAnswersEqualSortsStablyBothWays)
{
    std::unique_ptr<ListBoxModel> list(listOf({"2", "1", "2", "1", "3"}));
    for (int row = 0; row < list->ListCount(); ++row)
        list->SetCell(row, 1, QString(QChar(u'a' + row)));
    list->CompareRows = [&](int a, int b, int col, int& result) {
        if (col != 0)
            return false;
        result = list->Cell(a, 0).toInt() > list->Cell(b, 0).toInt() ? 1 : -1;
        return true;
    };
    list->SetSortedColumn(0);
    list->Sort();
    EXPECT_EQ(colonne(*list, 0), QStringList({"1", "1", "2", "2", "3"}));
    EXPECT_EQ(colonne(*list, 1), QStringList({"b", "d", "a", "c", "e"}));

    list->SetColumnSortDirection(0, ListBoxModel::SortDescending);
    list->Sort();
    EXPECT_EQ(colonne(*list, 0), QStringList({"3", "2", "2", "1", "1"}));
    EXPECT_EQ(colonne(*list, 1), QStringList({"e", "a", "c", "b", "d"}));

    // Column 1 is left to the list's own text order.
    list->SetColumnSortDirection(1, ListBoxModel::SortAscending);
    list->SetSortedColumn(1);
    list->Sort();
    EXPECT_EQ(colonne(*list, 1), QStringList({"a", "b", "c", "d", "e"}));
}

TEST(ListBoxModel, SelectionTravelsWithSortedRows)
{
    std::unique_ptr<ListBoxModel> list(listOf({"c", "a", "b"}));
    list->SetSelected(0, true);
    const QPersistentModelIndex viewIndex = list->index(1, 0);
    list->SetSortedColumn(0);
    list->Sort();
    EXPECT_EQ(list->ListIndex(), 2);
    EXPECT_EQ(list->SelCount(), 1);
    EXPECT_EQ(viewIndex.row(), 0) << "indexes held by a view follow their row";
}

namespace {

// What a list of rowsAtTheEdges rows says of each row: selected or not, and
// the number its third cell still waits as, if any.
struct RowState
{
    bool selected = false;
    std::optional<double> number;
    bool operator==(const RowState&) const = default;
};

constexpr int rowsAtTheEdges = 200;

// Rows named by their index, padded so that they sort as numbers, selected
// on either side of each word of 64 rows and waiting as numbers there too,
// some of them already read.
std::unique_ptr<ListBoxModel> listAcrossWords(std::vector<RowState>& expected)
{
    auto list = std::make_unique<ListBoxModel>(3);
    std::vector<double> numbers;
    for (int row = 0; row < rowsAtTheEdges; ++row) {
        list->AddRow(QString::number(row).rightJustified(3, u'0'));
        numbers.push_back(row);
    }
    list->SetColumnNumbers(2, 0, numbers, [](double number) { return QString::number(number); });
    expected.assign(rowsAtTheEdges, RowState());
    for (int row = 0; row < rowsAtTheEdges; ++row)
        expected[size_t(row)].number = row;
    for (const int row : {0, 62, 63, 64, 65, 127, 128, 191, 192, rowsAtTheEdges - 1}) {
        list->SetSelected(row, true);
        expected[size_t(row)].selected = true;
    }
    for (const int row : {1, 63, 64, 128, 129, rowsAtTheEdges - 2}) {
        list->CellRef(row, 2);
        expected[size_t(row)].number.reset();
    }
    return list;
}

void ExpectRowStates(const ListBoxModel& list, const std::vector<RowState>& expected, const QString& what)
{
    ASSERT_EQ(list.ListCount(), int(expected.size())) << what.toStdString();
    int selected = 0;
    for (int row = 0; row < list.ListCount(); ++row) {
        const RowState state{list.Selected(row), list.CellNumber(row, 2)};
        ASSERT_EQ(state, expected[size_t(row)]) << what.toStdString() << ", row " << row;
        selected += state.selected ? 1 : 0;
    }
    EXPECT_EQ(list.SelCount(), selected) << what.toStdString();
    const auto first = std::find_if(expected.begin(), expected.end(),
                                    [](const RowState& state) { return state.selected; });
    EXPECT_EQ(list.ListIndex(), first == expected.end() ? -1 : int(first - expected.begin())) << what.toStdString();
}

} // namespace

// The selection and the cells waiting as numbers follow their rows when a
// row comes or goes on either side of the edges between words of 64 rows,
// and when the rows are sorted.
TEST(ListBoxModel, SelectionAndNumbersFollowRowsMovedAcrossWords)
{
    for (const int at : {0, 1, 62, 63, 64, 65, 127, 128, 129, 191, 192, rowsAtTheEdges - 1, rowsAtTheEdges}) {
        const QString where = QStringLiteral("at %1").arg(at);
        std::vector<RowState> expected;
        std::unique_ptr<ListBoxModel> list = listAcrossWords(expected);

        list->InsertRow(at, "new");
        expected.insert(expected.begin() + at, RowState());
        ExpectRowStates(*list, expected, where + ", inserted");
        list->SetSelected(at, true);
        expected[size_t(at)].selected = true;
        ExpectRowStates(*list, expected, where + ", inserted row selected");

        list->RemoveRow(at);
        expected.erase(expected.begin() + at);
        ExpectRowStates(*list, expected, where + ", inserted row removed");
        if (at < rowsAtTheEdges) {
            list->RemoveRow(at);
            expected.erase(expected.begin() + at);
            ExpectRowStates(*list, expected, where + ", row removed");
        }

        list->SetColumnSortDirection(0, ListBoxModel::SortDescending);
        list->PressHeader(0);
        std::reverse(expected.begin(), expected.end());
        ExpectRowStates(*list, expected, where + ", sorted the other way");
    }
}

TEST(ListBoxModel, HeaderPressedDecidesWhetherTheListSorts)
{
    std::unique_ptr<ListBoxModel> list(listOf({"b", "a"}));
    QList<int> pressed;
    bool handled = true;
    list->HeaderPressed = [&](int col) {
        pressed << col;
        return handled;
    };
    list->PressHeader(0);
    EXPECT_EQ(colonne(*list, 0), QStringList({"b", "a"}));
    EXPECT_EQ(list->SortedColumn(), -1);

    handled = false;
    list->PressHeader(0);
    EXPECT_EQ(colonne(*list, 0), QStringList({"a", "b"}));
    EXPECT_EQ(list->SortedColumn(), 0);
    EXPECT_EQ(pressed, QList<int>({0, 0}));

    // A second click on the sorted column turns its direction; a press does not.
    list->PressHeader(0);
    EXPECT_EQ(list->ColumnSortDirection(0), ListBoxModel::SortAscending);
    list->ClickHeader(0);
    EXPECT_EQ(list->ColumnSortDirection(0), ListBoxModel::SortDescending);
    EXPECT_EQ(colonne(*list, 0), QStringList({"b", "a"}));
    list->ClickHeader(1);
    EXPECT_EQ(list->ColumnSortDirection(1), ListBoxModel::SortAscending);
}

TEST(ListBoxModel, DoubleClickOnARowRaisesDoubleClick)
{
    std::unique_ptr<ListBoxModel> list(listOf({"a"}));
    int clicks = 0;
    list->DoubleClick = [&] { ++clicks; };
    list->DoubleClickRow(0);
    list->DoubleClickRow(3);
    EXPECT_EQ(clicks, 1);
}

TEST(ListBoxModel, HundredThousandRowsOfNineCellsSort)
{
    ListBoxModel list(8);
    QRandomGenerator random(7);
    constexpr int count = 100000;
    for (int row = 0; row < count; ++row) {
        const QString key = QString::number(random.bounded(1000000)).rightJustified(7, u'0');
        list.AddRowCells({" ", key, "nature", "description", "category", "1,00", "", "", QString::number(row)});
    }
    list.CompareRows = [&](int a, int b, int, int& result) {
        result = list.CellRef(a, 1) > list.CellRef(b, 1) ? 1 : -1;
        return true;
    };
    list.SetSortedColumn(1);
    list.Sort();
    ASSERT_EQ(list.ListCount(), count);
    for (int row = 1; row < count; ++row) {
        ASSERT_LE(list.Cell(row - 1, 1), list.Cell(row, 1));
        if (list.Cell(row - 1, 1) == list.Cell(row, 1))
            ASSERT_LT(list.Cell(row - 1, 8).toInt(), list.Cell(row, 8).toInt());
    }
}
