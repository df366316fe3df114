#include "register/Compte.h"
#include "register/DocumentWriter.h"
#include "register/RunningBalances.h"
#include "tests/register/CompteRows.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/ScopedDefaultLocale.h"

#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>
#include <random>

using namespace test_support;

using namespace compte_rows;

namespace {

// Every running balance and the bank balance computed over the whole
// register from its texts, the way a single pass does it.
struct Balances
{
    QStringList rows;
    QString bank;
};

Balances fullPass(const Compte& compte)
{
    const auto& list = compte.ListOperation;
    Balances expected;
    double solde = routines::Util2Dble(compte.FieldSoldeInit());
    double bank = solde;
    for (int row = 0; row < list.ListCount(); ++row) {
        const double debit = routines::Util2Dble(list.CellRef(row, Compte::ColDebit));
        const double credit = routines::Util2Dble(list.CellRef(row, Compte::ColCredit));
        solde = (solde - debit) + credit;
        expected.rows << routines::Dble2Util(solde);
        const QString& mark = list.CellRef(row, Compte::ColPointage);
        if (mark == QLatin1String("X") || mark == QLatin1String("x"))
            bank = (bank - debit) + credit;
    }
    expected.bank = routines::Dble2Util(bank);
    return expected;
}

QString amount(std::mt19937& random)
{
    // Cents, sometimes large, sometimes none: sums that round differently
    // depending on the order they are added in.
    const int kind = int(random() % 4);
    if (kind == 0)
        return QString();
    const double cents = double(random() % (kind == 3 ? 100000000u : 100000u));
    return routines::Dble2Util(cents / 100 + (kind == 2 ? 0.001 : 0));
}

QString date(std::mt19937& random)
{
    return QStringLiteral("%1/%2/20%3")
        .arg(1 + random() % 28, 2, 10, QLatin1Char('0'))
        .arg(1 + random() % 12, 2, 10, QLatin1Char('0'))
        .arg(10 + random() % 5);
}

} // namespace

// The balances kept between passes never differ from a pass over the whole
// register, whatever changed in between: rows inserted, removed, amounts
// and balance cells written, the order, the initial balance, the separators,
// balance texts already shown or not yet made. A document saved holds the
// same balances whether their texts were made before or not.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): every pass against every state, in one walk
TEST(RunningBalances, EveryPassEqualsAPassOverTheWholeRegister)
{
    ScopedDefaultLocale french{QLocale(QLocale::French, QLocale::France)};
    std::mt19937 random(20241212);
    Compte compte;
    RegistreDeTest::FieldSoldeInit(compte) = QStringLiteral("1000,00");
    // More rows than the balances are written by at a time.
    for (int row = 0; row < 2500; ++row) {
        oLigne ligne = operation(date(random), QStringLiteral("op %1").arg(random() % 7), 0, 0,
                                 random() % 3 ? " " : "X");
        ligne.debit = amount(random);
        ligne.credit = amount(random);
        compte.EcritOperation(ligne);
    }
    auto& list = RegistreDeTest::Liste(compte);
    std::unique_ptr<ScopedDefaultLocale> american;
    for (int step = 0; step < 400; ++step) {
        const int count = list.ListCount();
        const int row = count > 0 ? int(random() % unsigned(count)) : 0;
        switch (random() % 11) {
        case 0: {
            oLigne ligne = operation(date(random), QStringLiteral("new"), 0, 0, random() % 2 ? " " : "x");
            ligne.debit = amount(random);
            compte.EcritOperation(ligne);
            break;
        }
        case 1:
            list.RemoveRow(row);
            break;
        case 2:
            list.SetCell(row, Compte::ColDebit, amount(random));
            break;
        case 3:
            list.SetCell(row, Compte::ColCredit, amount(random));
            break;
        case 4:
            list.SetCell(row, Compte::ColSolde, random() % 2 ? QString() : QStringLiteral("faux"));
            break;
        case 5:
            RegistreDeTest::FieldSoldeInit(compte) = amount(random);
            break;
        case 6:
            list.SetCell(row, Compte::ColPointage, random() % 2 ? "X" : " ");
            break;
        case 7:
            compte.TriParDateUp();
            break;
        case 8:
            // Another decimal separator reads the same texts as other numbers.
            if (american)
                american.reset();
            else
                american = std::make_unique<ScopedDefaultLocale>(QLocale(QLocale::English, QLocale::UnitedStates));
            break;
        case 9:
            // A screen of rows painted: their balance texts are made and kept.
            for (int shown = row; shown < std::min(row + 40, count); ++shown)
                list.CellRef(shown, Compte::ColSolde);
            break;
        case 10: {
            // Sorted by another column, with balances in that order before
            // the bank balance puts the rows back in date order.
            const int columns[] = {Compte::ColDescription, Compte::ColDebit, Compte::ColCredit, Compte::ColPointage};
            compte.TrieRegistre(columns[random() % 4], random() % 2 ? 1 : -1);
            compte.CalcSolde();
            const Balances sorted = fullPass(compte);
            ASSERT_EQ(colonne(list, Compte::ColSolde), sorted.rows) << "step " << step << ", sorted";
            break;
        }
        }
        compte.CalcSolde();
        compte.CalcSoldeBanque();
        const Balances expected = fullPass(compte);
        ASSERT_EQ(colonne(list, Compte::ColSolde), expected.rows) << "step " << step;
        ASSERT_EQ(compte.FieldSoldeBanque(), expected.bank) << "step " << step;
        if (step % 25 == 0) {
            const QStringList saved = DocumentWriter(compte).Lines(1, list.ListCount(), true);
            for (int shown = 0; shown < list.ListCount(); ++shown)
                list.CellRef(shown, Compte::ColSolde);
            ASSERT_EQ(DocumentWriter(compte).Lines(1, list.ListCount(), true), saved) << "step " << step;
        }
    }
}

