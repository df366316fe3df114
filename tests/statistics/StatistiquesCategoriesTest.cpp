/*
 * Exercises StatistiquesCategories::Calcule, which sums debit and credit per listed category over
 * the register rows dated inside the global period. Every other category goes under one
 * other-codes row, and a total row follows. Calcule records the register range it read and the two
 * totals. It answers Calculee, PeriodeVide or RegistreVide, and the last two leave the list empty.
 * The static helpers DatePeriode, DureeMois, MoisPeriode and BudgetPeriode turn the period fields
 * into a month count and scale each category's monthly and annual budget to it.
 */
#include "StatistiquesTestSupport.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/TextInputStream.h"
#include "statistics/StatistiquesCategories.h"
#include "tests/robustness/RandomAccount.h"
#include "tests/support/RegistreDeTest.h"
#include "text/ErreursTexts.h"
#include "text/mDialogs.h"

#include <QHash>
#include <map>
#include <vector>

using namespace test_support;

namespace {

using namespace statistiques_test;
using Issue = StatistiquesCategories::Issue;

class StatistiquesCategoriesTest : public StatistiquesTest
{
protected:
    void SetUp() override
    {
        StatistiquesTest::SetUp();
        // Seven operations over 2005. The empty category and Inconnue fall under other codes, and
        // the lowercase loisirs still counts as Loisirs.
        remplit(compte, {
                            {"05/01/2005", "Alimentation", 10},
                            {"10/01/2005", "loisirs", 20},
                            {"15/02/2005", "Alimentation", 5.5},
                            {"20/02/2005", "", 7},
                            {"28/02/2005", "Inconnue", 0, 100},
                            {"01/03/2005", "Logement", 500},
                            {"31/12/2005", "Alimentation", 0, 3},
                        });
        liste.SetColumnCount(StatistiquesCategories::NbColonnes);
    }

    // Debit and credit of every row, "debit/credit".
    QStringList sommes() const
    {
        // Zero amounts show as empty text, so a row with neither gives "/".
        QStringList texts;
        for (int row = 0; row < liste.ListCount(); ++row)
            texts << liste.Cell(row, StatistiquesCategories::ColDebit) + u'/'
                         + liste.Cell(row, StatistiquesCategories::ColCredit);
        return texts;
    }

