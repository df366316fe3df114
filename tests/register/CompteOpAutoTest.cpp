/*
 * Tests how an account writes its automatic operations into the register. Monthly rows are written
 * in every due month, and yearly rows only in their chosen months, from the month after the stored
 * key gDateAuto up to the current month. RattrapeOpAutos, called as reading a document calls it,
 * writes some catch-ups at once and asks the host through promptDueAutomaticOperations in others.
 * The CompteAvecReponse host answers by calling AjouteOpAuto and CalcSolde. The fixture fixes
 * today's date through Clock, fills both stores directly through RegistreDeTest, and records the
 * sounds a bip yearly row plays. A reference that writes one month at a time checks a long
 * catch-up row for row.
 */
#include "framework/core/Clock.h"
#include "framework/core/SoundPlayer.h"
#include "register/Compte.h"
#include "tests/register/CompteRows.h"
#include "tests/support/RegistreDeTest.h"

#include <QDate>
#include <algorithm>
#include <gtest/gtest.h>

using namespace test_support;

using namespace compte_rows;
using routines::Dble2Util;

namespace {

// Installed as the sound player, it keeps the name of each file played, in the order played.
class RecordingPlayer : public framework::SoundPlayer
{
public:
    QStringList played;
    void Play(const QString& fileName) override { played << fileName; }
};

// An account whose catch-up prompt is answered at once.
class CompteAvecReponse : public Compte, private CompteHost
{
public:
    CompteAvecReponse() { SetHost(this); }

    bool accepte = false;
    int questions = 0;

private:
    // Counts each prompt. Only when accepte is true does the answer write the due operations and
    // recompute the balances; otherwise nothing is written and the key stays as it was.
    void promptDueAutomaticOperations() override
    {
        ++questions;
        if (accepte) {
            AjouteOpAuto();
            CalcSolde();
        }
    }
};

class OpAuto : public testing::Test
{
protected:
    // The recorder is installed before any test writes a yearly row, so every sound played is
    // caught.
    void SetUp() override { framework::SoundPlayer::Install(&player); }

    static void aujourdhui(int year, int month, int day)
    {
        framework::Clock::SetTodaySource([=] { return QDate(year, month, day); });
    }

    static void mensuelle(Compte& compte, const QString& jour, const QString& description, double debit)
    {
        // Monthly rows get the mark " ", the nature PRLV, the category Maison and no credit; the
        // day is kept as given.
        RegistreDeTest::FieldOpAutoMois(compte).AddRowCells(
            {" ", jour, "PRLV", description, "Maison", Dble2Util(debit), ""});
    }

    static void annuelle(Compte& compte, const QString& jour, const QString& moisChoisis, const QString& description,
                         double debit, bool bip = false)
    {
        // Yearly rows carry the day followed by a fixed suffix, the nature VIR, the category
        // Impots and, last, the chosen months as two-digit pairs, such as "0106" for January and
        // June. bip sets the cell that makes each write of the row play a sound.
        RegistreDeTest::FieldOpAutoAnnee(compte).AddRowCells({bip ? Compte::MarqueBip : QString(),
                                                              jour + " J....J......", "VIR", description, "Impots",
                                                              Dble2Util(debit), "", "", moisChoisis});
    }

    // What reading a document does once its stores and month key are in.
    static void lit(Compte& compte) { compte.RattrapeOpAutos(Compte::CleMois(framework::Clock::Today())); }

    // "date description" of every register row.
    static QStringList registre(const Compte& compte)
    {
        QStringList rows;
        for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
            rows << compte.ListOperation.Cell(row, Compte::ColDate) + u' '
                        + compte.ListOperation.Cell(row, Compte::ColDescription);
        return rows;
    }

    RecordingPlayer player;
};

} // namespace

