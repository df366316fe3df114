/*
 * Tests how a Compte register orders its operation rows. They check where a written operation
 * lands, which rank it gets within its day, how positions for a date or a date range are found,
 * and how sorting by date, amount or text orders rows and updates the date-order flag and the
 * balances. Rows are either written through EcritOperation, EcritOperations, Classement and
 * RemplaceOperation, or set straight into the list with ajouteLigne. RegistreDeTest reaches inner
 * state such as the date-order flag, the list, the edited row and the initial balance, so each
 * test can start from a chosen state.
 */
#include "register/Compte.h"
#include "tests/register/CompteRows.h"
#include "tests/support/RegistreDeTest.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace test_support;

using namespace compte_rows;

namespace {

struct RankCase
{
    // Also becomes the generated test's name suffix through the lambda at the end of the
    // instantiation, so it must be a valid identifier.
    const char* name;
    QStringList dates;    // written in this order through EcritOperation
    QStringList expected; // "date#rank" of the rows afterwards
};

class Ranks : public testing::TestWithParam<RankCase>
{
};

// Each case starts from an empty register, so the expected ranks depend only on the dates written.
// Any write must mark the document as modified.
TEST_P(Ranks, EachOperationGoesAfterItsDateWithTheNextRank)
{
    Compte compte;
    for (const QString& date : GetParam().dates)
        ecrit(compte, date);
    EXPECT_EQ(datesEtRangs(compte), GetParam().expected);
    EXPECT_TRUE(compte.bmodif);
}

// "first" shows that a day and month without leading zeros are padded to two digits. In
// thirdOfADateBeforeALaterDate, the third write of 05/03 lands before the 06/03 row as rank 2, and
// the fourth write follows it as rank 3.
INSTANTIATE_TEST_SUITE_P(
    Compte, Ranks,
    testing::Values(RankCase{"first", {"5/3/2024"}, {"05/03/2024#1"}},
                    RankCase{"thirdOfADateBeforeALaterDate",
                             {"05/03/2024", "06/03/2024", "05/03/2024", "05/03/2024"},
                             {"05/03/2024#1", "05/03/2024#2", "05/03/2024#3", "06/03/2024#1"}},
                    RankCase{"beforeEveryRow",
                             {"05/03/2024", "05/03/2024", "01/03/2024"},
                             {"01/03/2024#1", "05/03/2024#1", "05/03/2024#2"}},
                    RankCase{"atTheEndSameDate",
                             {"01/01/2024", "02/01/2024", "02/01/2024"},
                             {"01/01/2024#1", "02/01/2024#1", "02/01/2024#2"}},
                    RankCase{"atTheEndLaterDate", {"02/01/2024", "03/01/2024"}, {"02/01/2024#1", "03/01/2024#1"}},
                    RankCase{"yearsBeforeMonthsBeforeDays",
                             {"01/02/2024", "31/01/2024", "01/01/2025", "31/12/1999"},
                             {"31/12/1999#1", "31/01/2024#1", "01/02/2024#1", "01/01/2025#1"}}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace

// The new rank is one more than the rank of the preceding row of the same day, read as a number:
// "" counts as 0 and gives 1, "1,00" gives 2, "4.00" gives 5, and "7" gives 8.
TEST(Compte, RankFollowsThePreviousRowsRankWhateverItsForm)
{
    struct Case
    {
        QString previousRank;
        QString expected;
    };
    for (const Case& c : {Case{"", "1"}, Case{"1,00", "2"}, Case{"4.00", "5"}, Case{"7", "8"}}) {
        Compte compte;
        ajouteLigne(compte, "05/03/2024", c.previousRank);
        // Marks the hand-added rows as already in date order.
        // CalIndexPutsAnUnsortedRegisterBackInDateOrderFirst shows that CalIndex re-sorts when
        // this flag is 0.
        RegistreDeTest::TriListOperation(compte) = 1;
        ecrit(compte, "05/03/2024");
        // The hand-added row sits at row 0, so the written operation is row 1.
        EXPECT_EQ(compte.ListOperation.Cell(1, Compte::ColRangJour), c.expected) << c.previousRank.toStdString();
    }
}

// The position given to Classement is 1-based, as CalIndex returns it, so 1 puts the new row first
// with rank 1. The existing 05/03 rows a and b are renumbered 2 and 3, while the 06/03 row keeps
// rank 1.
TEST(Compte, ClassementInsertedInsideADateRenumbersTheFollowingRowsOfThatDate)
{
    Compte compte;
    ecrit(compte, "05/03/2024", "a");
    ecrit(compte, "05/03/2024", "b");
    ecrit(compte, "06/03/2024", "c");
    oLigne ligne = operation("05/03/2024", "new");
    ligne.jour = "05";
    ligne.mois = "03";
    compte.Classement(1, ligne);
    EXPECT_EQ(datesEtRangs(compte), QStringList({"05/03/2024#1", "05/03/2024#2", "05/03/2024#3", "06/03/2024#1"}));
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"new", "a", "b", "c"}));
}