    Compte compte;
    framework::ListBoxModel liste;
    StatistiquesCategories statistiques;
};

struct CasPeriode
{
    const char* nom;
    const char* debut[3];
    const char* fin[3];
    // 1-based register rows of the first and last operation inside the period.
    qint32 indexDebut;
    qint32 indexFin;
    double totalDebit;
    double totalCredit;
    // Alimentation, Loisirs, Logement, other codes, total.
    std::vector<const char*> sommes;
};

TEST_F(StatistiquesCategoriesTest, SumsEveryCategoryOverThePeriodWithBothBoundsIncluded)
{
    // For two months, rows 1 to 5 give debits 10 + 20 + 5.5 + 7 = 42.5 and Inconnue's 100 credit
    // under other codes. The whole year adds Logement's 500 and Alimentation's credit of 3.
    const std::vector<CasPeriode> cas = {
        {"two months",
         {"1", "1", "2005"},
         {"28", "2", "2005"},
         1,
         5,
         42.5,
         100,
         {"15,50/", "20,00/", "/", "7,00/100,00", "42,50/100,00"}},
        {"one operation", {"1", "3", "2005"}, {"1", "3", "2005"}, 6, 6, 500, 0, {"/", "/", "500,00/", "/", "500,00/"}},
        {"the whole year",
         {"1", "1", "2005"},
         {"31", "12", "2005"},
         1,
         7,
         542.5,
         103,
         {"15,50/3,00", "20,00/", "500,00/", "7,00/100,00", "542,50/103,00"}},
        {"a day that does not exist orders by its key",
         {"31", "2", "2005"},
         {"31", "4", "2005"},
         6,
         6,
         500,
         0,
         {"/", "/", "500,00/", "/", "500,00/"}},
    };
    for (const CasPeriode& c : cas) {
        SCOPED_TRACE(c.nom);
        // The bounds 31/02 and 31/04 are not rolled into March and May here. 1 March still falls
        // between them, giving rows 6 to 6.
        periode(c.debut[0], c.debut[1], c.debut[2], c.fin[0], c.fin[1], c.fin[2]);
        ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
        EXPECT_EQ(statistiques.indexDebut, c.indexDebut);
        EXPECT_EQ(statistiques.indexFin, c.indexFin);
        EXPECT_DOUBLE_EQ(statistiques.TotalDebit, c.totalDebit);
        EXPECT_DOUBLE_EQ(statistiques.TotalCredit, c.totalCredit);
        QStringList attendues;
        for (const char* somme : c.sommes)
            attendues << QString::fromUtf8(somme).replace(u' ', QChar(0x202F));
        EXPECT_EQ(sommes(), attendues);
        EXPECT_EQ(colonne(liste, StatistiquesCategories::ColNom),
                  QStringList({"Alimentation", "Loisirs", "Logement", mDialogs::AutresCodes(), mDialogs::Total()}));
        // No period records an error message.
        EXPECT_TRUE(erreurs.isEmpty());
    }
}

// An account read from its document holds its amounts as numbers: the
// statistics sum them as those of the account typed in, and make none of
// their texts.
TEST_F(StatistiquesCategoriesTest, AnAccountReadSumsAsTypedInWithoutMakingTheTextsOfItsAmounts)
{
    Compte lu;
    framework::TextInputStream stream(random_account::DocumentBytes(compte));
    ASSERT_TRUE(lu.Lecture(stream));
    // Counts the read account's debit and credit cells that still hold a number. The same count
    // after Calcule shows the statistics left them that way.
    const auto montantsEnAttente = [&lu] {
        int cells = 0;
        for (int row = 0; row < lu.ListOperation.ListCount(); ++row) {
            for (int column : {Compte::ColDebit, Compte::ColCredit})
                cells += lu.ListOperation.CellNumber(row, column).has_value() ? 1 : 0;
        }
        return cells;
    };
    const int enAttente = montantsEnAttente();
    ASSERT_GT(enAttente, 0);

    periode("1", "1", "2005", "31", "12", "2005");
    ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
    // Same period and columns, so every row must match cell for cell.
    framework::ListBoxModel listeLue(StatistiquesCategories::NbColonnes);
    StatistiquesCategories statistiquesLues;
    ASSERT_EQ(statistiquesLues.Calcule(lu, listeLue), Issue::Calculee);

    EXPECT_DOUBLE_EQ(statistiquesLues.TotalDebit, statistiques.TotalDebit);
    EXPECT_DOUBLE_EQ(statistiquesLues.TotalCredit, statistiques.TotalCredit);
    ASSERT_EQ(listeLue.ListCount(), liste.ListCount());
    for (int row = 0; row < liste.ListCount(); ++row)
        EXPECT_EQ(listeLue.RowCells(row), liste.RowCells(row)) << row;
    EXPECT_EQ(montantsEnAttente(), enAttente);
}

// Every partial sum of a category takes the two decimals of the display
// form, as when it was written to its cell and read back at each addition:
// amounts below half a cent vanish one by one, amounts above it count a
// whole cent each, and a sum a hair off zero shows "0,00" where a sum of
// exactly zero shows nothing, even when an amount of none made it so. The
// total is summed as it comes.
TEST_F(StatistiquesCategoriesTest, EveryPartialSumOfACategoryIsRoundedToTheCent)
{
    Compte centimes;
    constexpr int fois = 1000;
    // Each pass adds 0,004 of Alimentation debit, and 0,006 of debit with 0,003 of credit to
    // Loisirs. The Logement pair below adds 5 and -5 of debit and a lone 0,004 credit.
    for (int i = 0; i < fois; ++i) {
        ecritOperation(centimes, QStringLiteral("02/01/2006"), QStringLiteral(" "), QStringLiteral("CB"), QString(),
                       QStringLiteral("Alimentation"), QStringLiteral("0,004"), QString());
        ecritOperation(centimes, QStringLiteral("03/01/2006"), QStringLiteral(" "), QStringLiteral("CB"), QString(),
                       QStringLiteral("Loisirs"), QStringLiteral("0,006"), QStringLiteral("0,003"));
    }
    ecritOperation(centimes, QStringLiteral("04/01/2006"), QStringLiteral(" "), QStringLiteral("CB"), QString(),
                   QStringLiteral("Logement"), QStringLiteral("5,00"), QStringLiteral("0,004"));
    ecritOperation(centimes, QStringLiteral("05/01/2006"), QStringLiteral(" "), QStringLiteral("CB"), QString(),
                   QStringLiteral("Logement"), QStringLiteral("-5,00"), QString());
    centimes.CalcSolde();
    periode("1", "1", "2006", "31", "12", "2006");
    ASSERT_EQ(statistiques.Calcule(centimes, liste), Issue::Calculee);
    // Alimentation reads each 0.004 back from "0,00" as 0, and its last addition leaves 0.004,
    // shown "0,00". Each Loisirs 0.006 rounds to 0.01, so 1000 give 10,00. Logement's credit 0.004
    // reads back 0, and the next row then adds nothing, leaving exactly 0, shown empty. The total
    // sums 4 + 6 + 5 - 5 = 10 of debit and 3 + 0.004 of credit.
    EXPECT_EQ(sommes(), QStringList({"0,00/", "10,00/0,00", "/", "/", "10,00/3,00"}));
}

// A bank statement's account, read from its document: a few dozen
// categories, descriptions mostly distinct. Each category sums, in cents, the
// debits and credits of its rows.
TEST_F(StatistiquesCategoriesTest, AStatementAccountSumsEachCategory)
{
    Compte genere;
    random_account::Options options;
    options.operations = 6000;
    options.seed = 5;
    options.texts = random_account::Texts::Statement;
    random_account::Fill(genere, options);
    Compte lu;
    framework::TextInputStream stream(random_account::DocumentBytes(genere));
    ASSERT_TRUE(lu.Lecture(stream));
    // Rounds an amount text to whole cents so that sums compare exactly.
    const auto cents = [](const QString& text) { return qRound64(routines::Util2Dble(text) * 100); };
    // Keyed by the exact category text and sorted, so each name enters noms once.
    std::map<QString, std::pair<qint64, qint64>> attendues;
    for (int row = 0; row < lu.ListOperation.ListCount(); ++row) {
        auto& sommesCategorie = attendues[lu.ListOperation.Cell(row, Compte::ColCategorie)];
        sommesCategorie.first += cents(lu.ListOperation.Cell(row, Compte::ColDebit));
        sommesCategorie.second += cents(lu.ListOperation.Cell(row, Compte::ColCredit));
    }
    QStringList noms;
    for (const auto& [nom, sommesCategorie] : attendues)
        noms << nom;
    ASSERT_GE(noms.size(), 25) << "a few dozen categories";
    // Every category found becomes a listed one; the comparison below skips the other-codes and
    // total rows.
    categories(noms);

    periode("1", "1", "1000", "31", "12", "9999");
    ASSERT_EQ(statistiques.Calcule(lu, liste), Issue::Calculee);
    std::map<QString, std::pair<qint64, qint64>> sommesLues;
    for (int row = 0; row < liste.ListCount(); ++row) {
        const QString nom = liste.Cell(row, StatistiquesCategories::ColNom);
        if (nom != mDialogs::Total() && nom != mDialogs::AutresCodes())
            sommesLues[nom] = {cents(liste.Cell(row, StatistiquesCategories::ColDebit)),
                               cents(liste.Cell(row, StatistiquesCategories::ColCredit))};
    }
    EXPECT_EQ(sommesLues, attendues);
    qint64 debits = 0;
    for (const auto& [nom, sommesCategorie] : attendues)
        debits += sommesCategorie.first;
    EXPECT_EQ(qRound64(statistiques.TotalDebit * 100), debits);
    EXPECT_TRUE(erreurs.isEmpty());
}

TEST_F(StatistiquesCategoriesTest, APeriodWithoutOperationsIsReportedWithAnEmptyList)
{
    struct Cas
    {
        const char* nom;
        const char* debut[3];
        const char* fin[3];
    };
    for (const Cas& c : {Cas{"start after end", {"1", "6", "2005"}, {"1", "1", "2005"}},
                         Cas{"between two operations", {"2", "3", "2005"}, {"30", "12", "2005"}},
                         Cas{"before every operation", {"1", "1", "2004"}, {"31", "12", "2004"}}}) {
        SCOPED_TRACE(c.nom);
        // A full computation first fills the list and totals, so the checks below see them cleared
        // rather than never set.
        periode("1", "1", "2005", "31", "12", "2005");
        ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
        periode(c.debut[0], c.debut[1], c.debut[2], c.fin[0], c.fin[1], c.fin[2]);
        EXPECT_EQ(statistiques.Calcule(compte, liste), Issue::PeriodeVide);
        EXPECT_EQ(liste.ListCount(), 0);
        EXPECT_EQ(statistiques.TotalDebit, 0);
        EXPECT_EQ(statistiques.TotalCredit, 0);
        // An end index below the start index marks the empty range.
        EXPECT_LT(statistiques.indexFin, statistiques.indexDebut);
    }
}

TEST_F(StatistiquesCategoriesTest, AnEmptyRegisterComputesNothingAndKeepsThePeriodRows)
{
    Compte vide;
    liste.AddRow(QStringLiteral("old"));
    // Stale values: the empty register clears the list and TotalDebit but keeps both indexes.
    statistiques.indexDebut = 3;
    statistiques.indexFin = 4;
    statistiques.TotalDebit = 12;
    periode("1", "1", "2005", "31", "12", "2005");
    EXPECT_EQ(statistiques.Calcule(vide, liste), Issue::RegistreVide);
    EXPECT_EQ(liste.ListCount(), 0);
    EXPECT_EQ(statistiques.TotalDebit, 0);
    EXPECT_EQ(statistiques.indexDebut, 3);
    EXPECT_EQ(statistiques.indexFin, 4);
}

TEST_F(StatistiquesCategoriesTest, ACategoryListedTwiceGetsTheAmountsInBothRowsAndTheTotalOnce)
{
    // Loisirs and LOISIRS each match loisirs, so both rows show its 20. Alimentation, no longer
    // listed, gives 10 of other codes, and the total counts 10 + 20 once.
    categories({QStringLiteral("Loisirs"), QStringLiteral("LOISIRS")});
    periode("1", "1", "2005", "31", "1", "2005");
    ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
    EXPECT_EQ(sommes(), QStringList({"20,00/", "20,00/", "10,00/", "30,00/"}));
}

TEST_F(StatistiquesCategoriesTest, WithoutCategoriesEveryOperationIsAnOtherCode)
{
    // With no categories only the other-codes row and the total remain, and they hold the same
    // sums.
    categories({});
    periode("1", "1", "2005", "31", "12", "2005");
    ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
    ASSERT_EQ(liste.ListCount(), 2);
    EXPECT_EQ(liste.Cell(0, 0), mDialogs::AutresCodes());
    EXPECT_EQ(sommes().at(0), sommes().at(1));
    EXPECT_EQ(sommes().at(1), QString::fromUtf8("542,50/103,00").replace(u' ', QChar(0x202F)));
}

TEST_F(StatistiquesCategoriesTest, ASecondComputationReplacesTheRows)
{
    periode("1", "1", "2005", "31", "12", "2005");
    ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
    periode("1", "1", "2005", "31", "1", "2005");
    ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
    // Only January's sums remain; nothing of the year-long computation survives.
    EXPECT_EQ(sommes(), QStringList({"10,00/", "20,00/", "/", "/", "30,00/"}));
}

TEST_F(StatistiquesCategoriesTest, ARegisterSortedByAnotherColumnIsPutBackInDateOrderFirst)
{
    // Sorts the register by debit, then forces its sort marker to 0. Calcule leaves it at 1 and
    // still finds January's two operations.
    compte.ListOperation_HeaderPressed(Compte::ColDebit);
    RegistreDeTest::TriListOperation(compte) = 0;
    periode("1", "1", "2005", "31", "1", "2005");
    ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
    EXPECT_EQ(compte.TriListOperation(), 1);
    EXPECT_EQ(sommes(), QStringList({"10,00/", "20,00/", "/", "/", "30,00/"}));
}

TEST_F(StatistiquesCategoriesTest, TheBudgetColumnHoldsEachCategorysBudgetForThePeriod)
{
    // Budget lines hold name, monthly and annual amounts separated by tabs. Only the first
    // NbBudget lines are read, so the eighth is ignored.
    RegistreDeTest::ListeBudget(
        compte) = {QStringLiteral("Alimentation\t100\t"), QStringLiteral("loisirs\t\t1200"),
                   QStringLiteral("Alimentation\t50\t"),  QStringLiteral("Inconnue\t10\t10"),
                   QStringLiteral("Logement\t1500,5\t"),  mDialogs::AutresCodes() + QStringLiteral("\t1\t"),
                   QStringLiteral("Logement\t \t "),      QStringLiteral("beyond the count\t1\t1")};
    RegistreDeTest::NbBudget(compte) = 7;
    periode("1", "1", "2005", "31", "12", "2005");
    ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
    // Over 12 months a later line for the same name wins, so Alimentation gets 50 × 12 and
    // Logement's blank line gives no budget. Loisirs matches loisirs' annual 1200, Inconnue adds
    // nothing, the other-codes line gives 1 × 12, and the total shows none.
    EXPECT_EQ(colonne(liste, StatistiquesCategories::ColBudget),
              QStringList({montant(600), montant(1200), "", montant(12), ""}));

    // Five lines drop Logement's blank line and the other-codes line. July to December is 6
    // months, so Logement gets 1500.5 × 6 and Loisirs half its annual 1200.
    RegistreDeTest::NbBudget(compte) = 5;
    periode("1", "7", "2005", "31", "12", "2005");
    ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
    EXPECT_EQ(colonne(liste, StatistiquesCategories::ColBudget),
              QStringList({montant(50 * 6), montant(600), montant(1500.5 * 6), "", ""}));
}

TEST_F(StatistiquesCategoriesTest, BudgetAmountsKeepTheirCentsWhateverTheSeparatorAndTheLocale)
{
    struct Cas
    {
        const char* locale;
        const char* mensuel;
        double attendu;
    };
    // 12.5 × 12 = 150 whatever the separator and locale. In the C locale a space groups thousands,
    // giving 1012.25 × 12 = 12147, and a blank monthly amount gives 0.
    for (const Cas& c : {Cas{"fr_FR", "12,50", 150}, Cas{"fr_FR", "12.50", 150}, Cas{"en_US", "12,50", 150},
                         Cas{"en_US", "12.50", 150}, Cas{"C", "1 012,25", 12147}, Cas{"fr_FR", " ", 0}}) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.mensuel);
        const ScopedDefaultLocale reglages{QLocale(QString::fromLatin1(c.locale))};
        RegistreDeTest::ListeBudget(compte) = {QStringLiteral("Alimentation\t") + QString::fromLatin1(c.mensuel)
                                               + u'\t'};
        RegistreDeTest::NbBudget(compte) = 1;
        periode("1", "1", "2005", "31", "12", "2005");
        ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
        EXPECT_EQ(liste.Cell(0, StatistiquesCategories::ColBudget), montant(c.attendu));
    }
}

