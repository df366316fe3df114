/*
 * Checks that the longest amount text the register keeps for each of the debit, credit and balance
 * columns is at least as long as every cell the list shows in that column. Each case drives a
 * fresh FixtureCompte through one sequence of entries, reads and balance passes. A single loop
 * then compares MontantLePlusLong with the longest cell found by scanning the column. The cases
 * differ only in how the long value got there: a falling balance, a document read, a pass from the
 * middle, a bank pass counted first, a kept lowest, or a register of 20000 rows.
 */
#include "register/Compte.h"
#include "tests/register/CompteRows.h"
#include "tests/register/DocumentFixtures.h"
#include "tests/support/RegistreDeTest.h"

#include <gtest/gtest.h>

#include <functional>

using namespace test_support;

using namespace compte_rows;
using namespace document_fixtures;

namespace {

// Writes one operation through EcritOperation with the given date, debit and credit; the balances
// wait for the caller's CalcSolde.
void inscrit(Compte& compte, const QString& date, double debit, double credit)
{
    oLigne ligne = operation(date, QStringLiteral("Opération"), debit, credit);
    compte.EcritOperation(ligne);
}

// The longest cell of a column among every row, as the list shows it.
QString plusLongueCellule(const Compte& compte, int column)
{
    // Starts empty, so a column without rows gives an empty text, which any bound covers.
    QString longest;
    for (const QString& cell : colonne(compte.ListOperation, column)) {
        // The strict comparison keeps the first of several cells of equal length; only the length
        // matters to the check.
        if (cell.size() > longest.size())
            longest = cell;
    }
    return longest;
}

// The register sizes its amount columns from MontantLePlusLong without
// reading the rows: whatever road brought the amounts and balances there,
// no cell of those columns is longer. The register's font has letters of
// one width, so the length in characters is the width.
TEST(LongestAmount, BoundsEveryCellOfItsColumnWhateverRoadBroughtIt)
{
    struct Case
    {
        const char* road;
        std::function<void(FixtureCompte&)> gestes;
    };
    const Case cases[] = {
        {"a balance falling to a long negative",
         [](FixtureCompte& compte) {
             inscrit(compte, "01/03/2024", 0, 10);
             // After the credit of 10, this debit brings the balance to 10 - 12345688.9 =
             // -12345678.9, which is longer than either amount once signed.
             inscrit(compte, "02/03/2024", 12345688.9, 0);
             compte.CalcSolde();
         }},
        {"the largest debit of a document just read",
         [](FixtureCompte& compte) {
             Document document;
             document.operations = {
                 Fields{" ", "01/03/2024", "Carte", "Pain", "", "1.20", "", "0", "1"},
                 Fields{" ", "02/03/2024", "Virement", "Maison", "", "98765432.10", "", "0", "1"},
                 Fields{" ", "03/03/2024", "Virement", "Vente", "", "", "98765430.00", "0", "1"},
             };
             compte.read(bytes(document));
             compte.CalcSolde();
         }},
        {"a new lowest written by a pass from the middle",
         [](FixtureCompte& compte) {
             for (int day = 1; day <= 9; ++day)
                 inscrit(compte, QStringLiteral("0%1/03/2024").arg(day), 1, 0);
             compte.CalcSolde();
             // The credit dated the 5th lands among the nine rows, so the next pass has rows to
             // recount from the middle of the register.
             inscrit(compte, "05/03/2024", 0, 12);
             compte.CalcSolde();
             inscrit(compte, "07/03/2024", 23456789.01, 0);
             compte.CalcSolde();
         }},
        {"a new lowest after the bank balance was counted first",
         [](FixtureCompte& compte) {
             for (int day = 1; day <= 9; ++day)
                 inscrit(compte, QStringLiteral("0%1/03/2024").arg(day), 1, 0);
             compte.CalcSolde();
             compte.CalcSoldeBanque();
             // The large debit arrives after the bank balance was counted, and the bank pass runs
             // again before the running balances.
             inscrit(compte, "06/03/2024", 34567890.12, 0);
             compte.CalcSoldeBanque();
             compte.CalcSolde();
         }},
        {"an old lowest kept by a pass from the last row",
         [](FixtureCompte& compte) {
             inscrit(compte, "01/03/2024", 45678901.23, 0);
             // The credit exceeds the debit by 10, so the lowest balance stays the one after the
             // first row; the small debit dated last changes only the final row.
             inscrit(compte, "02/03/2024", 0, 45678911.23);
             compte.CalcSolde();
             inscrit(compte, "03/03/2024", 1, 0);
             compte.CalcSolde();
         }},
        {"a new highest in a register long enough to be summed on two threads",
         [](FixtureCompte& compte) {
             // The list is filled directly, without EcritOperation: 10000 rows dated the 1st, then
             // 10000 dated the 3rd, each a debit of 1.
             auto& liste = RegistreDeTest::Liste(compte);
             for (const char* date : {"01/03/2024", "03/03/2024"}) {
                 for (int row = 0; row < 10000; ++row)
                     liste.AddRowCells({" ", date, "", "Pain", "", routines::Dble2Util(1), "", "", "1"});
             }
             compte.CalcSolde();
             // Dated the 2nd, the credit falls between the two blocks of 10000 rows and raises
             // every balance after it.
             inscrit(compte, "02/03/2024", 0, 56789012.34);
             compte.CalcSolde();
         }},
    };
    for (const Case& c : cases) {
        FixtureCompte compte;
        c.gestes(compte);
        for (const int column : {Compte::ColDebit, Compte::ColCredit, Compte::ColSolde}) {
            const QString longest = plusLongueCellule(compte, column);
            EXPECT_GE(compte.MontantLePlusLong(column).size(), longest.size())
                << c.road << ", column " << column << ": « " << compte.MontantLePlusLong(column).toStdString()
                << " » against « " << longest.toStdString() << " »";
        }
    }
}

} // namespace
