/*
 * Checks the detail list of one category's operations. Remplit copies the register rows of a
 * 1-based range whose category matches, ignoring case but not a trailing space. It then appends a
 * separator row and a total row, both marked with bullets in the date column. The fixture sends
 * the list's sorting through LignesDetail::CompareRows, CalCumul recomputes the running balance in
 * display order, and Fond and FondImprime derive row backgrounds from the global amount colours.
 */
#include "StatistiquesTestSupport.h"

#include "framework/core/ListBoxModel.h"
#include "statistics/LignesDetail.h"

using namespace test_support;

namespace {

using namespace statistiques_test;
using framework::Color;

const QString Puce = QString::fromUtf16(u"\u2022");

class LignesDetailTest : public StatistiquesTest
{
protected:
    void SetUp() override
    {
        StatistiquesTest::SetUp();
        // Six January operations: the second is Alimentation, the fourth is "Loisirs " with a
        // trailing space, and the others spell Loisirs in either case. The last has neither debit
        // nor credit.
        remplit(compte, {
                            {"03/01/2005", "Loisirs", 10, 0, "Cinéma", "X"},
                            {"05/01/2005", "Alimentation", 99},
                            {"07/01/2005", "loisirs", 0, 4, "Remboursement"},
                            {"08/01/2005", "Loisirs ", 1000},
                            {"09/01/2005", "Loisirs", 0, 6, "Vente"},
                            {"10/01/2005", "Loisirs", 0, 0, "Rien"},
                        });
        liste.SetColumnCount(LignesDetail::NbColonnes);
        // Every comparison made by Sort goes through LignesDetail::CompareRows. A false return
        // leaves that column to the list's own order.
        liste.CompareRows = [this](int row1, int row2, int column, int& result) {
            return LignesDetail::CompareRows(liste, row1, row2, column, result);
        };
    }