TEST_F(StatistiquesCategoriesTest, APeriodCountsBothItsFirstAndItsLastDay)
{
    periode("1", "1", "2005", "31", "12", "2005");
    // DureeMois reads the global period: a whole year is 12 months, and one extra January day adds
    // 1/31.
    EXPECT_DOUBLE_EQ(StatistiquesCategories::DureeMois(), 12);
    periode("1", "1", "2005", "1", "1", "2006");
    EXPECT_DOUBLE_EQ(StatistiquesCategories::DureeMois(), 12 + 1.0 / 31);
    // 31 April rolls to 1 May, leaving a single May day, 1/31.
    periode("31", "4", "2005", "1", "5", "2005");
    EXPECT_DOUBLE_EQ(StatistiquesCategories::DureeMois(), 1.0 / 31);
    // A start after the end, or a missing start, counts 0 months.
    periode("2", "5", "2005", "1", "5", "2005");
    EXPECT_DOUBLE_EQ(StatistiquesCategories::DureeMois(), 0);
    periode("", "", "", "1", "5", "2005");
    EXPECT_DOUBLE_EQ(StatistiquesCategories::DureeMois(), 0);

    RegistreDeTest::ListeBudget(compte) = {QStringLiteral("Alimentation\t100\t1200")};
    RegistreDeTest::NbBudget(compte) = 1;
    periode("1", "1", "2005", "31", "12", "2005");
    ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
    EXPECT_EQ(liste.Cell(0, StatistiquesCategories::ColBudget), montant(1200));

    // An impossible day rolls forward by its excess: 31 February 2005 is 3 March, and month 13 is
    // January of the next year. A missing year gives an invalid date.
    EXPECT_EQ(StatistiquesCategories::DatePeriode("31", "2", "2005"), QDate(2005, 3, 3));
    EXPECT_EQ(StatistiquesCategories::DatePeriode("1", "13", "2005"), QDate(2006, 1, 1));
    EXPECT_EQ(StatistiquesCategories::DatePeriode("29", "2", "2004"), QDate(2004, 2, 29));
    EXPECT_FALSE(StatistiquesCategories::DatePeriode("1", "1", "").isValid());
}