// EcritOperation changes the record it is given, padding day and month to two digits and the year
// to four, so "7/1/24" becomes 07/01/0024. The row cells follow the order pointage, date, nature,
// description, code, debit, credit, solde, rank.
TEST(Compte, RowCellsComeFromTheRecordAndTheDateIsPadded)
{
    Compte compte;
    oLigne ligne = operation("7/1/24", "loyer", 650.5, 0, "x");
    ligne.nature = "CHQ";
    ligne.code = "Logement";
    ligne.solde = "ignored later";
    compte.EcritOperation(ligne);
    EXPECT_EQ(ligne.jour, "07");
    EXPECT_EQ(ligne.mois, "01");
    EXPECT_EQ(ligne.annee, "0024");
    EXPECT_EQ(compte.ListOperation.RowCells(0), QStringList({"x", "07/01/0024", "CHQ", "loyer", "Logement",
                                                             routines::Dble2Util(650.5), "", "ignored later", "1"}));
}

// A date text of a hand-edited file may name a day in another form than the
// one the program writes; the register sorts it by the day it names, so a
// new operation of that day goes after it with the next rank, or the next
// sort (the next opening) would move the new row before it.
TEST(Compte, AnOperationGoesAfterItsDayWrittenInAnotherForm)
{
    // Runs four combinations: a single write or a batch through EcritOperations, each with and
    // without a later day after the odd row.
    for (const bool laterRow : {false, true}) {
        for (const bool alone : {true, false}) {
            Compte compte;
            ajouteLigne(compte, "28/02/2024", "1");
            // A date text in another form than dd/mm/yyyy that still names 1 March, carrying rank
            // 77.
            ajouteLigne(compte, "01/03?/2024", "77");
            if (laterRow)
                ajouteLigne(compte, "02/03/2024", "1");
            RegistreDeTest::TriListOperation(compte) = 1;
            if (alone) {
                ecrit(compte, "01/03/2024");
            } else {
                std::vector<oLigne> lignes;
                lignes.push_back(operation("01/03/2024"));
                compte.EcritOperations(std::move(lignes));
            }
            // The new row takes rank 78, after the odd row and before any 02/03 row.
            QStringList expected({"28/02/2024#1", "01/03?/2024#77", "01/03/2024#78"});
            if (laterRow)
                expected << "02/03/2024#1";
            const std::string which = std::string(alone ? "alone" : "several") + (laterRow ? ", later row" : "");
            EXPECT_EQ(datesEtRangs(compte), expected) << which;
            // Clearing the flag and re-sorting must leave the same order. This shows that the sort
            // ranks the odd row under 1 March with rank 77, ahead of rank 78.
            RegistreDeTest::TriListOperation(compte) = 0;
            compte.TriParDateUp();
            EXPECT_EQ(datesEtRangs(compte), expected) << which << ", sorted again";
        }
    }
}

// CalIndex returns the 1-based place just after the last row of the given date. With rows 01, 02,
// 02, 03, 03, 03 March: 28 Feb gives 1, 01 gives 2, 02 gives 4, and both 03 and 04 give 7, the end
// of the register.
TEST(Compte, CalIndexFindsThePlaceAfterTheOperationsOfTheSameDate)
{
    Compte compte;
    EXPECT_EQ(compte.CalIndex("05", "03", "2024"), 1);
    // An empty register still reports itself as not sorted, even after a CalIndex call.
    EXPECT_EQ(compte.TriListOperation(), 0) << "an empty register is not sorted";
    for (const char* date : {"01/03/2024", "02/03/2024", "02/03/2024", "03/03/2024", "03/03/2024", "03/03/2024"})
        ecrit(compte, date);
    struct Case
    {
        const char* day;
        qint32 expected;
    };
    for (const Case& c : {Case{"28", 1}, Case{"01", 2}, Case{"02", 4}, Case{"03", 7}, Case{"04", 7}}) {
        // Only the 28 case uses February, so it falls before every March row.
        const QString month = QString(c.day) == "28" ? "02" : "03";
        EXPECT_EQ(compte.CalIndex(c.day, month, "2024"), c.expected) << c.day;
    }
}