// A sort moves the amounts read with their rows, and drops those of the
// rows it leaves out: the next pass reads none again, and gives what a
// pass reading every row gives.
TEST(RunningBalances, ASortMovesTheAmountsReadWithTheirRows)
{
    ScopedDefaultLocale french{QLocale(QLocale::French, QLocale::France)};
    for (const std::vector<int>& leftOut : std::vector<std::vector<int>>{{}, {0, 150, 299}}) {
        framework::ListBoxModel list;
        list.SetColumnCount(4);
        std::mt19937 random(20261214);
        for (int row = 0; row < 300; ++row)
            list.AddRowCells({random() % 2 ? "X" : " ", amount(random), amount(random), QString()});
        int reads = 0;
        const auto amountOf = [&list, &reads](int row, int column, const framework::NumberSeparators& separators) {
            ++reads;
            return routines::Util2Dble(list.Cell(row, column), separators);
        };
        RunningBalances kept(list, {0, 1, 2, 3}, &Compte::EstPointee, amountOf);
        kept.Update(QStringLiteral("10,00"));
        std::vector<int> order(300);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        std::erase_if(order,
                      [&leftOut](int row) { return std::find(leftOut.begin(), leftOut.end(), row) != leftOut.end(); });
        // A row changed before the sort is read again after it, wherever it went.
        list.SetCell(7, 1, QStringLiteral("1234,56"));
        list.Reorder(order);
        ASSERT_EQ(list.ListCount(), int(order.size()));
        reads = 0;
        kept.Update(QStringLiteral("10,00"));
        EXPECT_EQ(reads, 2) << leftOut.size() << " rows left out";
        const double bank = kept.CountedSum(QStringLiteral("10,00"));

        const QStringList balances = colonne(list, 3);
        RunningBalances fresh(list, {0, 1, 2, 3}, &Compte::EstPointee, amountOf);
        fresh.Update(QStringLiteral("10,00"));
        EXPECT_EQ(colonne(list, 3), balances) << leftOut.size() << " rows left out";
        EXPECT_EQ(fresh.CountedSum(QStringLiteral("10,00")), bank) << leftOut.size() << " rows left out";
    }
}