TEST_F(StatistiquesCategoriesTest, APeriodBudgetTakesTheAnnualAmountPerWholeYearAndTheMonthlyOnePerMonthLeft)
{
    struct Cas
    {
        double mensuel;
        double annuel;
        double mois;
        double attendu;
    };
    // 18 months at 100 monthly and 1000 annual make 1000 for the whole year plus 6 × 100 = 1600,
    // and 13 months at 50 and 1200 make 1200 + 50. With no monthly amount, 3 months of a 1200
    // annual give 300, and half a month of 62 gives 31.
    for (const Cas& c : {Cas{100, 0, 12, 1200}, Cas{100, 0, 6, 600}, Cas{0, 1200, 3, 300}, Cas{0, 1200, 24, 2400},
                         Cas{100, 1000, 18, 1600}, Cas{0, 0, 36, 0}, Cas{-20, 0, 12, -240}, Cas{50, 1200, 13, 1250},
                         Cas{62, 0, 0.5, 31}}) {
        SCOPED_TRACE(c.mois);
        EXPECT_NEAR(StatistiquesCategories::BudgetPeriode(c.mensuel, c.annuel, c.mois), c.attendu, 1e-9);
    }
}

// Whole calendar months and years count exactly, leap or not; a part of a
// month counts its days over that month's length.
TEST_F(StatistiquesCategoriesTest, APeriodCountsItsWholeCalendarMonthsThenTheDaysOfEachPartialMonth)
{
    struct Cas
    {
        QDate debut;
        QDate fin;
        double mois;
    };
    // Whole months need not start on the 1st: 16 March 2024 to 15 March 2025 counts 12, and 2
    // January to 1 October counts 9. 16 June to 15 July instead counts 15 of June's 30 days and 15
    // of July's 31.
    for (const Cas& c : {Cas{{2024, 1, 1}, {2024, 12, 31}, 12}, Cas{{2023, 1, 1}, {2023, 12, 31}, 12},
                         Cas{{2023, 1, 1}, {2024, 12, 31}, 24}, Cas{{2024, 2, 1}, {2024, 2, 29}, 1},
                         Cas{{2023, 2, 1}, {2023, 2, 28}, 1}, Cas{{2024, 1, 1}, {2025, 1, 31}, 13},
                         Cas{{2024, 3, 1}, {2024, 5, 31}, 3}, Cas{{2024, 1, 15}, {2024, 1, 15}, 1.0 / 31},
                         Cas{{2024, 2, 29}, {2024, 2, 29}, 1.0 / 29}, Cas{{2024, 2, 1}, {2024, 2, 15}, 15.0 / 29},
                         Cas{{2024, 3, 16}, {2025, 3, 15}, 12}, Cas{{2023, 1, 2}, {2023, 10, 1}, 9},
                         Cas{{2024, 6, 16}, {2024, 7, 15}, 15.0 / 30 + 15.0 / 31},
                         Cas{{2024, 12, 31}, {2025, 1, 1}, 1.0 / 31 + 1.0 / 31}, Cas{{2024, 5, 2}, {2024, 5, 1}, 0},
                         Cas{{}, {2024, 5, 1}, 0}}) {
        SCOPED_TRACE(c.debut.toString(Qt::ISODate).toStdString() + " " + c.fin.toString(Qt::ISODate).toStdString());
        // Whole month counts must come out exact; fractional ones need only fall within 1e-12.
        if (c.mois == std::floor(c.mois))
            EXPECT_EQ(StatistiquesCategories::MoisPeriode(c.debut, c.fin), c.mois);
        else
            EXPECT_NEAR(StatistiquesCategories::MoisPeriode(c.debut, c.fin), c.mois, 1e-12);
    }
}

