/*
 * Checks how an account computes its running balances and its bank balance. Rows are written
 * through EcritOperation by a small helper, CalcSolde fills the balance column in the order the
 * rows are shown, and CalcSoldeBanque fills the bank balance from the initial balance plus the
 * rows marked x or X. RegistreDeTest sets the initial balance directly, and colonne reads a whole
 * column back for comparison. A balance of exactly zero shows as empty text, and one subclass
 * counts how often the account tells its host that its balance fields changed.
 */
#include "register/Compte.h"
#include "tests/register/CompteRows.h"
#include "tests/support/RegistreDeTest.h"

#include <gtest/gtest.h>

using namespace test_support;

using namespace compte_rows;
using routines::Dble2Util;

namespace {

// Being its own host, it counts each balanceFieldsChanged call; the host is set in the
// constructor, before any row is written.
class BalanceWatcher : public Compte, private CompteHost
{
public:
    BalanceWatcher() { SetHost(this); }

    int notifications = 0;

private:
    void balanceFieldsChanged() override { ++notifications; }
};

// Builds the row through operation() with no description and the given mark, then writes it as any
// operation is written.
void ajoute(Compte& compte, const QString& date, const QString& mark, double debit, double credit)
{
    oLigne ligne = operation(date, QString(), debit, credit, mark);
    compte.EcritOperation(ligne);
}

} // namespace

TEST(Compte, OnlyRowsMarkedXCountTowardsTheBankBalance)
{
    struct Case
    {
        QString mark;
        bool pointed;
    };
    // From an initial 100, the debit of 30 gives 70 and the credit of 5.25 gives 75.25. The bank
    // balance takes both rows only under the marks x and X, and otherwise stays at 100.
    for (const Case& c :
         {Case{" ", false}, Case{"", false}, Case{"x", true}, Case{"X", true}, Case{"xx", false}, Case{"o", false}}) {
        Compte compte;
        RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(100);
        ajoute(compte, "01/01/2024", c.mark, 30, 0);
        ajoute(compte, "02/01/2024", c.mark, 0, 5.25);
        compte.CalcSolde();
        compte.CalcSoldeBanque();
        EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde), QStringList({Dble2Util(70), Dble2Util(75.25)}))
            << c.mark.toStdString();
        EXPECT_EQ(compte.FieldSoldeBanque(), Dble2Util(c.pointed ? 75.25 : 100)) << c.mark.toStdString();
    }
}

TEST(Compte, BalancesMixMarksAndCarryFullPrecision)
{
    BalanceWatcher compte;
    RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(-0.5);
    // Trace: 0.004 reads back as 0, so -0.5; the debit of 10 gives -10.5; 20 less 0.003 gives 9.5;
    // the credit of 0.5 gives 10; 2 less 1.5 gives 10.5. The bank balance keeps the X, x and X
    // rows: -0.5 + 0 + 20 - 1.5 + 2.
    ajoute(compte, "01/01/2024", "X", 0.004, 0);
    ajoute(compte, "02/01/2024", " ", 10, 0);
    ajoute(compte, "03/01/2024", "x", 0.003, 20);
    ajoute(compte, "04/01/2024", "", 0, 0.5);
    ajoute(compte, "05/01/2024", "X", 1.5, 2);
    compte.CalcSolde();
    compte.CalcSoldeBanque();
    // Debits and credits are read back from their display form (two decimals).
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde),
              QStringList({Dble2Util(-0.5), Dble2Util(-10.5), Dble2Util(9.5), Dble2Util(10), Dble2Util(10.5)}));
    EXPECT_EQ(compte.FieldSoldeBanque(), Dble2Util(-0.5 + 20 - 1.5 + 2));
    // The five writes and both computations together raise the host notification once.
    EXPECT_EQ(compte.notifications, 1);
}

TEST(Compte, ABalanceOfExactlyZeroIsEmpty)
{
    Compte compte;
    RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(12.5);
    ajoute(compte, "01/01/2024", "x", 12.5, 0);
    ajoute(compte, "02/01/2024", " ", 0, 1);
    compte.CalcSolde();
    compte.CalcSoldeBanque();
    // 12.5 less 12.5 is exactly zero and shows empty; the credit after it gives 1. The bank
    // balance counts only the x row, is zero, and is empty too.
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde), QStringList({"", Dble2Util(1)}));
    EXPECT_EQ(compte.FieldSoldeBanque(), "");
}

TEST(Compte, AnEmptyRegisterShowsTheInitialBalanceAsBankBalance)
{
    Compte compte;
    RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(1234.5);
    compte.CalcSolde();
    compte.CalcSoldeBanque();
    EXPECT_EQ(compte.FieldSoldeBanque(), Dble2Util(1234.5));
    // An initial balance of zero makes the bank balance empty as well.
    RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(0);
    compte.CalcSoldeBanque();
    EXPECT_EQ(compte.FieldSoldeBanque(), "");
}

TEST(Compte, RunningBalancesFollowTheShownOrderWhileTheBankBalanceSortsByDate)
{
    Compte compte;
    RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(0);
    ajoute(compte, "01/01/2024", " ", 0, 100);
    ajoute(compte, "02/01/2024", " ", 30, 0);
    compte.TrieRegistre(Compte::ColDate, framework::ListBoxModel::SortDescending);
    ASSERT_EQ(compte.TriListOperation(), 0);

    // CalcSolde keeps the descending order: the 02/01 debit of 30 comes first and gives -30, then
    // the credit of 100 gives 70.
    compte.CalcSolde();
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDate), QStringList({"02/01/2024", "01/01/2024"}));
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde), QStringList({Dble2Util(-30), Dble2Util(70)}));

    // CalcSoldeBanque re-sorts by ascending date, which TriListOperation reports as 1, and the
    // running balances then read 100 and 70 in that order.
    compte.CalcSoldeBanque();
    EXPECT_EQ(compte.TriListOperation(), 1);
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDate), QStringList({"01/01/2024", "02/01/2024"}));
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde), QStringList({Dble2Util(100), Dble2Util(70)}));
}

TEST(Compte, SoldeBlancEmptiesEveryRunningBalance)
{
    Compte compte;
    RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(5);
    ajoute(compte, "01/01/2024", " ", 1, 0);
    ajoute(compte, "02/01/2024", " ", 1, 0);
    compte.CalcSolde();
    // SoldeBlanc clears, in every row, the balances CalcSolde has just written.
    compte.SoldeBlanc();
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde), QStringList({"", ""}));
}
