/*
 * Two tests write operations straight into a new account's register, bypassing the entry window,
 * then ask test_support::cellulesCoupees which amount, balance or date cells the list view cuts,
 * expecting none. The first test keeps the window at its first size and checks that the columns
 * widen again after a larger amount arrives. The second shrinks the window before measuring, so
 * the room for those columns must come from the description column. In both, balances must be
 * recomputed and events processed before the view is measured, or the check would see stale
 * widths.
 */
#include "tests/program/ProgramFixture.h"

#include "tests/support/CutCells.h"
#include "text/MenuItems.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace program_test {
namespace {

using RegisterAmounts = ProgramTest;

// A new account's window at its first size shows a balance of seven digits
// and amounts of six with their cents, whichever way the amounts came, and
// a larger one written later widens the columns again.
TEST_F(RegisterAmounts, AreShownWholeInANewWindow)
{
    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::FileNew));
    Fenetre1* fenetre = registre();
    ASSERT_TRUE(fenetre);
    Compte& compte = fenetre->account();
    // Each call writes one operation, recomputes the balances and lets events run, so the view can
    // refit its columns before the next write; an amount of zero leaves its cell empty.
    const auto ecrit = [&compte](const char* jour, double debit, double credit) {
        oLigne ligne;
        ligne.jour = QString::fromLatin1(jour);
        ligne.mois = QStringLiteral("03");
        ligne.annee = QStringLiteral("2024");
        ligne.pointage = QStringLiteral(" ");
        ligne.nature = QStringLiteral("Virement");
        ligne.description = QStringLiteral("Vente de la maison");
        ligne.code = QStringLiteral("Divers");
        ligne.debit = debit > 0 ? montant(debit) : QString();
        ligne.credit = credit > 0 ? montant(credit) : QString();
        compte.EcritOperation(ligne);
        compte.CalcSolde();
        QCoreApplication::processEvents();
    };
    // The second balance is the first less 987654.32, and the third adds back 456789.01, so every
    // balance keeps seven digits before its cents, as the check below demands.
    ecrit("01", 0, 6823585);
    ecrit("02", 987654.32, 0);
    ecrit("03", 0, 456789.01);
    framework::ListView& view = *fenetre->ListOperationView();
    QStringList soldes;
    for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
        soldes << compte.ListOperation.Cell(row, Compte::ColSolde);
    for (const QString& solde : std::as_const(soldes))
        EXPECT_EQ(solde.size(), montant(6823585).size()) << "a balance of seven digits: " << solde.toStdString();
    EXPECT_EQ(test_support::cellulesCoupees(view, compte.ListOperation,
                                            {Compte::ColDebit, Compte::ColCredit, Compte::ColSolde}),
              QStringList());

    // This credit pushes the balance to eight digits after the columns were already fitted to
    // seven.
    ecrit("04", 0, 98765432.1);
    EXPECT_EQ(test_support::cellulesCoupees(view, compte.ListOperation,
                                            {Compte::ColDebit, Compte::ColCredit, Compte::ColSolde}),
              QStringList())
        << "a balance of eight digits";
    // A width of zero would mean the description column was hidden entirely to make room.
    EXPECT_GT(view.columnWidth(Compte::ColDescription), 0) << "the description gave up the room";
}

// At the register's smallest size, balances of ten digits and their sign
// and every date show whole: the description gives up the room. The
// balances never rise above a few euros: only their lowest is as wide.
TEST_F(RegisterAmounts, AndDatesAreShownWholeAtTheSmallestSize)
{
    capp->ChooseMenuItem(Menu::Shared()->Item(MenuItems::FileNew));
    Fenetre1* fenetre = registre();
    ASSERT_TRUE(fenetre);
    Compte& compte = fenetre->account();
    // The debit of the second row is twice the credit of the third, so the balance falls by about
    // 2.47 billion and climbs back only half of that. Its lowest value, after the second row, is a
    // negative ten-digit figure.
    const std::pair<double, double> montants[] = {{0, 98.76}, {2469135780.24, 0}, {0, 1234567890.12}};
    for (const auto& [debit, credit] : montants) {
        oLigne ligne;
        ligne.jour = QStringLiteral("15");
        ligne.mois = QStringLiteral("12");
        ligne.annee = QStringLiteral("2024");
        ligne.pointage = QStringLiteral(" ");
        ligne.nature = QStringLiteral("Virement");
        ligne.description = QStringLiteral("Vente de la maison");
        ligne.code = QStringLiteral("Divers");
        ligne.debit = debit > 0 ? montant(debit) : QString();
        ligne.credit = credit > 0 ? montant(credit) : QString();
        compte.EcritOperation(ligne);
    }
    compte.CalcSolde();
    fenetre->SetWidth(625);
    fenetre->SetHeight(300);
    QCoreApplication::processEvents();
    qsizetype soldeLePlusLong = 0;
    for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
        soldeLePlusLong = std::max(soldeLePlusLong, compte.ListOperation.Cell(row, Compte::ColSolde).size());
    // The check compares lengths, so the widest formatted balance must be at least as long as a
    // negative ten-digit amount.
    ASSERT_GE(soldeLePlusLong, montant(-1234567890.12).size()) << "a negative balance of ten digits";
    framework::ListView& view = *fenetre->ListOperationView();
    EXPECT_EQ(test_support::cellulesCoupees(view, compte.ListOperation,
                                            {Compte::ColDate, Compte::ColDebit, Compte::ColCredit, Compte::ColSolde}),
              QStringList());
    // A row-0 balance cell whose right edge passes the viewport means the column was pushed out of
    // the list, even when its text is not reported cut.
    const QRect soldes = view.CellRect(0, Compte::ColSolde);
    EXPECT_LE(soldes.right(), view.viewport()->width()) << "the balances lie within the list";
}

} // namespace
} // namespace program_test