// A sort on a non-date column clears the date-order flag. CalIndex then re-sorts by date, sets the
// flag to 1 and answers 3, which is the place after a and b.
TEST(Compte, CalIndexPutsAnUnsortedRegisterBackInDateOrderFirst)
{
    Compte compte;
    ecrit(compte, "01/03/2024", "a");
    ecrit(compte, "02/03/2024", "b");
    ecrit(compte, "03/03/2024", "c");
    compte.TrieRegistre(Compte::ColDescription, framework::ListBoxModel::SortDescending);
    ASSERT_EQ(compte.TriListOperation(), 0);
    ASSERT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"c", "b", "a"}));
    EXPECT_EQ(compte.CalIndex("02", "03", "2024"), 3);
    EXPECT_EQ(compte.TriListOperation(), 1);
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"a", "b", "c"}));
}

// CalIndexDebut gives the 1-based first row on or after the date, and CalIndexFin gives the last
// row on or before it. A date with no rows yields debut one greater than fin, an empty range: on
// an empty register that is 1 and 0, and after every row it is 5 and 4.
TEST(Compte, RangeEndsFindTheFirstAndLastRowsOfADateRange)
{
    Compte empty;
    EXPECT_EQ(empty.CalIndexDebut("01", "01", "2024"), 1);
    EXPECT_EQ(empty.CalIndexFin("01", "01", "2024"), 0);

    Compte compte;
    for (const char* date : {"01/03/2024", "02/03/2024", "02/03/2024", "03/03/2024"})
        ecrit(compte, date);
    struct Case
    {
        const char* date;
        qint32 debut;
        qint32 fin;
    };
    for (const Case& c : {Case{"28/02/2024", 1, 0}, Case{"01/03/2024", 1, 1}, Case{"02/03/2024", 2, 3},
                          Case{"03/03/2024", 4, 4}, Case{"04/03/2024", 5, 4}, Case{"31/12/2099", 5, 4}}) {
        const QStringList parts = QString(c.date).split(u'/');
        EXPECT_EQ(compte.CalIndexDebut(parts[0], parts[1], parts[2]), c.debut) << c.date;
        EXPECT_EQ(compte.CalIndexFin(parts[0], parts[1], parts[2]), c.fin) << c.date;
    }
}

// Replacing row 0 takes it out and places the edited record after the rows of its date. So a2
// follows b with rank 3, b keeps rank 2, and rank 1 is left unused.
TEST(Compte, RemplaceOperationMovesTheOperationAfterItsDateAndLeavesAGap)
{
    Compte compte;
    ecrit(compte, "05/03/2024", "a");
    ecrit(compte, "05/03/2024", "b");
    ecrit(compte, "06/03/2024", "c");
    // Clears the modified flag so the check below shows the replacement set it again.
    compte.OublieModifications();
    // Stands for row 0 being open for editing. The replacement must reset the edited row to -1.
    RegistreDeTest::NumOpEdit(compte) = 0;
    oLigne edited = operation("05/03/2024", "a2");
    compte.RemplaceOperation(0, edited);
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"b", "a2", "c"}));
    EXPECT_EQ(datesEtRangs(compte), QStringList({"05/03/2024#2", "05/03/2024#3", "06/03/2024#1"}));
    EXPECT_TRUE(compte.bmodif);
    EXPECT_EQ(compte.NumOpEdit(), -1);

    oLigne moved = operation("01/01/2024", "c2");
    // A replacement with an earlier date moves the row to the top.
    compte.RemplaceOperation(2, moved);
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"c2", "b", "a2"}));
}