TEST_F(OpAuto, EmptyStoresWriteNothingAskNothingAndBringTheKeyUpToLastMonth)
{
    aujourdhui(2024, 6, 15);
    struct Case
    {
        qint32 key;
        qint32 expected;
    };
    // Today is June 2024 and both stores are empty. A key from 2018 moves up to 202405, the month
    // before, while keys at or after it stay. Nothing is written or asked, and nothing is marked
    // modified.
    for (const Case& c : {Case{201801, 202405}, Case{202405, 202405}, Case{202406, 202406}, Case{202503, 202503}}) {
        CompteAvecReponse compte;
        compte.accepte = true;
        RegistreDeTest::gDateAuto(compte) = c.key;
        lit(compte);
        EXPECT_EQ(compte.gDateAuto(), c.expected) << c.key;
        EXPECT_EQ(compte.questions, 0);
        EXPECT_EQ(compte.ListOperation.ListCount(), 0);
        EXPECT_FALSE(compte.bmodif);
    }
}

TEST_F(OpAuto, LastMonthWrittenTheCurrentOneIsWrittenWithoutAsking)
{
    aujourdhui(2024, 6, 15);
    CompteAvecReponse compte;
    RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(1000);
    RegistreDeTest::gDateAuto(compte) = 202405;
    mensuelle(compte, "10", "loyer", 600);
    annuelle(compte, "10", "06", "taxe", 100);
    annuelle(compte, "03", "01", "janvier seulement", 1);
    // Key 202405 with today in June leaves June alone due, and it is written without a prompt. The
    // yearly row chosen for 06 is written but the January-only one is not, and the yearly row
    // comes before the monthly one of the same date: 1000 - 100 = 900, then 900 - 600 = 300.
    lit(compte);
    EXPECT_EQ(compte.questions, 0);
    EXPECT_EQ(compte.gDateAuto(), 202406);
    EXPECT_EQ(registre(compte), QStringList({"10/06/2024 taxe", "10/06/2024 loyer"}));
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde), QStringList({Dble2Util(900), Dble2Util(300)}));
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColPointage), QStringList({"", ""}));
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColNature), QStringList({"VIR", "PRLV"}));
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColCategorie), QStringList({"Impots", "Maison"}));
    EXPECT_TRUE(compte.bmodif);
}

TEST_F(OpAuto, KeyAtOrAfterTheCurrentMonthWritesNothingButBalancesAreRecomputed)
{
    aujourdhui(2024, 6, 15);
    for (qint32 key : {202406, 202407, 202501}) {
        CompteAvecReponse compte;
        compte.accepte = true;
        RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(50);
        ajouteLigne(compte, "01/06/2024", "1", "hand", Dble2Util(20));
        RegistreDeTest::gDateAuto(compte) = key;
        mensuelle(compte, "10", "loyer", 600);
        // Keys from 202406 on are not before June 2024, so loyer is not written and the key is
        // kept. Reading still computes the existing row's balance: 50 - 20 = 30.
        lit(compte);
        EXPECT_EQ(compte.questions, 0);
        EXPECT_EQ(compte.gDateAuto(), key);
        EXPECT_EQ(registre(compte), QStringList({"01/06/2024 hand"}));
        EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColSolde), Dble2Util(30));
    }
}

