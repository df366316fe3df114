#include "tests/program/ProgramFixture.h"

#include "tests/support/CutCells.h"
#include "text/MenuItems.h"

#include <QCoreApplication>
#include <QStringList>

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

    ecrit("04", 0, 98765432.1);
    EXPECT_EQ(test_support::cellulesCoupees(view, compte.ListOperation,
                                            {Compte::ColDebit, Compte::ColCredit, Compte::ColSolde}),
              QStringList())
        << "a balance of eight digits";
    EXPECT_GT(view.columnWidth(Compte::ColDescription), 0) << "the description gave up the room";
}

} // namespace
} // namespace program_test