// Days 1 to 28 fill rows 0 to 27. With five visible rows scrolled to 10, rows 10 to 14 are in
// view.
TEST(Compte, ANewRowOutOfViewBecomesTheFirstVisibleRow)
{
    Compte compte;
    for (int day = 1; day <= 28; ++day)
        ecrit(compte, QString("%1/02/2024").arg(day));
    RegistreDeTest::Liste(compte).SetVisibleRowCount(5);
    compte.DefileRegistre(10);
    ecrit(compte, "12/02/2024"); // row 12, in view
    EXPECT_EQ(compte.ListOperation.ScrollPosition(), 10);
    // The earlier write shifted day 14 down to row 14, so this write lands on row 15, one below
    // the view, and the view scrolls so that row 15 is first.
    ecrit(compte, "14/02/2024"); // row 15, just below the view
    EXPECT_EQ(compte.ListOperation.ScrollPosition(), 15);
    ecrit(compte, "01/01/2024"); // row 0, above the view
    EXPECT_EQ(compte.ListOperation.ScrollPosition(), 0);
}

// On the date column the comparison answers true and gives -1 or 1, never 0. Equal date and rank
// give -1 either way, as 1 against 3 ("1" against "1,00") and row 1 against itself show. An empty
// date sorts before any date.
TEST(Compte, DateComparisonOrdersByDateThenRankAndNeverAnswersEqual)
{
    Compte compte;
    ajouteLigne(compte, "05/03/2024", "2");
    ajouteLigne(compte, "05/03/2024", "1");
    ajouteLigne(compte, "04/03/2024", "9");
    ajouteLigne(compte, "05/03/2024", "1,00");
    ajouteLigne(compte, "", "");
    ajouteLigne(compte, "31/12/2099", "1");
    struct Case
    {
        int row1;
        int row2;
        int expected;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{1, 0, -1}, Case{2, 1, -1}, Case{0, 2, 1}, Case{1, 3, -1}, Case{3, 1, -1},
                          Case{1, 1, -1}, Case{4, 2, -1}, Case{5, 0, 1}}) {
        int result = 0;
        EXPECT_TRUE(compte.ListOperation_CompareRows(c.row1, c.row2, Compte::ColDate, result));
        EXPECT_EQ(result, c.expected) << c.row1 << " vs " << c.row2;
    }
    int untouched = 7;
    // For text columns the comparison declines, returning false and leaving the result unchanged.
    for (int textColumn : {0, 2, 3, 4, 8})
        EXPECT_FALSE(compte.ListOperation_CompareRows(0, 1, textColumn, untouched));
    EXPECT_EQ(untouched, 7);
}

// The debit column sorts ascending with an empty cell as 0: -3, empty, 20, 1234.5. A non-date sort
// leaves the flag at 0.
TEST(Compte, AmountComparisonCountsAnEmptyCellAsZero)
{
    Compte compte;
    ajouteLigne(compte, "01/01/2024", "1", "a", routines::Dble2Util(1234.5));
    ajouteLigne(compte, "01/01/2024", "2", "b", "");
    ajouteLigne(compte, "01/01/2024", "3", "c", routines::Dble2Util(-3));
    ajouteLigne(compte, "01/01/2024", "4", "d", routines::Dble2Util(20));
    compte.TrieRegistre(Compte::ColDebit);
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"c", "b", "d", "a"}));
    EXPECT_EQ(compte.TriListOperation(), 0);
}

// Rotating the start order five times puts each date first once. Each sort must still give
// calendar order over a span of 1950 to 2099.
TEST(Compte, FarApartDatesSortInCalendarOrderFromAnyStart)
{
    const QStringList calendar = {"01/01/1950", "15/06/1985", "01/01/2000", "31/12/2060", "31/12/2099"};
    QStringList shuffled = {"31/12/2060", "01/01/1950", "31/12/2099", "01/01/2000", "15/06/1985"};
    for (int turn = 0; turn < 5; ++turn) {
        Compte compte;
        for (const QString& date : shuffled)
            ajouteLigne(compte, date, "1");
        compte.TriParDateUp();
        EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDate), calendar);
        shuffled.move(0, 4);
    }
}

