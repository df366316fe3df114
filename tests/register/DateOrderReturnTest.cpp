// The register going back to date order after a sort by another column and
// rows deleted meanwhile: exactly the order a sort of the rows by date
// gives, rows of one date and rank in the order they stood, on registers
// made to hold such ties (ranks repeated or written differently, dates
// written differently).
#include "framework/core/ParallelChunks.h"
#include "register/Compte.h"
#include "tests/register/CompteRows.h"
#include "tests/support/ListColumn.h"
#include "tests/support/RegistreDeTest.h"

#include <QDate>
#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Each row carries its name in the nature column, which no step sorts by.
QStringList namesInRegisterOrder(const Compte& compte)
{
    QStringList texts;
    for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
        texts << compte.ListOperation.Cell(row, Compte::ColNature);
    return texts;
}

// The order a stable sort by the date keys gives the present rows.
QStringList sortedByDate(const Compte& compte)
{
    const auto& list = compte.ListOperation;
    std::vector<int> rows(size_t(list.ListCount()));
    for (size_t row = 0; row < rows.size(); ++row)
        rows[row] = int(row);
    const auto key = [&list](int row) {
        return Compte::CleTriDate(list.Cell(row, Compte::ColDate), list.Cell(row, Compte::ColRangJour));
    };
    std::stable_sort(rows.begin(), rows.end(), [&key](int a, int b) { return key(a) < key(b); });
    QStringList texts;
    for (const int row : rows)
        texts << list.Cell(row, Compte::ColNature);
    return texts;
}

// A register of a few days with ties of every kind, in no order.
void fillWithTies(Compte& compte, QRandomGenerator& random)
{
    static const QStringList dates = {"05/03/2024", "5/3/2024", "06/03/2024", "01/01/1999", "31/12/2030"};
    static const QStringList ranks = {"", "1", "1", "2", "1,00", "2.00", "3", "10"};
    static const QStringList descriptions = {"Loyer", "loyer", "Boulangerie", "Cinéma", ""};
    const int rows = 2 + int(random.bounded(60));
    for (int row = 0; row < rows; ++row) {
        const QString debit = routines::Dble2Util(double(random.bounded(10000)) / 100.0);
        RegistreDeTest::Liste(compte).AddRowCells({" ", dates[random.bounded(int(dates.size()))],
                                                   QStringLiteral("row%1").arg(row),
                                                   descriptions[random.bounded(int(descriptions.size()))], "", debit,
                                                   "", "", ranks[random.bounded(int(ranks.size()))]});
    }
    compte.TriParDateUp();
}

// Deletes one to three rows at random places, as "Supprimer" does.
void deleteSome(Compte& compte, QRandomGenerator& random)
{
    auto& list = RegistreDeTest::Liste(compte);
    const int deletions = 1 + int(random.bounded(3));
    for (int deletion = 0; deletion < deletions && list.ListCount() > 1; ++deletion) {
        compte.SelectionneOperation(int(random.bounded(list.ListCount())));
        compte.SupprimeSelection();
    }
}

} // namespace

TEST(DateOrderReturn, EqualsASortByDateAfterSortsAndDeletions)
{
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator random(seed);
        Compte compte;
        fillWithTies(compte, random);
        // A sort by description, sometimes another by debit, deletions
        // in between and after.
        compte.TrieRegistre(Compte::ColDescription);
        if (random.bounded(2) == 0)
            deleteSome(compte, random);
        if (random.bounded(3) == 0)
            compte.TrieRegistre(Compte::ColDebit);
        deleteSome(compte, random);
        const QStringList expected = sortedByDate(compte);

        compte.TriParDateUp();

        ASSERT_EQ(namesInRegisterOrder(compte), expected) << "seed " << seed;
        EXPECT_EQ(compte.TriListOperation(), 1);
        EXPECT_EQ(compte.ListOperation.SortedColumn(), int(Compte::ColDate));
        // The running balances are those of the date order.
        Compte reference;
        for (int row = 0; row < compte.ListOperation.ListCount(); ++row) {
            QStringList cells;
            for (int column = 0; column <= Compte::ColRangJour; ++column)
                cells << compte.ListOperation.Cell(row, column);
            RegistreDeTest::Liste(reference).AddRowCells(cells);
        }
        RegistreDeTest::TriListOperation(reference) = 1;
        reference.CalcSolde();
        for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
            ASSERT_EQ(compte.ListOperation.Cell(row, Compte::ColSolde),
                      reference.ListOperation.Cell(row, Compte::ColSolde))
                << "seed " << seed << " row " << row;
    }
}

