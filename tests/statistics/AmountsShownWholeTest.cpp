#include "FenetresFixture.h"

#include "statistics/LignesBudget.h"
#include "statistics/LignesDetail.h"
#include "statistics/StatistiquesCategories.h"
#include "tests/support/CutCells.h"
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

} // namespace
