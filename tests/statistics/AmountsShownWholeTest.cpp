#include "FenetresFixture.h"

#include "framework/core/ListBoxModel.h"
#include "framework/gui/ListView.h"
#include "framework/gui/ListViewDelegate.h"
#include "statistics/LignesBudget.h"
#include "statistics/LignesDetail.h"
#include "statistics/StatistiquesCategories.h"
#include "tests/support/RegistreDeTest.h"

#include <QApplication>
#include <QFontMetrics>
#include <functional>

using namespace test_support;

namespace {

using namespace statistiques_test;

// "row, column: shown" for every cell of columns the list shows shortened.
QStringList cellulesCoupees(framework::ListView& view, const framework::ListBoxModel& model,
                            std::initializer_list<int> columns)
{
    QApplication::processEvents();
    QStringList cut;
    auto* delegate = qobject_cast<framework::ListViewDelegate*>(view.itemDelegate());
    const QFontMetrics metrics(view.font());
    for (int row = 0; row < model.ListCount(); ++row) {
        for (const int column : columns) {
            const QString text = model.Cell(row, column);
            const QRect cell = view.CellRect(row, column);
            if (text.isEmpty() || cell.isEmpty())
                continue;
            const QString shown = framework::ListViewDelegate::ShownText(
                cell, delegate->TextOrigin(cell, column, text, metrics), text, metrics);
            if (shown != text)
                cut << QStringLiteral("%1, %2: %3").arg(row).arg(column).arg(shown);
        }
    }
    return cut;
}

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
    EXPECT_EQ(cellulesCoupees(*resultats->ListResultatView(), resultats->ListResultat,
                              {StatistiquesCategories::ColDebit, StatistiquesCategories::ColCredit,
                               StatistiquesCategories::ColBudget}),
              QStringList())
        << "statistics";

    DetailStat* detail = DetailStat::Shared();
    detail->Get(fenetre, 1, fenetre->account().ListOperation.ListCount(), QStringLiteral("Logement"));
    detail->Show();
    ASSERT_GE(detail->ListOpSel.ListCount(), 2);
    EXPECT_EQ(cellulesCoupees(*detail->findChild<framework::ListView*>(), detail->ListOpSel,
                              {LignesDetail::ColDebit, LignesDetail::ColCredit, LignesDetail::ColCumul}),
              QStringList())
        << "detail";

    fenetre->_CalculBudget_Action();
    WBudget* budget = framework::SharedWindow<WBudget>::Existing();
    ASSERT_NE(budget, nullptr);
    EXPECT_EQ(cellulesCoupees(*budget->ListCategoriesView(), budget->ListCategories,
                              {LignesBudget::ColMensuel, LignesBudget::ColAnnuel}),
              QStringList())
        << "budget";
}

} // namespace