// The year 2024 has 366 days; its budget is still the annual one.
TEST_F(StatistiquesCategoriesTest, AWholeLeapYearShowsTheAnnualBudgetAndAWholeMonthTheMonthlyOne)
{
    // Loisirs has only a monthly 31. The added February 2024 operation keeps both periods from
    // being empty.
    RegistreDeTest::ListeBudget(compte) = {QStringLiteral("Alimentation\t\t1200"), QStringLiteral("Loisirs\t31\t")};
    RegistreDeTest::NbBudget(compte) = 2;
    remplit(compte, {{"10/02/2024", "Loisirs", 10}});
    periode("1", "1", "2024", "31", "12", "2024");
    ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
    // 2024's 366 days still count as 12 months, so the annual 1200 shows whole. February 2024
    // counts as one month below, 1200 / 12 = 100.
    EXPECT_EQ(liste.Cell(0, StatistiquesCategories::ColBudget), montant(1200));
    EXPECT_EQ(liste.Cell(1, StatistiquesCategories::ColBudget), montant(31 * 12));
    periode("1", "2", "2024", "29", "2", "2024");
    ASSERT_EQ(statistiques.Calcule(compte, liste), Issue::Calculee);
    EXPECT_EQ(liste.Cell(0, StatistiquesCategories::ColBudget), montant(100));
    EXPECT_EQ(liste.Cell(1, StatistiquesCategories::ColBudget), montant(31));
}

} // namespace