    Compte compte;
    framework::ListBoxModel liste;
};

TEST_F(LignesDetailTest, ListsTheCategorysOperationsThenTheSeparatorAndTheTotalWithTheRunningBalance)
{
    // The 1000 debit of "Loisirs " is left out and the lowercase row is kept. The balance runs
    // credit minus debit: -10, then -10 + 4 = -6, then -6 + 6 = 0, which shows empty, as does
    // Rien's unchanged 0.
    LignesDetail::Remplit(compte.ListOperation, 1, 6, QStringLiteral("Loisirs"), liste);
    ASSERT_EQ(liste.ListCount(), 6);
    EXPECT_EQ(ligne(liste, 0), QStringList({"X", "03/01/2005", "CB", "Cinéma", "10,00", "", "-10,00"}));
    EXPECT_EQ(ligne(liste, 1), QStringList({" ", "07/01/2005", "CB", "Remboursement", "", "4,00", "-6,00"}));
    EXPECT_EQ(ligne(liste, 2), QStringList({" ", "09/01/2005", "CB", "Vente", "", "6,00", ""}));
    EXPECT_EQ(ligne(liste, 3), QStringList({" ", "10/01/2005", "CB", "Rien", "", "", ""}));
    // The separator and total differ in their date text, a bullet against a bullet and a space.
    // The total sums 10 of debit against 4 + 6 of credit.
    EXPECT_EQ(ligne(liste, 4), QStringList({" ", Puce, "", "", "---------", "---------", ""}));
    EXPECT_EQ(ligne(liste, 5), QStringList({" ", Puce + " ", "", "Total", "10,00", "10,00", ""}));
}

TEST_F(LignesDetailTest, ARangeWithoutOperationsOrOutsideTheRegisterGivesTheBulletRowsAlone)
{
    struct Cas
    {
        const char* nom;
        int first;
        int last;
        const char* categorie;
    };
    // A category with no operation, a reversed range and ranges wholly past either end each still
    // give the separator and a total with blank amounts.
    for (const Cas& c : {Cas{"no operation", 1, 6, "Logement"}, Cas{"first after last", 5, 2, "Loisirs"},
                         Cas{"beyond the register", 7, 40, ""}, Cas{"before the register", -5, 0, ""}}) {
        SCOPED_TRACE(c.nom);
        LignesDetail::Remplit(compte.ListOperation, c.first, c.last, QString::fromLatin1(c.categorie), liste);
        ASSERT_EQ(liste.ListCount(), 2);
        EXPECT_EQ(ligne(liste, 1), QStringList({" ", Puce + " ", "", "Total", "", "", ""}));
    }
    // Rows the register lost since the statistics ran are not read.
    LignesDetail::Remplit(compte.ListOperation, 5, 40, QStringLiteral("Loisirs"), liste);
    // Only rows 5 and 6 exist in 5..40, followed by the separator with an empty description.
    EXPECT_EQ(colonne(liste, LignesDetail::ColDescription), QStringList({"Vente", "Rien", "", "Total"}));
}

TEST_F(LignesDetailTest, ADateSortPutsTheBulletRowsLastAndTheBalanceIsComputedAgain)
{
    LignesDetail::Remplit(compte.ListOperation, 1, 6, QStringLiteral("Loisirs"), liste);
    // Descending puts both bullet rows ahead of every date, total first; ascending below puts them
    // after, separator first.
    liste.SetColumnSortDirection(LignesDetail::ColDate, framework::ListBoxModel::SortDescending);
    liste.SetSortedColumn(LignesDetail::ColDate);
    liste.Sort();
    EXPECT_EQ(colonne(liste, LignesDetail::ColDate),
              QStringList({Puce + " ", Puce, "10/01/2005", "09/01/2005", "07/01/2005", "03/01/2005"}));
    // The balance follows display order. Rien 0 shows empty, Vente gives 6, Remboursement 6 + 4 =
    // 10 and Cinéma 10 - 10 = 0, empty again. The bullet rows get none.
    LignesDetail::CalCumul(liste);
    EXPECT_EQ(colonne(liste, LignesDetail::ColCumul), QStringList({"", "", "", "6,00", "10,00", ""}));

    liste.SetColumnSortDirection(LignesDetail::ColDate, framework::ListBoxModel::SortAscending);
    liste.Sort();
    EXPECT_EQ(colonne(liste, LignesDetail::ColDate),
              QStringList({"03/01/2005", "07/01/2005", "09/01/2005", "10/01/2005", Puce, Puce + " "}));
}

TEST_F(LignesDetailTest, ADebitSortComparesTheSeparatorAsZeroAndTheTotalByItsSum)
{
    LignesDetail::Remplit(compte.ListOperation, 1, 6, QStringLiteral("Loisirs"), liste);
    liste.SetColumnSortDirection(LignesDetail::ColDebit, framework::ListBoxModel::SortAscending);
    liste.SetSortedColumn(LignesDetail::ColDebit);
    // The three rows without debit and the dashed separator, counted as 0, come before Cinéma's
    // 10. The total sorts by its debit sum of 10.
    liste.Sort();
    EXPECT_EQ(colonne(liste, LignesDetail::ColDescription),
              QStringList({"Remboursement", "Vente", "Rien", "", "Cinéma", "Total"}));
    int result = 0;
    EXPECT_FALSE(LignesDetail::CompareRows(liste, 0, 1, LignesDetail::ColDescription, result));
}

TEST_F(LignesDetailTest, RowsTakeTheirAmountColourDarkenedOnEvenRowsExceptSelectedOnes)
{
    routines::gColorDebit = Color(255, 200, 200);
    routines::gColorCredit = Color(200, 255, 200);
    routines::gColorPaires = Color(230, 230, 230);
    LignesDetail::Remplit(compte.ListOperation, 1, 6, QStringLiteral("Loisirs"), liste);

    // The debit row 0 sits on an even row and takes the debit colour less 25 per channel, while
    // the odd credit row 1 keeps the credit colour. Rien and the total, on odd rows, stay white,
    // and the separator on even row 4 comes out 230 grey.
    EXPECT_EQ(LignesDetail::Fond(liste, 0), Color(230, 175, 175));
    EXPECT_EQ(LignesDetail::Fond(liste, 1), Color(200, 255, 200));
    EXPECT_EQ(LignesDetail::Fond(liste, 3), Color(255, 255, 255));
    EXPECT_EQ(LignesDetail::Fond(liste, 4), Color(230, 230, 230));
    EXPECT_EQ(LignesDetail::Fond(liste, 5), Color(255, 255, 255));
    EXPECT_FALSE(LignesDetail::Fond(liste, 6).has_value());
    EXPECT_FALSE(LignesDetail::Fond(liste, -1).has_value());
    liste.SetListIndex(1);
    liste.SetSelected(2, true);
    EXPECT_FALSE(LignesDetail::Fond(liste, 1).has_value());
    EXPECT_FALSE(LignesDetail::Fond(liste, 2).has_value());

    // Paper counts rows from 1: the second row is the first tinted one.
    EXPECT_EQ(LignesDetail::FondImprime(liste, 1), Color(255, 200, 200));
    // Selection does not affect printing: position 2 is the credit row, darkened by 25 to 175 and
    // 230.
    EXPECT_EQ(LignesDetail::FondImprime(liste, 2), Color(175, 230, 175));
    routines::gColorCredit = Color(10, 10, 10);
    // Darkening stops at 0: 10 - 25 gives 0 on each channel.
    EXPECT_EQ(LignesDetail::FondImprime(liste, 2), Color(0, 0, 0));
    routines::gNoPrintColor = true;
    EXPECT_EQ(LignesDetail::FondImprime(liste, 2), Color::White());
}

} // namespace