// The date order the register was sorted from is placed back without
// comparing rows by date; rows inserted meanwhile make it sort again.
TEST(DateOrderReturn, ComparesNoRowsByDateUnlessRowsWereInserted)
{
    struct Case
    {
        const char* name;
        bool insert;
        bool compares;
    };
    for (const Case& c : {Case{"deleted", false, false}, Case{"inserted", true, true}}) {
        QRandomGenerator random(7);
        Compte compte;
        fillWithTies(compte, random);
        auto& list = RegistreDeTest::Liste(compte);
        compte.TrieRegistre(Compte::ColDescription);
        deleteSome(compte, random);
        if (c.insert)
            list.AddRowCells({" ", "07/03/2024", "new", "Zoo", "", "1,00", "", "", "1"});
        int dateComparisons = 0;
        const auto compare = list.CompareRows;
        list.CompareRows = [&](int row1, int row2, int column, int& result) {
            dateComparisons += column == Compte::ColDate ? 1 : 0;
            return compare(row1, row2, column, result);
        };
        const QStringList expected = sortedByDate(compte);

        compte.TriParDateUp();

        EXPECT_EQ(namesInRegisterOrder(compte), expected) << c.name;
        EXPECT_EQ(dateComparisons > 0, c.compares) << c.name;
    }
}

// A register long enough to be read in several chunks at once, whose rows'
// dates or ranks are written at the edges of the chunks, before or after the
// sort by description; deleted rows leave gaps in runs of one key.
// Descriptions run against the dates, so that rows of one key come back in
// the reverse of their date order.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): one walk per case
TEST(DateOrderReturn, KeysWrittenAtTheEdgesOfChunksAreFollowed)
{
    constexpr int rows = 3 * 4096 + 10;
    const int chunks = framework::ParallelChunks::ChunkCount(rows);
    ASSERT_GT(chunks, 1);
    std::vector<int> places = {1, 2, rows - 2};
    for (int chunk = 1; chunk < chunks; ++chunk)
        places.push_back(int(qsizetype(rows) * chunk / chunks));
    enum class Write { DateEarlier, TiedAfterTheSort, RankEarlier, TiedBeforeTheSort };
    for (const Write write :
         {Write::DateEarlier, Write::TiedAfterTheSort, Write::RankEarlier, Write::TiedBeforeTheSort}) {
        for (const int place : places) {
            const std::string what = "case " + std::to_string(int(write)) + " at " + std::to_string(place);
            Compte compte;
            QList<QStringList> cells;
            for (int row = 0; row < rows; ++row) {
                const QDate day = QDate(2000, 1, 1).addDays(row / 3);
                cells.append({" ", day.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("row%1").arg(row),
                              QStringLiteral("D%1").arg(rows - row, 6, 10, QLatin1Char('0')), "", "1,00", "", "",
                              QString::number(row % 3 + 1)});
            }
            auto& list = RegistreDeTest::Liste(compte);
            list.AddRowsCells(cells);
            compte.TriParDateUp();
            const auto rowNamed = [&list](int name) {
                for (int row = 0; row < list.ListCount(); ++row)
                    if (list.Cell(row, Compte::ColNature) == QStringLiteral("row%1").arg(name))
                        return row;
                return -1;
            };
            const auto takeKeyOf = [&](int name, int from) {
                list.SetCell(rowNamed(name), Compte::ColDate, list.Cell(rowNamed(from), Compte::ColDate));
                list.SetCell(rowNamed(name), Compte::ColRangJour, list.Cell(rowNamed(from), Compte::ColRangJour));
            };
            if (write == Write::TiedBeforeTheSort) {
                // A run of three of one key, whose middle row goes.
                takeKeyOf(place, place - 1);
                takeKeyOf(place + 1, place - 1);
            }
            compte.TrieRegistre(Compte::ColDescription);
            switch (write) {
            case Write::DateEarlier:
                list.SetCell(rowNamed(place), Compte::ColDate, QStringLiteral("01/01/1990"));
                break;
            case Write::TiedAfterTheSort:
                takeKeyOf(place, place - 1);
                break;
            case Write::RankEarlier:
                // A row of the day of the row before it.
                list.SetCell(rowNamed(place - place % 3 + 1), Compte::ColRangJour, QStringLiteral("0"));
                break;
            case Write::TiedBeforeTheSort:
                compte.SelectionneOperation(rowNamed(place));
                compte.SupprimeSelection();
                break;
            }
            const QStringList expected = sortedByDate(compte);
            int dateComparisons = 0;
            const auto compare = list.CompareRows;
            list.CompareRows = [&](int row1, int row2, int column, int& result) {
                dateComparisons += column == Compte::ColDate ? 1 : 0;
                return compare(row1, row2, column, result);
            };

            compte.TriParDateUp();

            ASSERT_EQ(namesInRegisterOrder(compte), expected) << what;
            // Only rows deleted since the sort: the order remembered serves.
            EXPECT_EQ(dateComparisons > 0, write != Write::TiedBeforeTheSort) << what;
        }
    }
}

