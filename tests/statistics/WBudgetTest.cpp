/*
 * Tests the budget editor opened from a register window. They cover how it lists every category
 * with the account's monthly and yearly amounts, and how selecting a row loads the fields while
 * validating writes them back or beeps on a refused amount. They also check that OK stores the
 * lines in the account for the statistics while Annuler, Escape and FileFermer leave it untouched,
 * which register window the editor follows, and how it draws. Each test starts from one register
 * window with a Loisirs debit and two budget lines, one naming a category absent from the list.
 */
#include "FenetresFixture.h"
#include "ImagesFenetres.h"

#include "framework/gui/ListView.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "statistics/LignesBudget.h"
#include "statistics/StatistiquesCategories.h"
#include "tests/support/RegistreDeTest.h"
#include "text/MenuItems.h"

#include <QColor>
#include <QPalette>
#include <QTest>

using namespace test_support;

namespace {

using namespace statistiques_test;

class WBudgetTest : public FenetresTest
{
protected:
    void SetUp() override
    {
        FenetresTest::SetUp();
        fenetre = nouvelle({{"03/01/2005", "Loisirs", 10}});
        // Lines are tab-separated name, monthly and yearly amounts; "Supprimée" matches no
        // category, so the editor shows no row for it.
        RegistreDeTest::ListeBudget(fenetre->account()) = {QStringLiteral("Loisirs\t30\t"),
                                                           QStringLiteral("Supprimée\t5\t60")};
        // The count is set along with the lines; the editor and the account read both.
        RegistreDeTest::NbBudget(fenetre->account()) = 2;
    }

    // The editor opened by the register window's budget command.
    WBudget* ouvre(Fenetre1* compte)
    {
        // Opened through the register window's own command; the editor is a shared window, so
        // Existing returns the one instance.
        compte->_CalculBudget_Action();
        WBudget* editor = framework::SharedWindow<WBudget>::Existing();
        // EXPECT rather than ASSERT, since a helper returning a value cannot ASSERT; callers
        // assert before using the result.
        EXPECT_NE(editor, nullptr);
        return editor;
    }

    // Selects row, types the amounts and validates them.
    static void modifie(WBudget* editor, int row, const QString& mensuel, const QString& annuel)
    {
        // Selecting the row first loads its fields, so the category field keeps the row's name.
        editor->ListCategories.SetListIndex(row);
        editor->efMensuel()->setText(mensuel);
        editor->efAnnuel()->setText(annuel);
        editor->ButBudgetModif()->click();
    }

    Fenetre1* fenetre = nullptr;
};

TEST_F(WBudgetTest, TheBudgetCommandShowsEveryCategoryWithTheAccountsAmounts)
{
    WBudget* editor = ouvre(fenetre);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->pCompte, fenetre);
    EXPECT_EQ(colonne(editor->ListCategories, 0), QStringList({"Alimentation", "Loisirs", "Logement"}));
    EXPECT_EQ(colonne(editor->ListCategories, 1), QStringList({"", montant(30), ""}));
    EXPECT_EQ(editor->ListCategories.ListIndex(), -1);
    EXPECT_FALSE(editor->ButBudgetModif()->isEnabled());
}