TEST_F(OpAuto, SeveralMonthsBehindAskFirstAndWriteEachMonthInOrderOnOk)
{
    aujourdhui(2024, 2, 20);
    CompteAvecReponse compte;
    RegistreDeTest::gDateAuto(compte) = 202311;
    mensuelle(compte, "05", "mensuelle", 10);
    annuelle(compte, "05", "010212", "annuelle", 1);
    // Key 202311 in February 2024 leaves December, January and February due, so the host is asked.
    // Refused, nothing is written and the key stays.
    lit(compte);
    EXPECT_EQ(compte.questions, 1);
    EXPECT_EQ(compte.ListOperation.ListCount(), 0) << "nothing before the answer";
    EXPECT_EQ(compte.gDateAuto(), 202311);

    compte.accepte = true;
    // Accepted, each month gets its yearly row ("010212" holds 01, 02 and 12) before the monthly
    // one. With no initial balance set, each month takes 11, so the last balance is -33.
    lit(compte);
    EXPECT_EQ(compte.questions, 2);
    EXPECT_EQ(compte.gDateAuto(), 202402);
    EXPECT_EQ(registre(compte), QStringList({"05/12/2023 annuelle", "05/12/2023 mensuelle", "05/01/2024 annuelle",
                                             "05/01/2024 mensuelle", "05/02/2024 annuelle", "05/02/2024 mensuelle"}));
    EXPECT_EQ(compte.ListOperation.Cell(5, Compte::ColSolde), Dble2Util(-33));
}

TEST_F(OpAuto, DecemberWrittenThenOpenedInJanuaryAsks)
{
    aujourdhui(2025, 1, 2);
    CompteAvecReponse compte;
    compte.accepte = true;
    RegistreDeTest::gDateAuto(compte) = 202412;
    mensuelle(compte, "01", "m", 1);
    // Only January 2025 is due, as only June was due after 202405, yet crossing into a new year
    // prompts the host.
    lit(compte);
    EXPECT_EQ(compte.questions, 1);
    EXPECT_EQ(registre(compte), QStringList({"01/01/2025 m"}));
    EXPECT_EQ(compte.gDateAuto(), 202501);
}

TEST_F(OpAuto, AKeyThatIsNoMonthLeavesOnlyTheCurrentMonthDue)
{
    aujourdhui(2024, 6, 15);
    // None of these keys is taken as a month: zero, a negative, a bare month, month 13, January
    // 2101, December 1899 and the largest qint32. Each leaves only June 2024 due, written without
    // a prompt.
    for (qint32 key : {0, -5, 12, 202313, 189912, 210101, 2147483647}) {
        CompteAvecReponse compte;
        compte.accepte = true;
        RegistreDeTest::gDateAuto(compte) = key;
        mensuelle(compte, "10", "loyer", 600);
        lit(compte);
        EXPECT_EQ(compte.questions, 0) << key;
        EXPECT_EQ(compte.gDateAuto(), 202406) << key;
        EXPECT_EQ(registre(compte), QStringList({"10/06/2024 loyer"})) << key;
    }
}

TEST_F(OpAuto, JanuaryKeyStepsOverTheInvalidMonthsBetweenTwoYears)
{
    aujourdhui(2024, 1, 10);
    Compte compte;
    RegistreDeTest::gDateAuto(compte) = 202300;
    mensuelle(compte, "15", "m", 1);
    // Key 202300 names month zero, so AjouteOpAuto with no month writes from January 2023 through
    // today's January 2024: 13 rows, with the keys between two years skipped.
    compte.AjouteOpAuto();
    EXPECT_EQ(compte.ListOperation.ListCount(), 13);
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColDate), "15/01/2023");
    EXPECT_EQ(compte.ListOperation.Cell(12, Compte::ColDate), "15/01/2024");
    EXPECT_EQ(compte.gDateAuto(), 202401);
}

