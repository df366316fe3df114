#include "OpAutosFixture.h"

#include "framework/gui/DraggableListView.h"
#include "tests/support/KeyboardEntry.h"
#include "tests/support/ListColumn.h"
#include "tests/support/Patience.h"
#include "tests/support/RegistreDeTest.h"

using namespace test_support;

namespace opautos_test {
namespace {

// What the monthly and the yearly list share, each case run on both: the
// list, its store in an account, and its opening from a register window.
struct Liste
{
    const char* nom;
    framework::ListBoxModel& (*store)(Compte&);
    ListeOpAutos* (*ouvre)(Registre&);
};

class ListeOpAutosTest : public OpAutosTest, public ::testing::WithParamInterface<Liste>
{
protected:
    // Rows on days 10, 11... of January, so that both lists keep the store's order.
    void remplit(Registre& registre, const QStringList& descriptions)
    {
        int jour = 10;
        for (const QString& description : descriptions)
            ajoute(GetParam().store(registre.account()),
                   {" ", QString::number(jour++), "Virement", description, "Logement", "10,00", "", " ", "01"});
    }

    static ListeOpAutos* ouvre(Registre& registre) { return GetParam().ouvre(registre); }

    // Asks to delete the selected row, does meanwhile what the user could
    // do while the question is up, then answers "Supprimer".
    void supprimePendant(ListeOpAutos& liste, const std::function<void()>& pendant)
    {
        QTimer::singleShot(0, [pendant] {
            pendant();
            Suppression::Shared()->Save()->click();
        });
        liste.SupOperations();
    }
};

TEST_P(ListeOpAutosTest, TheDeleteAnswerActsOnTheAccountItWasAskedAboutAfterARebinding)
{
    remplit(*premier, {"A1", "A2", "A3"});
    remplit(*second, {"B1", "B2", "B3"});
    ListeOpAutos* liste = ouvre(*premier);
    liste->ListOperation.SetListIndex(1);
    supprimePendant(*liste, [&] { ouvre(*second); });

    EXPECT_EQ(colonne(GetParam().store(premier->account()), Compte::ColAutoDescription), QStringList({"A1", "A3"}));
    EXPECT_EQ(colonne(GetParam().store(second->account()), Compte::ColAutoDescription),
              QStringList({"B1", "B2", "B3"}));
    EXPECT_EQ(colonne(liste->ListOperation, Compte::ColAutoDescription), QStringList({"B1", "B2", "B3"}));
}

TEST_P(ListeOpAutosTest, TheDeleteAnswerFollowsItsLineAndDropsOneThatIsGone)
{
    remplit(*premier, {"A1", "A2", "A3"});
    ListeOpAutos* liste = ouvre(*premier);

    // A line added above it meanwhile: the line asked about goes, not its row number.
    liste->ListOperation.SetListIndex(1);
    supprimePendant(*liste, [&] { liste->ListOperation.InsertRow(0, QStringLiteral(" ")); });
    EXPECT_EQ(colonne(liste->ListOperation, Compte::ColAutoDescription), QStringList({"", "A1", "A3"}));

    // The line itself gone meanwhile: nothing else goes.
    liste->ListOperation.SetListIndex(1);
    supprimePendant(*liste, [&] { liste->ListOperation.RemoveRow(1); });
    EXPECT_EQ(colonne(liste->ListOperation, Compte::ColAutoDescription), QStringList({"", "A3"}));

    // The account gone meanwhile: nothing reaches the account the list serves next.
    remplit(*second, {"B1", "B2"});
    liste->ListOperation.SetListIndex(1);
    supprimePendant(*liste, [&] {
        ouvre(*second);
        premier->Close();
    });
    EXPECT_EQ(colonne(GetParam().store(second->account()), Compte::ColAutoDescription), QStringList({"B1", "B2"}));
}

TEST_P(ListeOpAutosTest, ADraggedOrderReachesTheStoreWhenTheListIsRebound)
{
    remplit(*premier, {"A1", "A2", "A3"});
    remplit(*second, {"B1"});
    ListeOpAutos* liste = ouvre(*premier);
    liste->ListOperationView()->MoveRow(0, 2);
    ASSERT_EQ(colonne(liste->ListOperation, Compte::ColAutoDescription), QStringList({"A2", "A3", "A1"}));

    ouvre(*second);
    EXPECT_EQ(colonne(GetParam().store(premier->account()), Compte::ColAutoDescription),
              QStringList({"A2", "A3", "A1"}));
    EXPECT_EQ(colonne(liste->ListOperation, Compte::ColAutoDescription), QStringList{"B1"});
}

TEST_P(ListeOpAutosTest, ADraggedOrderIsKeptWhenTheRegisterWindowClosesFirst)
{
    remplit(*premier, {"A1", "A2", "A3"});
    ListeOpAutos* liste = ouvre(*premier);
    premier->account().OublieModifications();
    liste->ListOperationView()->MoveRow(0, 2);

    // The close question must see the change, and the store that a save writes must hold it.
    EXPECT_TRUE(premier->account().bmodif);
    EXPECT_EQ(colonne(GetParam().store(premier->account()), Compte::ColAutoDescription),
              QStringList({"A2", "A3", "A1"}));
}

// The operations are worked in the list, as in the register: every
// showing opens on it, so that Down Down then Modif. by its letter opens the
// second row, and the arrows move in the list at every later showing.
TEST_P(ListeOpAutosTest, EveryShowingOpensOnTheListWhereDownChoosesTheRowModifOpens)
{
    remplit(*premier, {"Loyer Rue des Tanneurs", "Assurance habitation", "Abonnement piscine"});
    for (int showing = 1; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        ListeOpAutos* liste = ouvre(*premier);
        active(liste);
        EXPECT_EQ(liste->focusWidget(), liste->ListOperationView());
        // The list keeps its row from one showing to the next: Home first then.
        touche(liste, showing == 1 ? Qt::Key_Down : Qt::Key_Home);
        touche(liste, Qt::Key_Down);
        touche(liste, Qt::Key_M, Qt::AltModifier);
        // A button pressed by its letter shows itself pressed a moment first.
        SaisieOpAuto* saisie = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&saisie] {
                for (framework::Window* window : framework::Window::Stack()) {
                    saisie = qobject_cast<SaisieOpAuto*>(window);
                    if (saisie && saisie->isVisible())
                        return true;
                }
                return false;
            },
            test_support::Patience));
        ASSERT_TRUE(saisie);
        EXPECT_EQ(saisie->FieldLibelle()->text(), "Assurance habitation");
        saisie->Hide();
        // Left on another control, which the next showing must not start from.
        active(liste);
        touche(liste, Qt::Key_Tab);
        liste->Hide();
    }
}

INSTANTIATE_TEST_SUITE_P(LesDeuxListes, ListeOpAutosTest,
                         ::testing::Values(Liste{"Mois",
                                                 [](Compte& compte) -> framework::ListBoxModel& {
                                                     return RegistreDeTest::FieldOpAutoMois(compte);
                                                 },
                                                 [](Registre& registre) -> ListeOpAutos* {
                                                     WAutoMois* liste = WAutoMois::Shared();
                                                     liste->Show();
                                                     liste->Get(registre);
                                                     return liste;
                                                 }},
                                           Liste{"Annee",
                                                 [](Compte& compte) -> framework::ListBoxModel& {
                                                     return RegistreDeTest::FieldOpAutoAnnee(compte);
                                                 },
                                                 [](Registre& registre) -> ListeOpAutos* {
                                                     WAutoAnnee* liste = WAutoAnnee::Shared();
                                                     liste->Show();
                                                     liste->get(registre);
                                                     return liste;
                                                 }}),
                         [](const ::testing::TestParamInfo<Liste>& test) { return std::string(test.param.nom); });

} // namespace
} // namespace opautos_test