// The sort is stable both ways. Descending reverses the two dates, but c, d, e and a, b keep their
// insertion order within their date.
TEST(Compte, RowsOfTheSameDateAndRankKeepTheirOrderWhenSorted)
{
    Compte compte;
    ajouteLigne(compte, "02/01/2024", "1", "c");
    ajouteLigne(compte, "01/01/2024", "1", "a");
    ajouteLigne(compte, "02/01/2024", "1", "d");
    ajouteLigne(compte, "01/01/2024", "1", "b");
    ajouteLigne(compte, "02/01/2024", "1", "e");
    compte.TriParDateUp();
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"a", "b", "c", "d", "e"}));
    compte.TrieRegistre(Compte::ColDate, framework::ListBoxModel::SortDescending);
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"c", "d", "e", "a", "b"}));
}

// Sorting by a text column orders the rows as comparing their texts two by
// two ignoring case does (the list's own comparison), both ways, texts equal
// but for case and repeated texts keeping their order: accents, case,
// empty texts, shared and separate copies of one text.
TEST(Compte, TextColumnsSortAsTheirTextsComparedIgnoringCase)
{
    const QStringList texts = {"Épicerie", "épicerie", "EPICERIE", "epicerie", "",    " ",        "x",
                               "X",        "Loyer",    "loyer ",   "Zoé",      "zoe", "Ångström", "a",
                               "B",        "b",        "Café",     "CAFÉ",     "café"};
    // A fixed seed makes the random texts the same on every run.
    QRandomGenerator random(20261213);
    for (const int column : {Compte::ColPointage, Compte::ColNature, Compte::ColDescription, Compte::ColCategorie}) {
        for (const int direction : {framework::ListBoxModel::SortAscending, framework::ListBoxModel::SortDescending}) {
            Compte compte;
            // A bare list model fed the same cells gives the reference order from the list's own
            // header sort.
            framework::ListBoxModel plain(Compte::NbColonnesOperation);
            for (int row = 0; row < 300; ++row) {
                // Each row's rank holds its insertion number, so the two sorted orders can be
                // compared by that column alone.
                QStringList cells(Compte::ColRangJour + 1);
                cells[Compte::ColDate] = QStringLiteral("01/01/2024");
                cells[Compte::ColRangJour] = QString::number(row);
                // A copy of its own now and then, as texts typed apart are.
                const QString& text = texts[random.bounded(int(texts.size()))];
                cells[column] = random.bounded(3) == 0 ? QString(text.constData(), text.size()) : text;
                RegistreDeTest::Liste(compte).AddRowCells(cells);
                plain.AddRowCells(cells);
            }
            compte.TrieRegistre(column, direction);
            plain.SetColumnSortDirection(column, direction);
            plain.PressHeader(column);
            EXPECT_EQ(colonne(compte.ListOperation, Compte::ColRangJour), colonne(plain, Compte::ColRangJour))
                << column << " " << direction;
        }
    }
}

// Positions outside the register are kept within it: 9, past the one row, appends at the end, and
// -3 inserts at the start.
TEST(Compte, ClassementKeepsAPositionOutsideTheRegisterWithinIt)
{
    Compte compte;
    ecrit(compte, "01/01/2024", "a");
    oLigne ligne = operation("02/01/2024", "far");
    ligne.jour = "02";
    ligne.mois = "01";
    compte.Classement(9, ligne);
    compte.Classement(-3, ligne);
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"far", "a", "far"}));
    EXPECT_EQ(compte.ListOperation.Cell(2, Compte::ColDate), "02/01/2024");
}

// Initial balance 100 with debits 10 and 1. A descending date sort leaves the flag at 0 and the
// balance cells empty. An ascending one sets the flag to 1 and sums 100-1=99, then 99-10=89.
TEST(Compte, HeadingPressKeepsTheDateOrderFlagAndTheBalances)
{
    Compte compte;
    RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(100);
    ajouteLigne(compte, "02/01/2024", "1", "b", routines::Dble2Util(10));
    ajouteLigne(compte, "01/01/2024", "1", "a", routines::Dble2Util(1));

    compte.TrieRegistre(Compte::ColDate, framework::ListBoxModel::SortDescending);
    // The header press on the date column answers true.
    EXPECT_TRUE(compte.ListOperation_HeaderPressed(Compte::ColDate));
    EXPECT_EQ(compte.TriListOperation(), 0);
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde), QStringList({"", ""})) << "not recomputed";

    compte.TrieRegistre(Compte::ColDate, framework::ListBoxModel::SortAscending);
    EXPECT_EQ(compte.TriListOperation(), 1);
    EXPECT_EQ(compte.ListOperation.SortedColumn(), Compte::ColDate);
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"a", "b"}));
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde),
              QStringList({routines::Dble2Util(99), routines::Dble2Util(89)}));

    compte.TrieRegistre(Compte::ColDescription);
    EXPECT_EQ(compte.TriListOperation(), 0);
}