// The months told are those written, counted over the turn of the year;
// answering false at any of them, the last included, writes nothing and
// leaves the key as it was, one that is no month too.
TEST_F(OpAuto, TheProgressOfACatchUpCountsItsMonthsAndCanStopIt)
{
    // From 202310 to 202402, four months are due across the year end. stopAt 0 never matches a
    // position, so all four are written; 2 stops after two are told; 4 refuses the last. Key 12 is
    // no month and leaves only 202402 due. Key 202402 leaves nothing due, so the callback is never
    // called and the account stays unmodified.
    const struct
    {
        qint32 key;
        int stopAt;
        QList<std::pair<int, int>> told;
    } cases[] = {
        {202310, 0, {{1, 4}, {2, 4}, {3, 4}, {4, 4}}},
        {202310, 2, {{1, 4}, {2, 4}}},
        {202310, 4, {{1, 4}, {2, 4}, {3, 4}, {4, 4}}},
        {12, 1, {{1, 1}}},
        {202402, 0, {}},
    };
    for (const auto& c : cases) {
        Compte compte;
        RegistreDeTest::gDateAuto(compte) = c.key;
        mensuelle(compte, "15", "m", 1);
        QList<std::pair<int, int>> told;
        // The callback gets the month's position and the number of months due; returning false
        // stops the catch-up.
        compte.AjouteOpAuto(202402, [&](int mois, int moisDus) {
            told.append({mois, moisDus});
            return mois != c.stopAt;
        });
        EXPECT_EQ(told, c.told) << c.key << " " << c.stopAt;
        EXPECT_EQ(compte.ListOperation.ListCount(), c.stopAt ? 0 : int(c.told.size())) << c.key << " " << c.stopAt;
        EXPECT_EQ(compte.gDateAuto(), c.stopAt ? c.key : 202402) << c.key << " " << c.stopAt;
        EXPECT_EQ(compte.bmodif, !c.stopAt && !c.told.isEmpty()) << c.key << " " << c.stopAt;
    }
}

TEST_F(OpAuto, YearlyOperationIsWrittenInItsChosenMonthsOnlyAndRingsEachTime)
{
    aujourdhui(2024, 12, 31);
    Compte compte;
    RegistreDeTest::gDateAuto(compte) = 202312;
    annuelle(compte, "07", "0106", "sonne", 5, true);
    annuelle(compte, "08", "0106", "muette", 5);
    // Key December 2023 with today 31 December 2024 makes all twelve months of 2024 due, yet the
    // rows chosen "0106" appear only in January and June. Within a month the day-07 row precedes
    // the day-08 one. Only the bip row plays Blow.mp3, once per write, and its store cell keeps
    // MarqueBip.
    compte.AjouteOpAuto();
    EXPECT_EQ(registre(compte),
              QStringList({"07/01/2024 sonne", "08/01/2024 muette", "07/06/2024 sonne", "08/06/2024 muette"}));
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColPointage), QStringList({"", "", "", ""}));
    EXPECT_EQ(player.played, QStringList({"Blow.mp3", "Blow.mp3"}));
    EXPECT_EQ(compte.FieldOpAutoAnnee().Cell(0, Compte::ColAutoMarque), Compte::MarqueBip);
}

TEST_F(OpAuto, AOneDigitMonthMatchesItsTwoDigitChoice)
{
    Compte compte;
    annuelle(compte, "07", "0106", "annuelle", 5);
    // The single digit "6" matches the pair 06; "02" is not among the pairs of "0106", so that
    // call writes nothing.
    compte.EcritOpAutoAnnee("6", "2024");
    compte.EcritOpAutoAnnee("02", "2024");
    EXPECT_EQ(registre(compte), QStringList({"07/06/2024 annuelle"}));
}

TEST_F(OpAuto, ADayTheMonthLacksFallsOnItsLastDayAndTheStoreKeepsIt)
{
    struct Case
    {
        const char* month;
        const char* year;
        const char* expected;
    };
    // Day 31 is capped at the month's length: 30 in April, 28 in February 2023 and 2100, 29 in the
    // leap years 2024 and 2000. The yearly row is chosen for February and April only, so for
    // January just the monthly row is checked.
    for (const Case& c :
         {Case{"04", "2024", "30/04/2024"}, Case{"02", "2023", "28/02/2023"}, Case{"02", "2024", "29/02/2024"},
          Case{"02", "2000", "29/02/2000"}, Case{"02", "2100", "28/02/2100"}, Case{"01", "2024", "31/01/2024"}}) {
        Compte compte;
        mensuelle(compte, "31", "m", 1);
        annuelle(compte, "31", "0204", "y", 1);
        compte.EcritOpAutoMois(c.month, c.year);
        compte.EcritOpAutoAnnee(c.month, c.year);
        const QString expected = c.expected;
        EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColDate), expected) << c.month << "/" << c.year;
        if (QString(c.month) != "01")
            EXPECT_EQ(compte.ListOperation.Cell(1, Compte::ColDate), expected);
        // The cap touches only the written rows; both store cells still hold day 31.
        EXPECT_EQ(compte.FieldOpAutoMois().Cell(0, Compte::ColAutoJour), "31");
        EXPECT_EQ(compte.FieldOpAutoAnnee().Cell(0, Compte::ColAutoJour), "31 J....J......");
    }
}

