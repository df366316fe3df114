/*
 * Tests the conversions between an account's budget lines and the list that the budget editor
 * edits. Remplit fills one row per category from the stored lines, Valide checks and reformats a
 * typed amount, and Ecrit and Lignes turn the rows back into stored lines. Stored lines are
 * tab-separated, holding the category and then its monthly and annual amounts, and only the first
 * NbBudget of them count. One test runs the lines through saving and reading back the account
 * file.
 */
#include "StatistiquesTestSupport.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/TextInputStream.h"
#include "statistics/LignesBudget.h"
#include "tests/support/RegistreDeTest.h"

#include <QTemporaryDir>

using namespace test_support;

namespace {

using namespace statistiques_test;

class LignesBudgetTest : public StatistiquesTest
{
protected:
    void SetUp() override
    {
        StatistiquesTest::SetUp();
        // The list gets its budget columns (category, monthly, annual) before any Remplit.
        liste.SetColumnCount(LignesBudget::NbColonnes);
    }

    Compte compte;
    framework::ListBoxModel liste;
};

TEST_F(LignesBudgetTest, TheListShowsEveryCategoryWithTheAmountsOfItsLastBudgetLine)
{
    // Only the first four lines count, so the Alimentation line after them is ignored and its row
    // stays empty. Supprimée gives no row. LOISIRS and Loisirs both match Loisirs, and the later
    // line, with 30 and 300, wins.
    RegistreDeTest::ListeBudget(compte) = {QStringLiteral("LOISIRS\t20\t"), QStringLiteral("Supprimée\t5\t60"),
                                           QStringLiteral("Loisirs\t30\t300"), QStringLiteral("Logement\t \t"),
                                           QStringLiteral("Alimentation\t1\t1")};
    RegistreDeTest::NbBudget(compte) = 4;
    LignesBudget::Remplit(compte, liste);
    ASSERT_EQ(liste.ListCount(), 3);
    EXPECT_EQ(ligne(liste, 0), QStringList({"Alimentation", "", ""}));
    EXPECT_EQ(ligne(liste, 1), QStringList({"Loisirs", montant(30), montant(300)}));
    // A blank kept in a stored amount shows as a blank.
    EXPECT_EQ(ligne(liste, 2), QStringList({"Logement", " ", ""}));
}

TEST_F(LignesBudgetTest, AValidatedAmountTakesTheDisplayFormOrIsKeptAsTypedWithABlankForZero)
{
    struct Cas
    {
        const char* tape;
        QString ecrit;
        bool refuse;
    };
    // Accepted amounts come back in display form, and zero in any spelling becomes a blank. A dot
    // reads as a group separator beside a comma (1.234,5 is 1234,5) and as the decimal point when
    // alone (1200.5). Refused text is kept as typed, except abc, which leaves a blank.
    for (const Cas& c :
         {Cas{"12,50", montant(12.5), false}, Cas{"1 250,5", montant(1250.5), false},
          Cas{"1.234,5", montant(1234.5), false}, Cas{"-35", montant(-35), false}, Cas{"+8", montant(8), false},
          Cas{"1200.5", montant(1200.5), false}, Cas{"0", " ", false}, Cas{"0,00", " ", false}, Cas{"", " ", false},
          Cas{"12-5", "12-5", true}, Cas{"1,2,3", "1,2,3", true}, Cas{"abc", " ", true}, Cas{"-0", " ", false}}) {
        SCOPED_TRACE(c.tape);
        bool refuse = false;
        EXPECT_EQ(LignesBudget::Valide(QString::fromUtf8(c.tape), refuse), c.ecrit);
        // What the list shows validates again to itself.
        if (!c.refuse)
            EXPECT_EQ(LignesBudget::Valide(c.ecrit, refuse), c.ecrit);
        EXPECT_EQ(refuse, c.refuse);
    }
}

TEST_F(LignesBudgetTest, OkRebuildsTheLinesFromTheFilledRowsAndMarksTheAccountChanged)
{
    RegistreDeTest::ListeBudget(compte) = {QStringLiteral("Supprimée\t5\t60"), QStringLiteral("loisirs\t30\t")};
    RegistreDeTest::NbBudget(compte) = 2;
    LignesBudget::Remplit(compte, liste);
    // Logement's row gets blank amounts, while Alimentation stays fully empty.
    liste.SetCell(2, LignesBudget::ColMensuel, QStringLiteral(" "));
    liste.SetCell(2, LignesBudget::ColAnnuel, QStringLiteral(" "));
    LignesBudget::Ecrit(liste, compte);
    EXPECT_EQ(compte.NbBudget(), 2);
    // Rows with both amounts empty are left out, and the category takes the list's spelling.
    // Amounts are written with a dot and two decimals, and a blank stays a blank.
    EXPECT_EQ(compte.ListeBudget(), QStringList({"Loisirs\t30.00\t", "Logement\t \t ", ""}));
    EXPECT_TRUE(compte.bmodif);

    framework::ListBoxModel vide(LignesBudget::NbColonnes);
    compte.OublieModifications();
    // An empty list still rewrites the lines and marks the account changed, with a count of zero.
    LignesBudget::Ecrit(vide, compte);
    EXPECT_EQ(compte.NbBudget(), 0);
    EXPECT_TRUE(compte.bmodif);
}

TEST_F(LignesBudgetTest, BudgetLinesComeBackFromTheAccountDocument)
{
    QTemporaryDir dossier;
    remplit(compte, {{"05/01/2005", "Loisirs", 10}});
    LignesBudget::Remplit(compte, liste);
    // A monthly 250,50 for Alimentation, an annual 1200 for Loisirs, and a blank monthly amount
    // for Logement.
    liste.SetCell(0, LignesBudget::ColMensuel, montant(250.5));
    liste.SetCell(1, LignesBudget::ColAnnuel, montant(1200));
    liste.SetCell(2, LignesBudget::ColMensuel, QStringLiteral(" "));
    LignesBudget::Ecrit(liste, compte);
    RegistreDeTest::myFile(compte) = dossier.filePath(QStringLiteral("budget.tvl"));
    // The account is written to the file in the temporary folder and read back below with Lecture.
    ASSERT_TRUE(compte.Enregistre(false));

    Compte relu;
    framework::TextInputStream stream;
    ASSERT_TRUE(stream.Open(compte.myFile()));
    relu.Lecture(stream);
    EXPECT_EQ(relu.NbBudget(), 3);
    // The lines read back are the ones Ecrit wrote, in file form.
    EXPECT_EQ(relu.ListeBudget().mid(0, 3),
              QStringList({"Alimentation\t250.50\t", "Loisirs\t\t1200.00", "Logement\t \t"}));
    framework::ListBoxModel reliste(LignesBudget::NbColonnes);
    LignesBudget::Remplit(relu, reliste);
    // Filling a new list from the account read back gives the same rows as the list that was
    // edited.
    for (int row = 0; row < liste.ListCount(); ++row)
        EXPECT_EQ(ligne(reliste, row), ligne(liste, row));
}

// Lines stored by earlier versions hold the amounts as typed; the editor
// shows them as the statistics read them, and writes them back in file form.
TEST_F(LignesBudgetTest, StoredAmountsShowInDisplayFormAndGoBackInFileForm)
{
    // Amounts stored as typed, with commas, group spaces and 12-5.
    RegistreDeTest::ListeBudget(compte) = {QStringLiteral("Alimentation\t1200\t1500,5"),
                                           QStringLiteral("Loisirs\t12-5\t0"), QStringLiteral("Logement\t \t1 012,25")};
    RegistreDeTest::NbBudget(compte) = 3;
    LignesBudget::Remplit(compte, liste);
    EXPECT_EQ(ligne(liste, 0), QStringList({"Alimentation", montant(1200), montant(1500.5)}));
    // 12-5 shows as 125, and a stored 0 stays 0 rather than becoming a blank.
    EXPECT_EQ(ligne(liste, 1), QStringList({"Loisirs", montant(125), "0"}));
    EXPECT_EQ(ligne(liste, 2), QStringList({"Logement", " ", montant(1012.25)}));
    // Lignes writes every amount back with a dot and two decimals, so 0 becomes 0.00, while a
    // blank stays a blank.
    EXPECT_EQ(LignesBudget::Lignes(liste),
              QStringList({"Alimentation\t1200.00\t1500.50", "Loisirs\t125.00\t0.00", "Logement\t \t1012.25"}));
}

} // namespace
