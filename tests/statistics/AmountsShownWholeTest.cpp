#include "FenetresFixture.h"

#include "framework/gui/PushButton.h"
#include "framework/gui/TextField.h"
#include "statistics/LignesBudget.h"
#include "statistics/LignesDetail.h"
#include "statistics/StatistiquesCategories.h"
#include "tests/support/CutCells.h"
#include "tests/support/ListColumn.h"
#include "tests/support/RegistreDeTest.h"

#include <QApplication>

using namespace test_support;

namespace {

using namespace statistiques_test;

using AmountsShownWhole = FenetresTest;

// Totals, operations, balances and budgets of seven and eight digits show
// with their cents in the statistics, detail and budget lists at their
// first size: the name and description columns give up the room.
TEST_F(AmountsShownWhole, InEveryListOfTheStatistics)
{
    categories({"Logement", "Loisirs"});
    Fenetre1* fenetre = nouvelle({
        {"02/01/2024", "Logement", 1234567.89, 0, "Achat de la maison"},
        {"05/01/2024", "Logement", 0, 98765432.10, "Vente de l'immeuble"},
        {"08/01/2024", "Loisirs", 12.5, 0, "Cinéma"},
    });
    RegistreDeTest::ListeBudget(fenetre->account()) = {QStringLiteral("Logement\t1234567.89\t14814814.68"),
                                                       QStringLiteral("Loisirs\t30\t360")};
    RegistreDeTest::NbBudget(fenetre->account()) = 2;
    periode("1", "1", "2024", "31", "12", "2024");

    Statistiques::DrawStatistiques(*fenetre);
    WStatResult* resultats = framework::SharedWindow<WStatResult>::Existing();
    ASSERT_NE(resultats, nullptr);
    // The lists lay their columns out once the events of the rows written
    // are handled.
    QApplication::processEvents();
    EXPECT_EQ(cellulesCoupees(*resultats->ListResultatView(), resultats->ListResultat,
                              {StatistiquesCategories::ColDebit, StatistiquesCategories::ColCredit,
                               StatistiquesCategories::ColBudget}),
              QStringList())
        << "statistics";

    DetailStat* detail = DetailStat::Shared();
    detail->Get(fenetre, 1, fenetre->account().ListOperation.ListCount(), QStringLiteral("Logement"));
    detail->Show();
    ASSERT_GE(detail->ListOpSel.ListCount(), 2);
    QApplication::processEvents();
    EXPECT_EQ(cellulesCoupees(*detail->findChild<framework::ListView*>(), detail->ListOpSel,
                              {LignesDetail::ColDebit, LignesDetail::ColCredit, LignesDetail::ColCumul}),
              QStringList())
        << "detail";

    fenetre->_CalculBudget_Action();
    WBudget* budget = framework::SharedWindow<WBudget>::Existing();
    ASSERT_NE(budget, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(cellulesCoupees(*budget->ListCategoriesView(), budget->ListCategories,
                              {LignesBudget::ColMensuel, LignesBudget::ColAnnuel}),
              QStringList())
        << "budget";
}

// A budget of thirteen digits, the most an amount field takes, shows whole
// once typed: the categories' names give up the room.
TEST_F(AmountsShownWhole, InTheBudgetAtThirteenDigits)
{
    categories({"Logement", "Loisirs"});
    Fenetre1* fenetre = nouvelle({{"02/01/2024", "Logement", 850, 0, "Loyer de janvier"}});
    fenetre->_CalculBudget_Action();
    WBudget* budget = framework::SharedWindow<WBudget>::Existing();
    ASSERT_NE(budget, nullptr);
    const struct
    {
        const char* categorie;
        const char* mensuel;
        const char* annuel;
    } saisies[] = {
        {"Logement", "833 333 333 333,33", "9 999 999 999 999,96"},
        {"Loisirs", "-9999999999999,99", "-1 234 567 890 123"},
    };
    for (const auto& saisie : saisies) {
        budget->ListCategories.SetListIndex(int(
            colonne(budget->ListCategories, LignesBudget::ColCategorie).indexOf(QString::fromUtf8(saisie.categorie))));
        budget->efMensuel()->setText(QString::fromUtf8(saisie.mensuel));
        budget->efAnnuel()->setText(QString::fromUtf8(saisie.annuel));
        budget->ButBudgetModif()->click();
    }
    QApplication::processEvents();
    EXPECT_EQ(cellulesCoupees(*budget->ListCategoriesView(), budget->ListCategories,
                              {LignesBudget::ColMensuel, LignesBudget::ColAnnuel}),
              QStringList());
    EXPECT_EQ(colonne(budget->ListCategories, LignesBudget::ColMensuel).filter(QStringLiteral("999,99")).size(), 1)
        << "the typed amounts were taken";
    EXPECT_EQ(colonne(budget->ListCategories, LignesBudget::ColAnnuel).filter(QStringLiteral("999,96")).size(), 1);
}

// At the statistics window's smallest width a category total or a budget
// of ten digits shows whole: the categories' names give up the room.
TEST_F(AmountsShownWhole, InTheStatisticsAtTheirSmallestWidth)
{
    categories({"Logement", "Loisirs"});
    Fenetre1* fenetre = nouvelle({
        {"02/01/2024", "Logement", 1234567890.12, 0, "Achat de l'immeuble"},
        {"05/01/2024", "Loisirs", 0, 9876543210.98, "Vente du château"},
    });
    RegistreDeTest::ListeBudget(fenetre->account()) = {QStringLiteral("Logement\t\t2345678901.23")};
    RegistreDeTest::NbBudget(fenetre->account()) = 1;
    periode("1", "1", "2024", "31", "12", "2024");
    Statistiques::DrawStatistiques(*fenetre);
    WStatResult* resultats = framework::SharedWindow<WStatResult>::Existing();
    ASSERT_NE(resultats, nullptr);
    resultats->SetWidth(400);
    QApplication::processEvents();
    ASSERT_EQ(resultats->Width(), 400);
    EXPECT_EQ(cellulesCoupees(*resultats->ListResultatView(), resultats->ListResultat,
                              {StatistiquesCategories::ColDebit, StatistiquesCategories::ColCredit,
                               StatistiquesCategories::ColBudget}),
              QStringList());
}

// A category's totals in the detail can have a digit and a separator more
// than any of its operations, and its running balance can fall further
// below zero than it ever rises: the amount columns show them whole too.
TEST_F(AmountsShownWhole, InTheDetailWithTotalsLongerThanEveryOperation)
{
    categories({"Logement"});
    Fenetre1* fenetre = nouvelle({
        {"02/01/2024", "Logement", 612345678.90, 0, "Achat de l'immeuble"},
        {"03/01/2024", "Logement", 498765432.10, 0, "Travaux de l'immeuble"},
        {"05/01/2024", "Logement", 0, 765432109.87, "Vente de l'immeuble"},
        {"06/01/2024", "Logement", 0, 523456789.01, "Indemnité de l'assurance"},
    });
    DetailStat* detail = DetailStat::Shared();
    detail->Get(fenetre, 1, fenetre->account().ListOperation.ListCount(), QStringLiteral("Logement"));
    detail->Show();
    QApplication::processEvents();
    EXPECT_EQ(cellulesCoupees(*detail->findChild<framework::ListView*>(), detail->ListOpSel,
                              {LignesDetail::ColDebit, LignesDetail::ColCredit, LignesDetail::ColCumul}),
              QStringList());
}

// The detail sizes its amount columns in pixels, not in characters: in a
// proportional font « -1 000 000 000,00 » has as many characters as
// « 10 000 000 000,00 » but a narrower minus sign where the other has a
// digit, and the balance column shows the wider one whole, whichever of the
// two comes first.
TEST_F(AmountsShownWhole, InTheDetailInAProportionalFont)
{
    categories({"Logement"});
    // The first operation's debit and credit, then the second's.
    const double ordres[][4] = {{1e9, 0, 0, 11e9}, {0, 10e9, 11e9, 0}};
    for (const auto& ordre : ordres) {
        Fenetre1* fenetre = nouvelle({
            {"02/01/2024", "Logement", ordre[0], ordre[1], "Achat de la maison"},
            {"05/01/2024", "Logement", ordre[2], ordre[3], "Vente de l'immeuble"},
        });
        DetailStat* detail = DetailStat::Shared();
        auto* view = detail->findChild<framework::ListView*>();
        ASSERT_NE(view, nullptr);
        QFont proportionnelle(QStringLiteral("DejaVu Sans"));
        proportionnelle.setPixelSize(12);
        view->setFont(proportionnelle);
        detail->Get(fenetre, 1, fenetre->account().ListOperation.ListCount(), QStringLiteral("Logement"));
        detail->Show();
        QApplication::processEvents();
        EXPECT_EQ(cellulesCoupees(*view, detail->ListOpSel,
                                  {LignesDetail::ColDebit, LignesDetail::ColCredit, LignesDetail::ColCumul}),
                  QStringList())
            << "a first debit of " << ordre[0];
        detail->Close();
    }
}

} // namespace