TEST_F(OpAuto, MonthlyWritingLeavesBalancesToTheCallerAndYearlyWritingRecomputesThem)
{
    Compte compte;
    RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(10);
    mensuelle(compte, "02", "m", 1);
    compte.EcritOpAutoMois("03", "2024");
    // EcritOpAutoMois leaves the new row's balance empty. EcritOpAutoAnnee recomputes the balances
    // even with no yearly row chosen for March, giving 10 - 1 = 9.
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColSolde), "");
    compte.EcritOpAutoAnnee("03", "2024");
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColSolde), Dble2Util(9));
}

namespace {

// What writing the due months one operation at a time gives: each month's
// yearly operations in their chosen months, then its monthly ones, each
// written alone after the operations of its date, a day the month lacks
// falling on its last day.
void ecritUneAUne(Compte& compte, qint64 cleMoisCourant)
{
    // The day written is the number in the first two characters of the store cell, capped at the
    // month's length, so day 30 in February 2023 gives 28.
    const auto jour = [](const QString& cellule, int mois, int annee) {
        return QString::number(std::min(cellule.left(2).toInt(), QDate(annee, mois, 1).daysInMonth()));
    };
    // Walks every integer key after the stored one and skips those whose last two digits are not 1
    // to 12. After 202212 the next month taken is 202301.
    for (qint64 cle = compte.gDateAuto() + 1; cle <= cleMoisCourant; ++cle) {
        const int mois = int(cle % 100);
        const int annee = int(cle / 100);
        if (mois < 1 || mois > 12)
            continue;
        const auto ecrit = [&](const framework::ListBoxModel& store, int row) {
            oLigne ligne;
            ligne.jour = jour(store.Cell(row, Compte::ColAutoJour), mois, annee);
            ligne.mois = QString::number(mois);
            ligne.annee = QString::number(annee);
            ligne.nature = store.Cell(row, Compte::ColAutoNature);
            ligne.description = store.Cell(row, Compte::ColAutoDescription);
            ligne.code = store.Cell(row, Compte::ColAutoCategorie);
            ligne.debit = store.Cell(row, Compte::ColAutoDebit);
            ligne.credit = store.Cell(row, Compte::ColAutoCredit);
            compte.EcritOperation(ligne);
        };
        for (int row = 0; row < compte.FieldOpAutoAnnee().ListCount(); ++row) {
            const QString choisis = compte.FieldOpAutoAnnee().Cell(row, Compte::ColAutoMoisChoisis);
            // Chosen months are read two characters at a time, so a month listed twice, as in
            // "0202", writes the row twice.
            for (qsizetype at = 0; at < choisis.size(); at += 2) {
                if (choisis.mid(at, 2).toInt() == mois)
                    ecrit(compte.FieldOpAutoAnnee(), row);
            }
        }
        // Monthly rows follow the month's yearly ones, each written alone through EcritOperation.
        for (int row = 0; row < compte.FieldOpAutoMois().ListCount(); ++row)
            ecrit(compte.FieldOpAutoMois(), row);
        // Balances are recomputed after each month, since monthly writing leaves them to the
        // caller.
        compte.CalcSolde();
    }
    // The key is set to the current month only at the end, as the catch-up leaves it.
    RegistreDeTest::gDateAuto(compte) = qint32(cleMoisCourant);
}

QStringList lignes(const Compte& compte)
{
    QStringList rows;
    for (int row = 0; row < compte.ListOperation.ListCount(); ++row) {
        QStringList cells;
        // Every column from ColPointage through ColRangJour is compared, so ColRangJour and the
        // balances must match too, not only dates and amounts.
        for (int column = Compte::ColPointage; column <= Compte::ColRangJour; ++column)
            cells << compte.ListOperation.Cell(row, column);
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

TEST_F(OpAuto, CatchingUpYearsAtOnceGivesWhatWritingOneOperationAtATimeGives)
{
    const auto prepare = [](Compte& compte, bool enOrdre, bool avecApres) {
        RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(100);
        // Key 202210 with a target of 202404 makes 18 months due, November 2022 through April
        // 2024.
        RegistreDeTest::gDateAuto(compte) = 202210;
        // Days out of order, one the short months lack, and a run of
        // operations on one date.
        mensuelle(compte, "20", "vingt", 1.5);
        mensuelle(compte, "05", "cinq", 2);
        mensuelle(compte, "31", "fin", 3);
        mensuelle(compte, "05", "cinq bis", 4);
        annuelle(compte, "30", "0202", "deux fois en février", 7);
        annuelle(compte, "05", "0311", "mars et novembre", 8, true);
        // Rows already there, on dates the catch-up writes too, before and
        // after it, with ranks as a document leaves them.
        ajouteLigne(compte, "05/01/2023", "1", "déjà", Dble2Util(10));
        ajouteLigne(compte, "05/01/2023", "3", "déjà encore", Dble2Util(11));
        ajouteLigne(compte, "28/02/2023", "1", "fin février", Dble2Util(12));
        ajouteLigne(compte, "01/01/2022", "1", "avant", Dble2Util(13));
        if (avecApres)
            ajouteLigne(compte, "01/01/2030", "1", "après", Dble2Util(14));
        if (enOrdre)
            compte.TriParDateUp();
    };
    // With a row after the catch-up its operations are merged into the
    // register; without, they all go after its last row.
    for (const auto& [enOrdre, avecApres] : {std::pair{false, true}, {true, true}, {false, false}, {true, false}}) {
        Compte uneAUne;
        prepare(uneAUne, enOrdre, avecApres);
        ecritUneAUne(uneAUne, 202404);

        Compte enUneFois;
        prepare(enUneFois, enOrdre, avecApres);
        // Writes all the months in one call. CalcSolde follows so the balances compare with the
        // reference, which recomputes after every month.
        enUneFois.AjouteOpAuto(202404);
        enUneFois.CalcSolde();

        EXPECT_EQ(lignes(enUneFois), lignes(uneAUne)) << enOrdre << avecApres;
        // The count is the 4 or 5 rows already there, plus 4 monthly rows in each of 18 months,
        // plus the February row twice in February 2023 and twice in February 2024, plus the March
        // and November row in November 2022, March 2023, November 2023 and March 2024.
        EXPECT_EQ(enUneFois.ListOperation.ListCount(), (avecApres ? 5 : 4) + 18 * 4 + 2 * 2 + 4) << enOrdre;
        EXPECT_EQ(enUneFois.gDateAuto(), 202404) << enOrdre;
        EXPECT_TRUE(enUneFois.bmodif) << enOrdre;
        // Whether or not it was sorted before, the register is left sorted by ascending date,
        // which TriListOperation reports as 1.
        EXPECT_EQ(enUneFois.TriListOperation(), 1) << enOrdre;
        // Four plays in all, as many as the writes of the bip row; played is cleared so each pass
        // counts afresh.
        EXPECT_EQ(player.played, QStringList(4, "Blow.mp3")) << enOrdre;
        player.played.clear();
    }
}