TEST_F(WBudgetTest, SelectingARowLoadsTheFieldsAndValidatingWritesThemIntoIt)
{
    WBudget* editor = ouvre(fenetre);
    editor->ListCategories.SetListIndex(1);
    EXPECT_EQ(editor->efCategorie()->text(), QStringLiteral("Loisirs"));
    EXPECT_EQ(editor->efMensuel()->text(), montant(30));
    EXPECT_TRUE(editor->ButBudgetModif()->isEnabled());

    // The category field is not written back: the row below still reads Loisirs.
    editor->efCategorie()->setText(QStringLiteral("Renamed"));
    // The French group space and decimal comma read as 1250.5, while the yearly "0" shows as a
    // single space in the row.
    editor->efMensuel()->setText(QStringLiteral("1 250,5"));
    editor->efAnnuel()->setText(QStringLiteral("0"));
    editor->ButBudgetModif()->click();
    EXPECT_EQ(ligne(editor->ListCategories, 1), QStringList({"Loisirs", montant(1250.5), " "}));
    // A validation that is taken clears the selection and the fields and disables the button.
    EXPECT_EQ(editor->ListCategories.ListIndex(), -1);
    EXPECT_EQ(editor->efCategorie()->text(), QString());
    EXPECT_EQ(editor->efMensuel()->text(), QString());
    EXPECT_FALSE(editor->ButBudgetModif()->isEnabled());
    EXPECT_EQ(beeps, 0);

    // An amount refused is not taken: the row keeps its own, and the fields
    // and the row stay to be corrected.
    modifie(editor, 0, QStringLiteral("12-5"), QStringLiteral("abc"));
    EXPECT_EQ(ligne(editor->ListCategories, 0), QStringList({"Alimentation", "", ""}));
    // One beep for each refused field, "12-5" and "abc".
    EXPECT_EQ(beeps, 2);
    // A valid monthly amount with a refused yearly one beeps once, and the row keeps both its old
    // amounts.
    modifie(editor, 1, QStringLiteral("45"), QStringLiteral("1,2,3"));
    EXPECT_EQ(ligne(editor->ListCategories, 1), QStringList({"Loisirs", montant(1250.5), " "}));
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(editor->ListCategories.ListIndex(), 1);
    EXPECT_EQ(editor->efMensuel()->text(), QStringLiteral("45"));
    EXPECT_EQ(editor->efAnnuel()->text(), QStringLiteral("1,2,3"));
    // Correcting only the refused field, then validating, takes both amounts.
    editor->efAnnuel()->setText(QStringLiteral("1 200"));
    editor->ButBudgetModif()->click();
    EXPECT_EQ(ligne(editor->ListCategories, 1), QStringList({"Loisirs", montant(45), montant(1200)}));
    EXPECT_EQ(beeps, 3);
}

TEST_F(WBudgetTest, OkWritesTheBudgetLinesThatTheStatisticsThenRead)
{
    WBudget* editor = ouvre(fenetre);
    modifie(editor, 0, QStringLiteral("12,50"), QString());
    modifie(editor, 2, QString(), QString());
    editor->PushButton1()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(fenetre->account().bmodif);
    EXPECT_EQ(fenetre->account().NbBudget(), 3);
    // Stored with a dot and two decimals; a validated empty amount becomes a space, while Loisirs'
    // never-edited yearly amount stays empty. The count of 3, one line per listed category, no
    // longer includes Supprimée.
    EXPECT_EQ(fenetre->account().ListeBudget().mid(0, 3),
              QStringList({"Alimentation\t12.50\t ", "Loisirs\t30.00\t", "Logement\t \t "}));

    periode("1", "1", "2005", "1", "7", "2005");
    Statistiques::DrawStatistiques(*fenetre);
    WStatResult* statistiques = framework::SharedWindow<WStatResult>::Existing();
    ASSERT_NE(statistiques, nullptr);
    // From 1 January to 1 July, both days included: six whole months and a day of July.
    const double mois = 6 + 1.0 / 31;
    EXPECT_EQ(colonne(statistiques->ListResultat, StatistiquesCategories::ColBudget),
              QStringList({montant(12.5 * mois), montant(30 * mois), "", "", ""}));
}