// Over a register long enough for the two sums to run on two threads, each
// sum is the one a single loop gives, from the first row and from a row
// changed in the middle.
TEST(RunningBalances, BothSumsOverALongRegisterEqualOneLoop)
{
    ScopedDefaultLocale french{QLocale(QLocale::French, QLocale::France)};
    framework::ListBoxModel list;
    list.SetColumnCount(4);
    std::mt19937 random(20261215);
    const int rows = 3 * 4096 + 5;
    QList<QStringList> cells;
    for (int row = 0; row < rows; ++row)
        cells.append({random() % 3 ? " " : "X", amount(random), amount(random), QString()});
    list.AddRowsCells(cells);
    const auto amountOf = [&list](int row, int column, const framework::NumberSeparators& separators) {
        return routines::Util2Dble(list.Cell(row, column), separators);
    };
    RunningBalances balances(list, {0, 1, 2, 3}, &Compte::EstPointee, amountOf);
    for (const int changed : {-1, rows / 2}) {
        if (changed >= 0)
            list.SetCell(changed, 1, QStringLiteral("12,34"));
        balances.Update(QStringLiteral("10,00"));
        double balance = 10;
        double counted = 10;
        for (int row = 0; row < rows; ++row) {
            const double debit = routines::Util2Dble(list.Cell(row, 1));
            const double credit = routines::Util2Dble(list.Cell(row, 2));
            balance = (balance - debit) + credit;
            if (Compte::EstPointee(list.Cell(row, 0)))
                counted = (counted - debit) + credit;
            ASSERT_EQ(list.Cell(row, 3), routines::Dble2Util(balance)) << "row " << row << ", changed " << changed;
        }
        EXPECT_EQ(balances.CountedSum(QStringLiteral("10,00")), counted) << "changed " << changed;
    }
}

// A register whose list shows fewer columns than the balance column changes
// cells without telling anyone: every pass then reads the whole register.
TEST(RunningBalances, FewerColumnsThanTheBalanceMeanAFullPassEachTime)
{
    ScopedDefaultLocale french{QLocale(QLocale::French, QLocale::France)};
    Compte compte;
    RegistreDeTest::FieldSoldeInit(compte) = QStringLiteral("10,00");
    for (const char* date : {"01/01/2024", "02/01/2024", "03/01/2024"}) {
        oLigne ligne = operation(QString::fromLatin1(date), QString(), 1);
        compte.EcritOperation(ligne);
    }
    RegistreDeTest::Liste(compte).SetColumnCount(3);
    compte.CalcSolde();
    RegistreDeTest::Liste(compte).SetCell(0, Compte::ColDebit, QStringLiteral("5,00"));
    compte.CalcSolde();
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde), QStringList({"5,00", "4,00", "3,00"}));
}

// The numbers handed over with rows just written stand for their amount
// cells (the balances show them, whatever the cells say), but only for rows
// not read yet and only when read with the system separators.
TEST(RunningBalances, AmountsHandedOverAreTakenForRowsNotReadYet)
{
    ScopedDefaultLocale french{QLocale(QLocale::French, QLocale::France)};
    const framework::NumberSeparators system = framework::NumberSeparators::System();
    const framework::NumberSeparators other{QStringLiteral("."), QStringLiteral(",")};
    const struct
    {
        const char* name;
        bool readFirst;
        const framework::NumberSeparators& separators;
        QStringList expected;
    } cases[] = {
        {"taken", false, system, {"7,00", "7,00", "27,00"}},
        {"other separators", false, other, {"9,00", "9,00", "11,00"}},
        {"already read", true, system, {"9,00", "9,00", "11,00"}},
    };
    for (const auto& test : cases) {
        Compte compte;
        RegistreDeTest::FieldSoldeInit(compte) = QStringLiteral("10,00");
        if (test.readFirst)
            compte.CalcSolde();
        const int first = compte.ListOperation.ListCount();
        RegistreDeTest::Liste(compte).AddRowsCells({{" ", "01/01/2024", "", "", "", "1,00", ""},
                                                    {" ", "02/01/2024", "", "", "", "", ""},
                                                    {" ", "03/01/2024", "", "", "", "", "2,00"}});
        if (test.readFirst)
            compte.CalcSolde();
        const std::vector<double> debits = {3, 0, 0};
        const std::vector<double> credits = {0, 0, 20};
        const std::vector<quint8> texts(3, Compte::TexteDebit | Compte::TexteCredit);
        compte.MontantsLus(first, debits, credits, texts, test.separators);
        compte.CalcSolde();
        EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde), test.expected) << test.name;
    }
}
