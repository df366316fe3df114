// A click on the heading of a text column: the rows in the order a stable
// sort by their texts compared ignoring case gives, in both directions,
// reached without comparing rows one pair at a time.
#include "register/Compte.h"
#include "tests/register/CompteRows.h"
#include "tests/support/RegistreDeTest.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Each row is told by its debit, distinct from every other row's, in a
// column no sort here is by.
QStringList debitsInRegisterOrder(const Compte& compte)
{
    QStringList texts;
    for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
        texts << compte.ListOperation.Cell(row, Compte::ColDebit);
    return texts;
}

QStringList stablySorted(const Compte& compte, int column, bool descending)
{
    const auto& list = compte.ListOperation;
    std::vector<int> rows(size_t(list.ListCount()));
    for (size_t row = 0; row < rows.size(); ++row)
        rows[row] = int(row);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int order = QString::compare(list.Cell(a, column), list.Cell(b, column), Qt::CaseInsensitive);
        return descending ? order > 0 : order < 0;
    });
    QStringList texts;
    for (const int row : rows)
        texts << list.Cell(row, Compte::ColDebit);
    return texts;
}

void fillWithTexts(Compte& compte, QRandomGenerator& random)
{
    static const QStringList texts = {"Loyer", "loyer", "LOYER", "Boulangerie", "Cinéma", "cinema", "", "X", " "};
    const int rows = 2 + int(random.bounded(80));
    for (int row = 0; row < rows; ++row) {
        const auto text = [&] { return texts[random.bounded(int(texts.size()))]; };
        RegistreDeTest::Liste(compte).AddRowCells(
            {text(), "05/03/2024", text(), text(), text(), routines::Dble2Util(row + 1), "", "", "1"});
    }
    compte.TriParDateUp();
}

} // namespace

TEST(TextSort, EqualsAStableSortIgnoringCaseWithoutComparingRows)
{
    for (const int column : {Compte::ColPointage, Compte::ColNature, Compte::ColDescription, Compte::ColCategorie}) {
        for (const bool descending : {false, true}) {
            for (quint32 seed = 1; seed <= 100; ++seed) {
                QRandomGenerator random(seed);
                Compte compte;
                fillWithTexts(compte, random);
                auto& list = RegistreDeTest::Liste(compte);
                // Sometimes from another order than the date order.
                if (random.bounded(2) == 0)
                    compte.TrieRegistre(Compte::ColDebit);
                int comparisons = 0;
                const auto compare = list.CompareRows;
                list.CompareRows = [&](int row1, int row2, int sorted, int& result) {
                    ++comparisons;
                    return compare(row1, row2, sorted, result);
                };
                const QStringList expected = stablySorted(compte, column, descending);

                compte.TrieRegistre(column, descending ? framework::ListBoxModel::SortDescending
                                                       : framework::ListBoxModel::SortAscending);

                ASSERT_EQ(debitsInRegisterOrder(compte), expected) << "column " << column << " seed " << seed;
                EXPECT_EQ(compte.TriListOperation(), 0);
                EXPECT_EQ(comparisons, 0) << "column " << column << " seed " << seed;
            }
        }
    }
}