TEST_F(WBudgetTest, AnnulerLeavesTheAccountAndTheNextOpeningShowsItsLines)
{
    WBudget* editor = ouvre(fenetre);
    modifie(editor, 1, QStringLiteral("99"), QStringLiteral("99"));
    // Annuler: the typed 99 is dropped and the account is not marked modified.
    editor->PushButton2()->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_EQ(fenetre->account().NbBudget(), 2);
    // Reopening reloads from the account, so the row shows 30 again.
    EXPECT_EQ(colonne(ouvre(fenetre)->ListCategories, 1), QStringList({"", montant(30), ""}));

    // Escape does what Annuler does.
    editor = ouvre(fenetre);
    modifie(editor, 1, QStringLiteral("99"), QStringLiteral("99"));
    // Escape is sent to the list view, where the editor has focus.
    QTest::keyClick(editor->ListCategoriesView(), Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(fenetre->account().bmodif);
    EXPECT_EQ(colonne(ouvre(fenetre)->ListCategories, 1), QStringList({"", montant(30), ""}));
}

TEST_F(WBudgetTest, TheEditorFollowsTheRegisterWindowThatOpenedItLast)
{
    WBudget* editor = ouvre(fenetre);
    modifie(editor, 0, QStringLiteral("5"), QString());
    Fenetre1* autre = nouvelle({{"03/01/2005", "Loisirs", 10}});
    // The same editor instance now serves autre and reloads from it, discarding the 5 typed for
    // the first window.
    EXPECT_EQ(ouvre(autre), editor);
    EXPECT_EQ(colonne(editor->ListCategories, 1), QStringList({"", "", ""}));
    editor->PushButton1_Action();
    // OK writes into autre, leaving it marked modified with no budget lines, and leaves the first
    // window's two lines alone.
    EXPECT_TRUE(autre->account().bmodif);
    EXPECT_EQ(autre->account().NbBudget(), 0);
    EXPECT_EQ(fenetre->account().NbBudget(), 2);

    // FileFermer destroys the editor; the lines stay as they were.
    ouvre(fenetre)->HandleMenu(MenuItems::FileFermer);
    EXPECT_EQ(framework::SharedWindow<WBudget>::Existing(), nullptr);
    EXPECT_EQ(fenetre->account().NbBudget(), 2);
}

TEST_F(WBudgetTest, InFrontItEnablesCloseAlone)
{
    // actifs returns which of the listed menu items are enabled while the editor is in front.
    EXPECT_EQ(actifs(ouvre(fenetre),
                     {MenuItems::FileSave, MenuItems::FileFermer, MenuItems::EditCopy, MenuItems::FilePrint}),
              QStringList({MenuItems::FileFermer}));
}

TEST_F(WBudgetTest, SnapshotOfTheEditor)
{
    // Eleven categories, so the snapshot checks that a full list fits without scrolling.
    categories({"Alimentation", "Loisirs", "Logement", "Santé", "Transport", "Impôts", "Assurances", "Vêtements",
                "Cadeaux", "Épargne", "Divers"});
    // Covers an empty monthly amount, one given as a space, and a yearly amount with a decimal
    // comma.
    RegistreDeTest::ListeBudget(
        fenetre->account()) = {QStringLiteral("Alimentation\t450\t"), QStringLiteral("Loisirs\t80\t"),
                               QStringLiteral("Logement\t720\t8640"), QStringLiteral("Impôts\t\t1850,5"),
                               QStringLiteral("Assurances\t \t620")};
    RegistreDeTest::NbBudget(fenetre->account()) = 5;
    WBudget* editor = ouvre(fenetre);
    // Row 3 is Santé; only that row should be drawn on the highlight colour.
    editor->ListCategories.SetListIndex(3);
    const QImage image = enregistreImage(editor, QStringLiteral("statistics_budget_editor.png"));

    // Every category has its row in sight, the selected one on the
    // highlight, and each amount is drawn whole in its cell.
    framework::ListView* liste = editor->ListCategoriesView();
    ASSERT_EQ(editor->ListCategories.ListCount(), 11);
    const QColor surlignage = liste->palette().color(QPalette::Highlight);
    for (int row = 0; row < editor->ListCategories.ListCount(); ++row) {
        SCOPED_TRACE(row);
        // The yearly column is the rightmost, so its cell lying inside the viewport means the
        // whole row is in view.
        ASSERT_TRUE(liste->viewport()->rect().contains(liste->CellRect(row, LignesBudget::ColAnnuel)));
        for (const int column : {LignesBudget::ColCategorie, LignesBudget::ColMensuel, LignesBudget::ColAnnuel}) {
            SCOPED_TRACE(column);
            const QRect cellule = dansFenetre(*editor, *liste->viewport(), liste->CellRect(row, column));
            EXPECT_EQ(couleurDeFond(image, cellule) == surlignage, row == 3);
            // An empty result means the cell's text is drawn whole, unclipped.
            EXPECT_EQ(texteEntier(image, cellule, editor->ListCategories.Cell(row, column), liste->font()), QString());
        }
    }
}

} // namespace