// Random days 1 to 28, months 1 to 12, years 1990 to 2030 and ranks 1 to 4. The check walks
// adjacent rows by CleDate, then by numeric rank.
TEST(Compte, TriParDateUpOrdersAHundredThousandRows)
{
    Compte compte;
    QRandomGenerator random(11);
    constexpr int count = 100000;
    for (int row = 0; row < count; ++row) {
        const QString date = QString("%1/%2/%3")
                                 .arg(random.bounded(1, 29), 2, 10, QChar(u'0'))
                                 .arg(random.bounded(1, 13), 2, 10, QChar(u'0'))
                                 .arg(random.bounded(1990, 2031));
        ajouteLigne(compte, date, QString::number(random.bounded(1, 5)), QString(), routines::Dble2Util(1));
    }
    compte.TriParDateUp();
    ASSERT_EQ(compte.ListOperation.ListCount(), count);
    EXPECT_EQ(compte.TriListOperation(), 1);
    for (int row = 1; row < count; ++row) {
        const qint64 before = Compte::CleDate(compte.ListOperation.Cell(row - 1, Compte::ColDate));
        const qint64 after = Compte::CleDate(compte.ListOperation.Cell(row, Compte::ColDate));
        ASSERT_LE(before, after);
        if (before == after)
            ASSERT_LE(compte.ListOperation.Cell(row - 1, Compte::ColRangJour).toInt(),
                      compte.ListOperation.Cell(row, Compte::ColRangJour).toInt());
    }
    // Each row debits 1 and no initial balance is set, so the last balance is -100000.
    EXPECT_EQ(compte.ListOperation.Cell(count - 1, Compte::ColSolde), routines::Dble2Util(-count));
}

// CleDate builds yyyymmdd as a number, so 25/12/2024 gives 20241225 and an empty text gives 0. A
// six-digit year gives 9999990101, past the 32-bit range. CleMois builds yyyymm.
TEST(Compte, DateKeysAreWiderThanThirtyTwoBits)
{
    EXPECT_EQ(Compte::CleDate("25/12/2024"), 20241225);
    EXPECT_EQ(Compte::CleDate(""), 0);
    EXPECT_EQ(Compte::CleDate("01", "01", "999999"), qint64(9999990101));
    EXPECT_GT(Compte::CleDate("01", "01", "99999999999"), Compte::CleDate("31", "12", "999999"));
    EXPECT_EQ(Compte::CleMois(QDate(2024, 2, 29)), 202402);
}

// A day written without its leading zero (" 1/02/2024", as older versions
// could store it) is still that day: it sorts after the last day of the
// month before, and the running balances are summed in that order.
TEST(Compte, ADayWithoutItsLeadingZeroSortsByItsDay)
{
    // The initial balance is 10000 and the debits are 1, 10, 100 and 1000. Sorted order x, a, b, c
    // gives balances 9000, 8999, 8989 and 8889.
    Compte compte;
    RegistreDeTest::FieldSoldeInit(compte) = routines::Dble2UtilSple(10000);
    ajouteLigne(compte, "31/01/2024", "1", "a", routines::Dble2Util(1));
    ajouteLigne(compte, " 1/02/2024", "1", "b", routines::Dble2Util(10));
    ajouteLigne(compte, "02/02/2024", "1", "c", routines::Dble2Util(100));
    ajouteLigne(compte, "10/01/2024", "1", "x", routines::Dble2Util(1000));
    compte.TriParDateUp();
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColDescription), QStringList({"x", "a", "b", "c"}));
    EXPECT_EQ(colonne(compte.ListOperation, Compte::ColSolde),
              QStringList({routines::Dble2Util(9000), routines::Dble2Util(8999), routines::Dble2Util(8989),
                           routines::Dble2Util(8889)}));
}