namespace {

// "Supprimer" on fused, and on apart the deletion followed by the balances
// the window asked for before; how many times fused told of rows removed.
int deleteBothWays(Compte& fused, Compte& apart)
{
    int rowsRemovedSignals = 0;
    QObject::connect(&fused.ListOperation, &QAbstractItemModel::rowsRemoved,
                     [&rowsRemovedSignals] { ++rowsRemovedSignals; });
    fused.SupprimeOperations();
    apart.SupprimeSelection();
    apart.CalcSoldeBanque();
    apart.CalcSolde();
    return rowsRemovedSignals;
}

enum class Before { DateOrder, Description, DescriptionThenDebit, DeletedMeanwhile };

// A register of the seed as the user left it before "Supprimer": sorted or
// not, rows deleted meanwhile or not, one to four rows selected (the last
// one included at times).
void prepareDeletion(Compte& compte, Before before, quint32 seed)
{
    QRandomGenerator random(seed);
    fillWithTies(compte, random);
    compte.ChangeSoldeInit(QStringLiteral("100,00"));
    if (before != Before::DateOrder)
        compte.TrieRegistre(Compte::ColDescription);
    if (before == Before::DescriptionThenDebit)
        compte.TrieRegistre(Compte::ColDebit);
    if (before == Before::DeletedMeanwhile)
        deleteSome(compte, random);
    auto& list = RegistreDeTest::Liste(compte);
    for (int pick = int(random.bounded(4)); pick >= 0; --pick)
        list.SetSelected(int(random.bounded(list.ListCount())), true);
    if (random.bounded(4) == 0)
        list.SetSelected(list.ListCount() - 1, true);
    compte.OublieModifications();
}

} // namespace

