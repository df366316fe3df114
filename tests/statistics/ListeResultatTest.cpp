/*
 * Checks the helpers behind the category result list. One StatistiquesCategories computation over
 * 2005 builds the list in SetUp as Alimentation, Loisirs, Logement, other codes and total.
 * CompareRows orders the amount columns by value and declines the name and budget ones. TexteCopie
 * turns chosen rows into tab-separated lines ended by \r, and EstCategorie tells which names may
 * open a detail.
 */
#include "StatistiquesTestSupport.h"

#include "framework/core/ListBoxModel.h"
#include "statistics/ListeResultat.h"
#include "statistics/StatistiquesCategories.h"
#include "text/mDialogs.h"

using namespace test_support;

namespace {

using namespace statistiques_test;

class ListeResultatTest : public StatistiquesTest
{
protected:
    void SetUp() override
    {
        StatistiquesTest::SetUp();
        Compte compte;
        // The uncategorised 7 counts under other codes, and the totals come to 47 of debit and 4
        // of credit.
        remplit(compte, {
                            {"05/01/2005", "Alimentation", 10},
                            {"10/01/2005", "Loisirs", 20, 4},
                            {"20/02/2005", "", 7},
                            {"28/02/2005", "Logement", 10},
                        });
        periode("1", "1", "2005", "31", "12", "2005");
        liste.SetColumnCount(StatistiquesCategories::NbColonnes);
        liste.CompareRows = [this](int row1, int row2, int column, int& result) {
            return ListeResultat::CompareRows(liste, row1, row2, column, result);
        };
        ASSERT_EQ(StatistiquesCategories().Calcule(compte, liste), StatistiquesCategories::Issue::Calculee);
    }

    framework::ListBoxModel liste;
};

TEST_F(ListeResultatTest, AmountColumnsCompareAsNumbersAndEqualAmountsNeverGiveZero)
{
    int result = 0;
    // Alimentation 10 and Logement 10, either way round.
    EXPECT_TRUE(ListeResultat::CompareRows(liste, 0, 2, StatistiquesCategories::ColDebit, result));
    // Ties answer -1 whichever row is given first.
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(ListeResultat::CompareRows(liste, 2, 0, StatistiquesCategories::ColDebit, result));
    EXPECT_EQ(result, -1);
    // 20 against 10, and an empty credit (0) against 4.
    EXPECT_TRUE(ListeResultat::CompareRows(liste, 1, 0, StatistiquesCategories::ColDebit, result));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(ListeResultat::CompareRows(liste, 0, 1, StatistiquesCategories::ColCredit, result));
    EXPECT_EQ(result, -1);
    // A false return leaves these columns to the list's default comparison.
    EXPECT_FALSE(ListeResultat::CompareRows(liste, 0, 1, StatistiquesCategories::ColNom, result));
    EXPECT_FALSE(ListeResultat::CompareRows(liste, 0, 1, StatistiquesCategories::ColBudget, result));
}

TEST_F(ListeResultatTest, ADecreasingDebitSortPutsTheTotalFirst)
{
    liste.SetColumnSortDirection(StatistiquesCategories::ColDebit, framework::ListBoxModel::SortDescending);
    liste.SetSortedColumn(StatistiquesCategories::ColDebit);
    // The total's 47 leads, then 20, the two 10s and the other codes' 7.
    liste.Sort();
    EXPECT_EQ(colonne(liste, StatistiquesCategories::ColNom),
              QStringList({mDialogs::Total(), "Loisirs", "Alimentation", "Logement", mDialogs::AutresCodes()}));
}

TEST_F(ListeResultatTest, CopyGivesTheSelectedCategoryAndOtherCodesRowsWithoutTheBudget)
{
    // Nothing selected gives an empty text.
    EXPECT_EQ(ListeResultat::TexteCopie(liste), QString());

    // Total row (4) and two categories selected: the total is left out.
    liste.SetListIndex(4);
    liste.SetSelected(0, true);
    liste.SetSelected(1, true);
    // The budget set on row 0 never reaches the copied text.
    liste.SetCell(0, StatistiquesCategories::ColBudget, QStringLiteral("99,00"));
    EXPECT_EQ(ListeResultat::TexteCopie(liste), QStringLiteral("Alimentation\t10,00\t\rLoisirs\t20,00\t4,00\r"));

    liste.SetListIndex(3);
    // The other-codes row at position 3 is copied; its empty credit leaves a trailing tab.
    EXPECT_EQ(ListeResultat::TexteCopie(liste), mDialogs::AutresCodes() + QStringLiteral("\t7,00\t\r"));
}

TEST_F(ListeResultatTest, AfterASortTheCopyLooksAtPositionsNotAtRows)
{
    liste.SetColumnSortDirection(StatistiquesCategories::ColDebit, framework::ListBoxModel::SortDescending);
    liste.SetSortedColumn(StatistiquesCategories::ColDebit);
    liste.Sort();
    // The total row is now at position 0 and the other-codes row at the
    // last position, 4, which is never copied.
    liste.SetListIndex(0);
    liste.SetSelected(4, true);
    EXPECT_EQ(ListeResultat::TexteCopie(liste), mDialogs::Total() + QStringLiteral("\t47,00\t4,00\r"));
}

TEST_F(ListeResultatTest, CopyStopsAtTheLastRowWhenCategoriesWereAddedSince)
{
    // With six categories listed, the copy range would reach beyond the five rows computed
    // earlier. It stops at position 4, which is now copied although it holds the total.
    categories({"Alimentation", "Loisirs", "Logement", "Santé", "Impôts", "Voyages"});
    liste.SetListIndex(4);
    EXPECT_EQ(ListeResultat::TexteCopie(liste), mDialogs::Total() + QStringLiteral("\t47,00\t4,00\r"));
}

TEST_F(ListeResultatTest, OnlyCategoryNamesOpenADetailWhateverTheirCase)
{
    // Matching ignores case but not a trailing space, and the other-codes label, the total label
    // and an empty name are refused.
    EXPECT_TRUE(ListeResultat::EstCategorie(QStringLiteral("LOISIRS")));
    EXPECT_FALSE(ListeResultat::EstCategorie(QStringLiteral("Loisirs ")));
    EXPECT_FALSE(ListeResultat::EstCategorie(mDialogs::AutresCodes()));
    EXPECT_FALSE(ListeResultat::EstCategorie(mDialogs::Total()));
    EXPECT_FALSE(ListeResultat::EstCategorie(QString()));
}

} // namespace