// "Supprimer" while sorted by another column drops the selected rows as the
// others go back to date order, in one move: the register, its balances and
// its bank balance are those a deletion followed by the bank balance and the
// running balances gives. In date order, or sorted again since, the rows go
// as before.
TEST(DateOrderReturn, DeletingWhileSortedLeavesWhatADeletionThenTheBalancesLeave)
{
    for (const Before before :
         {Before::DateOrder, Before::Description, Before::DescriptionThenDebit, Before::DeletedMeanwhile}) {
        for (quint32 seed = 1; seed <= 100; ++seed) {
            const std::string what = "case " + std::to_string(int(before)) + ", seed " + std::to_string(seed);
            Compte fused;
            Compte apart;
            prepareDeletion(fused, before, seed);
            prepareDeletion(apart, before, seed);
            // A single row is in date order whatever the sort.
            const bool sorted = before != Before::DateOrder && fused.ListOperation.ListCount() > 1;
            const int rowsRemovedSignals = deleteBothWays(fused, apart);

            ASSERT_EQ(fused.ListOperation.ListCount(), apart.ListOperation.ListCount()) << what;
            for (int column = 0; column <= Compte::ColRangJour; ++column)
                ASSERT_EQ(test_support::colonne(fused.ListOperation, column),
                          test_support::colonne(apart.ListOperation, column))
                    << what << ", column " << column;
            EXPECT_EQ(fused.FieldSoldeBanque(), apart.FieldSoldeBanque()) << what;
            EXPECT_EQ(fused.TriListOperation(), 1) << what;
            EXPECT_EQ(fused.ListOperation.SortedColumn(), int(Compte::ColDate)) << what;
            EXPECT_EQ(fused.ListOperation.SelCount(), 0) << what;
            EXPECT_TRUE(fused.bmodif) << what;
            EXPECT_EQ(rowsRemovedSignals == 0, sorted) << what;
        }
    }
}

// The same over a register long enough to be placed back in chunks, rows
// selected on either side of the chunks' edges: among rows of one key, in a
// register of no two rows of one key, with a few rows deleted since the
// sort, or with more deleted than the rows placed past them directly.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): one walk per case
TEST(DateOrderReturn, DeletingWhileSortedAtTheEdgesOfChunks)
{
    constexpr int rows = 3 * 4096 + 10;
    const int chunks = framework::ParallelChunks::ChunkCount(rows);
    ASSERT_GT(chunks, 1);
    std::vector<int> edges = {0, rows - 1};
    for (int chunk = 1; chunk < chunks; ++chunk)
        edges.push_back(int(qsizetype(rows) * chunk / chunks));
    struct Case
    {
        const char* name;
        bool ties;
        int deletedBefore;
    };
    for (const Case& c : {Case{"ties", true, 0}, Case{"no ties", false, 0}, Case{"no ties, 5 deleted", false, 5},
                          Case{"no ties, 300 deleted", false, 300}})
        for (const int edge : edges) {
            const std::string what = std::string(c.name) + ", edge " + std::to_string(edge);
            Compte fused;
            Compte apart;
            for (Compte* compte : {&fused, &apart}) {
                QList<QStringList> cells;
                for (int row = 0; row < rows; ++row) {
                    const QDate day = QDate(2000, 1, 1).addDays(row / 3);
                    // Every fifth day's rows share one rank: ties.
                    const QString rank = c.ties && (row / 3) % 5 == 0 ? QStringLiteral("1")
                                                                      : QString::number(row % 3 + 1);
                    cells.append({" ", day.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("row%1").arg(row),
                                  QStringLiteral("D%1").arg((rows - row) % 97), "",
                                  QStringLiteral("%1,00").arg(row % 13), "", "", rank});
                }
                auto& list = RegistreDeTest::Liste(*compte);
                list.AddRowsCells(cells);
                compte->TriParDateUp();
                compte->TrieRegistre(Compte::ColDescription);
                for (int deleted = 0; deleted < c.deletedBefore; ++deleted) {
                    compte->SelectionneOperation((deleted * 7919) % list.ListCount());
                    compte->SupprimeSelection();
                }
                compte->SelectionneOperation(-1);
                for (const int row : {edge - 1, edge, edge + 1})
                    if (row >= 0 && row < list.ListCount())
                        list.SetSelected(row, true);
            }
            const int rowsRemovedSignals = deleteBothWays(fused, apart);

            EXPECT_EQ(rowsRemovedSignals, 0) << what;
            for (int column = 0; column <= Compte::ColRangJour; ++column)
                ASSERT_EQ(test_support::colonne(fused.ListOperation, column),
                          test_support::colonne(apart.ListOperation, column))
                    << what << ", column " << column;
            EXPECT_EQ(fused.FieldSoldeBanque(), apart.FieldSoldeBanque()) << what;
        }
}
