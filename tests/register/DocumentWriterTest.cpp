/*
 * Checks the text document DocumentWriter makes from a Compte, and what saving that document does
 * to files on disk. Most tests fill a FixtureCompte through RegistreDeTest and take its lines
 * through writeAll. They then compare those lines with the expected layout: header lines, the row
 * count, one TAB-ended line per row, the balances and settings, the monthly and yearly automatic
 * rows each after its count, and the budget lines after theirs. Other tests save through
 * SaveOperation, Enregistre or EnregistreSous, then read the file back to check it holds exactly
 * the bytes of those lines or, on failure, its old content. Several tests read the written lines
 * into a fresh account to show each value comes back in its place.
 */
#include "DocumentTestBase.h"

#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "framework/core/WriteFailure.h"
#include "register/DocumentWriter.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/TestFiles.h"
#include "text/AmountText.h"
#include "text/ErreursTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace test_support;

using framework::WriteFailure;
using namespace document_fixtures;

namespace {

// WriteFile, its folder made first where it is missing.
bool writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return WriteFile(path, content);
}

// The bytes a save writes: every line ended by LF.
QByteArray documentBytes(const QStringList& documentLines)
{
    QByteArray bytes;
    for (const QString& line : documentLines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

// Lines for the whole register, rows 1 to the last. With keepOrder true the rows are written as
// they stand; with false the writer first puts them in date order, as
// DateOrderUnlessTheOrderIsKept shows.
QStringList writeAll(Compte& compte, bool keepOrder = false)
{
    return DocumentWriter(compte).Lines(1, compte.ListOperation.ListCount(), keepOrder);
}

// Cells go in the order of a row line's fields: the mark first, the description fourth, debit and
// credit sixth and seventh, the balance eighth and the rank ninth.
void addRow(Compte& compte, const QStringList& cells)
{
    RegistreDeTest::Liste(compte).AddRowCells(cells);
}

class DocumentWriterTest : public DocumentTestBase
{
protected:
    // gtest builds a fresh fixture for each test, so every test writes into its own temporary
    // folder, and that folder is removed afterwards.
    QTemporaryDir folder;
};

TEST_F(DocumentWriterTest, WritesTheCurrentLayoutLineByLine)
{
    FixtureCompte compte;
    RegistreDeTest::FieldSoldeInit(compte) = "1000,00";
    RegistreDeTest::FieldSoldeBanque(compte) = "955,00";
    addRow(compte, {"X", "01/02/2024", "Carte", "Pain", "Maison", "45,00", "", "955,00", "1"});
    addRow(compte, {" ", "01/02/2024", "0000012", "Garage", "Voiture", "", "1 234,50", "2 189,50", "2,00"});
    RegistreDeTest::TriListOperation(compte) = 1;
    RegistreDeTest::joursaisie(compte) = "1";
    RegistreDeTest::moissaisie(compte) = "2";
    RegistreDeTest::anneesaisie(compte) = "2024";
    RegistreDeTest::numerocheque(compte) = "13";
    RegistreDeTest::FieldOpAutoMois(compte).AddRowCells({" ", "05", "Virt. Auto", "Loyer", "Maison", "650,00", ""});
    RegistreDeTest::FieldOpAutoAnnee(compte).AddRowCells(
        {"♪", "05 J....J......", "Virement", "Impôts", "Maison", "", "1 000,00", "", "0106"});
    routines::StatJourDebut = "1";
    routines::StatMoisDebut = "1";
    routines::statAnneeDebut = "2024";
    routines::StatJourFin = "31";
    routines::statMoisFin = "12";
    routines::statAnneeFin = "2024";
    RegistreDeTest::Frame(compte).left = 10;
    RegistreDeTest::Frame(compte).top = 50;
    RegistreDeTest::Frame(compte).width = 747;
    RegistreDeTest::Frame(compte).height = 300;
    RegistreDeTest::SaisieLeft(compte) = 650;
    RegistreDeTest::SaisieTop(compte) = 51;
    RegistreDeTest::SaisieAutoMensLeft(compte) = 652;
    RegistreDeTest::SaisieAutoMensTop(compte) = 53;
    routines::gSaisieAutoAnLeft = 654;
    routines::gSaisieAutoAnTop = 55;
    RegistreDeTest::gDateAuto(compte) = 202402;
    RegistreDeTest::NbBudget(compte) = 1;
    RegistreDeTest::ListeBudget(compte)[0] = "Maison\t100.00\t1200.00";

    // With two rows the lines run as follows: three header lines, with the row count at index 2,
    // and the rows at 3 and 4. Then come the initial and bank balances, the three entry date
    // fields, the cheque number padded to seven digits, the monthly count and row, the yearly
    // count and row, and six statistics dates. Last come the four frame values, three left/top
    // pairs, gDateAuto, the budget count and the budget line. Amounts get a point and no group
    // separator, so "1 234,50" becomes 1234.50 and an empty debit becomes 0.00.
    const QStringList expected = {
        "-300",
        "2%,10%,8%,1*,10%,10%,10%,10%,0",
        "2",
        "X\t01/02/2024\tCarte\tPain\tMaison\t45.00\t0.00\t955.00\t1\t",
        " \t01/02/2024\t0000012\tGarage\tVoiture\t0.00\t1234.50\t2189.50\t2\t",
        "1000.00",
        "955.00",
        "1",
        "2",
        "2024",
        "0000013",
        "1",
        " \t05\tVirt. Auto\tLoyer\tMaison\t650.00\t0.00\t",
        "1",
        "♪\t05 J....J......\tVirement\tImpôts\tMaison\t0.00\t1000.00\t\t0106\t",
        "1",
        "1",
        "2024",
        "31",
        "12",
        "2024",
        "10",
        "50",
        "747",
        "300",
        "650",
        "51",
        "652",
        "53",
        "654",
        "55",
        "202402",
        "1",
        "Maison\t100.00\t1200.00",
    };
    EXPECT_EQ(writeAll(compte), expected);
}

TEST_F(DocumentWriterTest, EmptyRegisterAndLineCounts)
{
    struct Case
    {
        int monthly, yearly, budget;
    };
    // Counts of monthly rows, yearly rows and budget lines; each line they add comes on top of the
    // 29 lines an empty register writes.
    const Case cases[] = {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {1, 1, 4}};
    for (const Case& item : cases) {
        FixtureCompte compte;
        RegistreDeTest::FieldSoldeInit(compte) = "12,50";
        RegistreDeTest::FieldSoldeBanque(compte) = "";
        for (int row = 0; row < item.monthly; ++row)
            RegistreDeTest::FieldOpAutoMois(compte).AddRowCells({" ", "05", "", "", "", "", ""});
        for (int row = 0; row < item.yearly; ++row)
            RegistreDeTest::FieldOpAutoAnnee(compte).AddRowCells({"", "05", "", "", "", "", "", "", "01"});
        RegistreDeTest::NbBudget(compte) = item.budget;
        // NbBudget may exceed the lines held. Growing the list keeps the count from being cut down
        // to the lines, which BudgetCountIsBoundedByTheLines shows would happen.
        if (compte.ListeBudget().size() < item.budget)
            RegistreDeTest::ListeBudget(compte).resize(item.budget);
        const QStringList lines = writeAll(compte);
        // The 29 fixed lines are 3 header, 2 balances, 3 entry date, 1 cheque, 2 automatic row
        // counts, 6 statistics dates, 4 frame, 6 positions, gDateAuto and the budget count.
        EXPECT_EQ(lines.size(), item.monthly + item.yearly + item.budget + 29);
        EXPECT_EQ(lines.at(2), "0");
        EXPECT_EQ(lines.at(3), "12.50");
        // With no rows the initial balance is at 3 and the bank balance at 4; an empty bank
        // balance is written as 0.00.
        EXPECT_EQ(lines.at(4), "0.00");
        EXPECT_EQ(lines.at(8), "0000000");
        // The budget count sits just before the budget lines, so with 4 budget lines it is fifth
        // from the end.
        EXPECT_EQ(lines.at(lines.size() - item.budget - 1), QString::number(item.budget));
        if (item.budget == 0) {
            EXPECT_EQ(lines.last(), "0");
        }
    }
}

TEST_F(DocumentWriterTest, RowLinesEndWithATabAndEmptyAmountsAreZero)
{
    FixtureCompte compte;
    addRow(compte, {"", "01/02/2024", "", "", "", "", "", "", ""});
    addRow(compte, {"x", "02/02/2024", "n", "d", "c", "1,5", "", "-3,25", "7,00"});
    RegistreDeTest::TriListOperation(compte) = 1;
    RegistreDeTest::FieldOpAutoMois(compte).AddRowCells({});
    RegistreDeTest::FieldOpAutoAnnee(compte).AddRowCells({});
    const QStringList lines = writeAll(compte, true);
    // An empty rank is written as 0 and empty amounts as 0.00; in the next row "1,5" becomes 1.50
    // and the rank "7,00" becomes 7.
    EXPECT_EQ(lines.at(3), "\t01/02/2024\t\t\t\t0.00\t0.00\t0.00\t0\t");
    EXPECT_EQ(lines.at(4), "x\t02/02/2024\tn\td\tc\t1.50\t0.00\t-3.25\t7\t");
    // Index 12 is the monthly row: two rows put the balances at 5 and 6, the entry date at 7 to 9,
    // the cheque at 10 and the monthly count at 11. A row given no cells writes five empty text
    // fields and its two amounts; the yearly row at 14 ends with two more empty fields.
    EXPECT_EQ(lines.at(12), "\t\t\t\t\t0.00\t0.00\t");
    EXPECT_EQ(lines.at(14), "\t\t\t\t\t0.00\t0.00\t\t\t");
}

TEST_F(DocumentWriterTest, RankIsTheWholeNumberItsCellReadsAs)
{
    // The rank written is the leading number of the cell. A space before it and a sign are
    // allowed, and only ASCII digits count. A point or an exponent is taken only as these cases
    // show ("1e3" gives 1000, "3.9" gives 3), while a comma or a space ends the number. Anything
    // beyond the 32-bit range is written as 2147483647.
    const std::pair<QString, QString> cases[] = {
        {"7", "7"},
        {"007", "7"},
        {"0", "0"},
        {"00", "0"},
        {"", "0"},
        {"-3", "-3"},
        {"+4", "4"},
        {" 5", "5"},
        {"12abc", "12"},
        {"3.9", "3"},
        {"1e3", "1000"},
        {"x", "0"},
        {"123456789", "123456789"},
        {"1234567890", "1234567890"},
        {"9999999999", "2147483647"},
        {"\u0663", "0"},
        {"8\u0663", "8"},
        {"1,00", "1"},
        {"12,00", "12"},
        {"0,00", "0"},
        {"00,5", "0"},
        {"7 000,00", "7"},
        {"1,5e3", "1"},
        {"123456789,00", "123456789"},
        {"1234567890,00", "1234567890"},
        {"1.00", "1"},
        {"3.99", "3"},
        {"2.999", "2"},
        {"4.", "4"},
        {"6..5", "6"},
        {"1.5e1", "15"},
        {"9E2", "900"},
        {"5e", "5"},
    };
    FixtureCompte compte;
    for (const auto& [cell, written] : cases)
        addRow(compte, {" ", "01/02/2024", "", "", "", "1,00", "", "", cell});
    RegistreDeTest::TriListOperation(compte) = 1;
    const QStringList lines = writeAll(compte, true);
    for (int row = 0; row < int(std::size(cases)); ++row)
        EXPECT_EQ(lines.at(3 + row).split(u'\t').at(8), cases[row].second) << cases[row].first.toStdString();
}

TEST_F(DocumentWriterTest, ChequeNumberHasSevenDigits)
{
    // Only the leading digits are kept, and they are padded with zeros to seven; a longer number
    // stays as it is, and no digits give 0000000.
    const std::pair<QString, QString> cases[] = {
        {"12", "0000012"},     {"", "0000000"},          {"abc", "0000000"},   {"0000012", "0000012"},
        {"123456", "0123456"}, {"12345678", "12345678"}, {"12abc", "0000012"},
    };
    for (const auto& [held, written] : cases) {
        FixtureCompte compte;
        RegistreDeTest::numerocheque(compte) = held;
        EXPECT_EQ(writeAll(compte).at(8), written) << held.toStdString();
    }
}

TEST_F(DocumentWriterTest, SeparatorsInsideCellsBecomeSpaces)
{
    FixtureCompte compte;
    // The cells hold a TAB, a LF, a CR and a CRLF; each of these characters becomes one space, so
    // "cr\rlf\r\n" is written as "cr lf" followed by two spaces.
    addRow(compte, {" ", "01/02/2024", "a\tb", "line\none", "cr\rlf\r\n", "1,00", "", "", "1"});
    RegistreDeTest::TriListOperation(compte) = 1;
    RegistreDeTest::FieldOpAutoMois(compte).AddRowCells({" ", "05", "n\t", "d\n", "c", "", ""});
    RegistreDeTest::FieldOpAutoAnnee(compte).AddRowCells({"", "05", "", "x\ry", "", "", "", "\t", "01\n"});
    RegistreDeTest::joursaisie(compte) = "1\n";
    routines::StatJourDebut = "2\r";
    RegistreDeTest::NbBudget(compte) = 1;
    RegistreDeTest::ListeBudget(compte)[0] = "Maison\t1.00\n\t2.00";
    const QStringList lines = writeAll(compte);
    EXPECT_EQ(lines.at(3), " \t01/02/2024\ta b\tline one\tcr lf  \t1.00\t0.00\t0.00\t1\t");
    EXPECT_EQ(lines.at(6), "1 ");
    // In a budget line only the line-end characters become spaces; its own TABs are written
    // unchanged.
    EXPECT_EQ(lines.last(), "Maison\t1.00 \t2.00");
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r')) << line.toStdString();

    // Read back, every row and value stays in its place.
    FixtureCompte back;
    // Reading the lines back proves no separator shifted a field: each value is found in its
    // column with its spaces.
    back.read(documentBytes(lines));
    EXPECT_EQ(back.ListOperation.Cell(0, Compte::ColDescription), "line one");
    EXPECT_EQ(back.FieldOpAutoAnnee().Cell(0, Compte::ColAutoMoisChoisis), "01 ");
    EXPECT_EQ(routines::StatJourDebut, "2 ");
    EXPECT_EQ(back.NbBudget(), 1);
}

// A save makes the bytes of its rows itself, chunk by chunk: they must be
// those of the lines, whatever the cells hold.
TEST_F(DocumentWriterTest, SavedRowsAreTheBytesOfTheirLines)
{
    // A character built from TextInputStream::EscapeBase is put in a cell, so the saved bytes must
    // still match the lines whatever code point the cell holds.
    const QChar escapedByte(char16_t(framework::TextInputStream::EscapeBase + 0xE9));
    // The rows hold accented letters, an emoji, lone surrogate halves, TABs and line ends, narrow
    // no-break group spaces and odd amounts, and the fifth row is empty.
    const QStringList rows[] = {
        {" ", "01/02/2024", "Carte", "Caf\u00E9 cr\u00E8me", "Sant\u00E9", "12,50", "", "", "3"},
        {"X", "01/02/2024", "Pr\u00E9l\u00E8vement", "\u00E9t\u00E9\tpay\u00E9\r\n", "\u20AC\nfin", "", "1\u202F234,56",
         "-0,00", "12"},
        {" ", "02/02/2024", "\U0001F600", QString("a") + QChar(0xD83D) + "\tb", QString(QChar(0xDE00)), "1,005", "",
         "12 \u20AC", "x"},
        {" ", "02/02/2024", "Caf" + QString(escapedByte) + "\t", "line\none", "", "", "123456789012345678,00", "1e3",
         "-7"},
        {" ", "03/02/2024", "", "", "", "", "", "", ""},
    };
    FixtureCompte compte;
    // Enough rows for chunks built side by side.
    for (int row = 0; row < 2 * 4096 + 5; ++row)
        addRow(compte, rows[row % std::size(rows)]);
    RegistreDeTest::TriListOperation(compte) = 1;
    const QString path = folder.filePath("Compte.tvl");
    framework::TextOutputStream stream;
    ASSERT_TRUE(stream.Create(path));
    compte.SaveOperation(stream, 1, compte.ListOperation.ListCount(), true);
    ASSERT_TRUE(stream.Close());

    QByteArray expected;
    for (const QString& line : writeAll(compte, true))
        expected += framework::TextOutputStream::Utf8(line) + '\n';
    EXPECT_EQ(ReadFile(path), expected);
}

// The running balances wait as numbers until their texts are needed: a
// save writes the bytes their texts would give, the texts made or not, the
// number settings changed since the balances were summed or not.
TEST_F(DocumentWriterTest, BalancesWaitingAsNumbersAreWrittenAsTheirTexts)
{
    // Debit and credit: sums a hair off zero either way, halves of a
    // hundredth, and balances too long to be read back digit for digit.
    const std::pair<QString, QString> amounts[] = {
        {"", "0,2"},
        {"0,3", ""},
        {"0,01", ""},
        {"", "0,01"},
        {"0,1", ""},
        {"", "99\u202F999\u202F999\u202F999\u202F999,99"},
        {"99\u202F999\u202F999\u202F999\u202F999,99", ""},
        {"", "12\u202F345\u202F678\u202F901,23"},
        {"1\u202F234,5", ""},
        {"0,005", ""},
        {"12\u202F345\u202F678\u202F901,23", ""},
    };
    const auto account = [&amounts](FixtureCompte& compte) {
        RegistreDeTest::FieldSoldeInit(compte) = "0,1";
        // Enough rows for chunks written side by side.
        for (int row = 0; row < 2 * 4096 + 5; ++row) {
            const auto& [debit, credit] = amounts[size_t(row) % std::size(amounts)];
            addRow(compte, {" ", "01/02/2024", "", "", "", debit, credit, "", "1"});
        }
        RegistreDeTest::TriListOperation(compte) = 1;
        // Sums the running balances once, before any balance text is asked for.
        compte.CalcSolde();
    };
    const auto textsMade = [](FixtureCompte& compte) {
        for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
            compte.ListOperation.CellRef(row, Compte::ColSolde);
    };
    const auto saved = [this](FixtureCompte& compte) {
        const QString path = folder.filePath("Compte.tvl");
        framework::TextOutputStream stream;
        EXPECT_TRUE(stream.Create(path));
        compte.SaveOperation(stream, 1, compte.ListOperation.ListCount(), true);
        EXPECT_TRUE(stream.Close());
        return ReadFile(path);
    };

    FixtureCompte compte;
    account(compte);
    const QStringList asNumbers = writeAll(compte, true);
    const QByteArray savedAsNumbers = saved(compte);
    // The row at index 4 is a debit of 0,1. From 0,1 the balance goes +0,2 → 0,3, −0,3 → 0,00,
    // −0,01 → −0,01, +0,01 → 0,00 and −0,1 → −0,10, and it is written as -0.10.
    EXPECT_EQ(asNumbers.at(3 + 4), " \t01/02/2024\t\t\t\t0.10\t0.00\t-0.10\t1\t");
    textsMade(compte);
    EXPECT_EQ(writeAll(compte, true), asNumbers);
    EXPECT_EQ(saved(compte), savedAsNumbers);

    // The settings changed since the balances were summed, the bank balance
    // summed again or not.
    for (const bool bankBalance : {false, true}) {
        SCOPED_TRACE(bankBalance);
        FixtureCompte changed;
        account(changed);
        // The default locale is changed only after account() has summed the balances, so the
        // written texts must not depend on settings that changed after the summing.
        ScopedDefaultLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
        // In the true case the bank balance is summed again under the changed locale, while the
        // running balances stay as summed before.
        if (bankBalance)
            changed.CalcSoldeBanque();
        const QStringList afterChange = writeAll(changed, true);
        const QByteArray savedAfterChange = saved(changed);
        textsMade(changed);
        EXPECT_EQ(writeAll(changed, true), afterChange);
        EXPECT_EQ(saved(changed), savedAfterChange);
    }
}

TEST_F(DocumentWriterTest, DateOrderUnlessTheOrderIsKept)
{
    const auto account = [](FixtureCompte& compte) {
        addRow(compte, {" ", "02/02/2024", "", "b", "", "", "", "", "1"});
        addRow(compte, {" ", "01/02/2024", "", "c", "", "", "", "", "1"});
        addRow(compte, {" ", "03/02/2024", "", "a", "", "", "", "", "1"});
        // Sorting by description sets TriListOperation to 0 and puts "a" first.
        compte.TrieRegistre(Compte::ColDescription);
        ASSERT_EQ(compte.TriListOperation(), 0);
        ASSERT_EQ(compte.ListOperation.Cell(0, Compte::ColDescription), "a");
    };
    const auto descriptions = [](const QStringList& lines) {
        return QStringList{lines.at(3).section(u'\t', 3, 3), lines.at(4).section(u'\t', 3, 3),
                           lines.at(5).section(u'\t', 3, 3)};
    };

    FixtureCompte kept;
    account(kept);
    // Kept order writes the rows as sorted by description and leaves both the flag and the rows of
    // the account as they were.
    EXPECT_EQ(descriptions(writeAll(kept, true)), QStringList({"a", "b", "c"}));
    EXPECT_EQ(kept.TriListOperation(), 0);
    EXPECT_EQ(kept.ListOperation.Cell(0, Compte::ColDescription), "a");

    FixtureCompte sorted;
    account(sorted);
    // Without kept order the writer puts the rows in date order, 01, 02 and 03, in the account
    // itself, and sets TriListOperation to 1.
    EXPECT_EQ(descriptions(writeAll(sorted, false)), QStringList({"c", "b", "a"}));
    EXPECT_EQ(sorted.TriListOperation(), 1);
    EXPECT_EQ(sorted.ListOperation.Cell(0, Compte::ColDescription), "c");
}

TEST_F(DocumentWriterTest, PartOfTheRegister)
{
    FixtureCompte compte;
    RegistreDeTest::FieldSoldeInit(compte) = "100,00";
    addRow(compte, {"X", "01/02/2024", "", "r1", "", "10,00", "", "", "1"});
    addRow(compte, {" ", "02/02/2024", "", "r2", "", "", "50,00", "", "1"});
    addRow(compte, {"x", "03/02/2024", "", "r3", "", "5,00", "", "", "1"});
    addRow(compte, {"X", "04/02/2024", "", "r4", "", "", "1,00", "", "1"});
    addRow(compte, {" ", "05/02/2024", "", "r5", "", "2,00", "", "", "1"});
    compte.TriParDateUp();
    compte.CalcSoldeBanque();
    // Starting at 100, the pointed rows are r1 −10, r3 −5 and r4 +1, so the bank balance is 86.
    ASSERT_EQ(compte.FieldSoldeBanque(), "86,00");
    compte.MarqueModifie();

    // Rows 2 and 4 selected: the document holds those, opens with the
    // balance before row 2 (90) and carries the bank balance of its rows.
    compte.ChangeSelection(1, true);
    compte.ChangeSelection(3, true);
    // A negative last asks for that many selected rows, counted from row 2. The running balance
    // before row 2 is 100 − 10 = 90, and only r4 is pointed among r2 and r4, so the bank balance
    // is 90 + 1 = 91.
    const QStringList selection = DocumentWriter(compte).Lines(2, -2, false);
    EXPECT_EQ(selection.at(2), "2");
    EXPECT_EQ(selection.at(3).section(u'\t', 3, 3), "r2");
    EXPECT_EQ(selection.at(4).section(u'\t', 3, 3), "r4");
    EXPECT_EQ(selection.at(5), "90.00");
    EXPECT_EQ(selection.at(6), "91.00");
    // Writing a part leaves the changed flag set.
    EXPECT_TRUE(compte.bmodif);

    FixtureCompte back;
    back.read(documentBytes(selection));
    // Read back, the first row's balance equals the one row 2 had in the account, 90 + 50 = 140.
    EXPECT_EQ(back.ListOperation.Cell(0, Compte::ColSolde), compte.ListOperation.Cell(1, Compte::ColSolde));
    back.CalcSoldeBanque();
    EXPECT_EQ(back.FieldSoldeBanque(), "91,00");

    // A range: rows 2 to 3; the whole register: the field's balance.
    const QStringList range = DocumentWriter(compte).Lines(2, 3, false);
    EXPECT_EQ(range.at(2), "2");
    EXPECT_EQ(range.at(5), "90.00");
    // Rows 2 and 3 start from 90, and the pointed r3 takes off 5, giving 85.
    EXPECT_EQ(range.at(6), "85.00");
    const QStringList whole = DocumentWriter(compte).Lines(1, 5, false);
    EXPECT_EQ(whole.at(2), "5");
    EXPECT_EQ(whole.at(8), "100.00");
    EXPECT_EQ(whole.at(9), "86.00");

    // More rows asked than selected: the count says what was written.
    const QStringList fewer = DocumentWriter(compte).Lines(2, -4, false);
    // Asking for four selected rows with only two selected writes two, and the count line says so.
    EXPECT_EQ(fewer.at(2), "2");
    EXPECT_EQ(fewer.at(5), "90.00");
}

// A part opens with the balance before its first row, unpointed rows above
// it included, and carries that balance plus its own rows marked x or X, any
// other mark not counted: read back, it gives the bank balance it carries.
TEST_F(DocumentWriterTest, PartOfTheRegisterCarriesTheBankBalanceOfItsOwnRows)
{
    FixtureCompte compte;
    RegistreDeTest::FieldSoldeInit(compte) = "100,00";
    addRow(compte, {" ", "01/02/2024", "", "r1", "", "40,00", "", "", "1"});
    addRow(compte, {"X", "02/02/2024", "", "r2", "", "", "10,00", "", "1"});
    addRow(compte, {"XX", "03/02/2024", "", "r3", "", "3,00", "", "", "1"});
    addRow(compte, {"x", "04/02/2024", "", "r4", "", "2,00", "", "", "1"});
    addRow(compte, {"-", "05/02/2024", "", "r5", "", "", "7,00", "", "1"});
    compte.TriParDateUp();
    compte.CalcSoldeBanque();
    ASSERT_EQ(compte.FieldSoldeBanque(), "108,00");
    // The running balances are 100 → 60 → 70 → 67 → 65 → 72. Only x and X count as pointed, which
    // gives a bank balance of 100 + 10 − 2 = 108.
    const struct
    {
        const char* what;
        qint32 first;
        qint32 last;
        QList<int> selected;
        const char* initial;
        const char* bank;
    } cases[] = {
        {"rows 2 to 4", 2, 4, {}, "60.00", "68.00"},
        {"rows 2 to 4 selected", 2, -3, {1, 2, 3}, "60.00", "68.00"},
        {"rows 3 and 5 selected, neither pointed", 3, -2, {2, 4}, "70.00", "70.00"},
        {"rows 4 and 5 selected, the last row among them", 4, -2, {3, 4}, "67.00", "65.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The selection is reset for every case, so no row selected for an earlier case remains
        // selected.
        for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
            compte.ChangeSelection(row, c.selected.contains(row));
        const QStringList lines = DocumentWriter(compte).Lines(c.first, c.last, false);
        const int rows = lines.at(2).toInt();
        EXPECT_EQ(lines.at(3 + rows), c.initial);
        EXPECT_EQ(lines.at(4 + rows), c.bank);
        FixtureCompte back;
        back.read(documentBytes(lines));
        back.CalcSoldeBanque();
        // Util2File turns the field's own form, such as "68,00", into the document's "68.00" so
        // the two can be compared.
        EXPECT_EQ(routines::Util2File(back.FieldSoldeBanque()), c.bank);
    }
}

// A part of a long register saved to a file, its rows built in chunks side
// by side: each row written keeps its mark as held, pointed in either case
// or not, beside its own description.
TEST_F(DocumentWriterTest, PartOfALongRegisterWritesEachRowWithItsOwnMark)
{
    const QString marks[] = {"X", " ", "x", "", "XX", "\u2713", "x "};
    FixtureCompte compte;
    // 3 * 4096 + 8 = 12296 rows, each with its index as the description and a mark cycling through
    // seven forms.
    const int count = 3 * 4096 + 8;
    for (int row = 0; row < count; ++row)
        addRow(compte, {marks[row % std::size(marks)], "01/02/2024", "", QString::number(row), "", "1,00", "", "",
                        QString::number(row + 1)});
    RegistreDeTest::TriListOperation(compte) = 1;
    // Two rows of every three, from the second on: enough rows for chunks
    // built side by side.
    QList<int> selected;
    // Rows whose index is not a multiple of three, from index 1 on, are selected, so the part
    // starts at row 2 as passed to SaveOperation.
    for (int row = 1; row < count; ++row) {
        if (row % 3 != 0) {
            compte.ChangeSelection(row, true);
            selected << row;
        }
    }
    const QString path = folder.filePath("Partie.tvl");
    framework::TextOutputStream stream;
    ASSERT_TRUE(stream.Create(path));
    compte.SaveOperation(stream, 2, -qint32(selected.size()), true);
    ASSERT_TRUE(stream.Close());

    const QStringList lines = QString::fromUtf8(ReadFile(path)).split(u'\n');
    ASSERT_EQ(lines.at(2), QString::number(selected.size()));
    for (qsizetype index = 0; index < selected.size(); ++index) {
        const int row = selected.at(index);
        const QStringList fields = lines.at(3 + index).split(u'\t');
        ASSERT_EQ(fields.at(Compte::ColDescription), QString::number(row));
        // Each mark, even "XX", a check mark or "x " with a trailing space, is written as held
        // beside its own description.
        ASSERT_EQ(fields.at(Compte::ColPointage), marks[row % std::size(marks)]) << "row " << row;
    }
}

TEST_F(DocumentWriterTest, BudgetCountIsBoundedByTheLines)
{
    // A negative count is written as 0. A huge count is cut down to the budget lines the fixture
    // holds, written here as 6, and the document length follows the count written.
    const std::pair<qint32, QString> cases[] = {{-5, "0"}, {0, "0"}, {2, "2"}, {2000000000, "6"}};
    for (const auto& [count, written] : cases) {
        FixtureCompte compte;
        RegistreDeTest::NbBudget(compte) = count;
        const QStringList lines = writeAll(compte);
        // With no rows and no automatic rows, the budget count is at index 28.
        EXPECT_EQ(lines.at(28), written);
        EXPECT_EQ(lines.size(), 29 + written.toInt());
    }
}

TEST_F(DocumentWriterTest, SaveAsNamesTheDocumentOnlyOnceItIsWritten)
{
    FixtureCompte compte;
    addRow(compte, {" ", "01/02/2024", "", "r1", "", "10,00", "", "", "1"});
    compte.MarqueModifie();

    // Cancelled: nothing changes, not even the title, and nothing is wrong.
    const Compte::SaveOutcome cancelled = compte.Enregistre(false);
    EXPECT_FALSE(cancelled.written);
    EXPECT_EQ(compte.proposedNames, QStringList({"Sans titre.tvl"}));
    EXPECT_EQ(compte.Title(), "Sans titre");
    EXPECT_TRUE(compte.myFile().isEmpty());
    EXPECT_TRUE(compte.bmodif);
    EXPECT_TRUE(cancelled.failure.isEmpty());
    EXPECT_TRUE(errors.isEmpty());

    // Into a folder that cannot exist (its parent is a file): reported.
    const QString blocker = folder.filePath("blocker");
    ASSERT_TRUE(writeFile(blocker, "not a folder"));
    // The dialog answers with a path whose parent is a plain file, so the folder can never be
    // made.
    compte.saveDialog = [&](const QString&) { return blocker + "/Compte.tvl"; };
    const Compte::SaveOutcome outcome = compte.EnregistreSous();
    EXPECT_FALSE(outcome.written);
    // The failure is returned in the outcome rather than added to errors, and it names the path
    // and the missing folder as its cause.
    EXPECT_EQ(outcome.failure, WriteFailure::Message(blocker + "/Compte.tvl", WriteFailure::Cause::FolderMissing));
    EXPECT_TRUE(errors.isEmpty()) << "the window showing the account shows why";
    EXPECT_EQ(compte.Title(), "Sans titre");
    EXPECT_TRUE(compte.myFile().isEmpty());
    EXPECT_TRUE(compte.bmodif);
    // The file standing in the folder's place keeps its bytes.
    EXPECT_EQ(ReadFile(blocker), "not a folder");

    // Written: the file becomes the document's, named after it.
    const QString path = folder.filePath("Compte.tvl");
    compte.saveDialog = [&](const QString&) { return path; };
    // SaveOutcome is tested here as a bool; a written save takes the file as the document's and
    // names the document after it.
    EXPECT_TRUE(compte.EnregistreSous());
    EXPECT_EQ(compte.myFile(), path);
    EXPECT_EQ(compte.Title(), "Compte.tvl");
    EXPECT_FALSE(compte.bmodif);
    EXPECT_EQ(ReadFile(path), documentBytes(writeAll(compte)));

    // A title that already has the extension, in any case, is proposed as is.
    RegistreDeTest::Title(compte) = "Compte.TVL";
    compte.saveDialog = nullptr;
    compte.proposedNames.clear();
    EXPECT_FALSE(compte.EnregistreSous());
    // With no dialog the save fails, and the name it proposed shows that an existing .TVL
    // extension is kept in its case and not added again.
    EXPECT_EQ(compte.proposedNames, QStringList({"Compte.TVL"}));
    EXPECT_EQ(compte.Title(), "Compte.TVL");
}

TEST_F(DocumentWriterTest, SaveReplacesTheFileOrLeavesItAsItWas)
{
    const QString path = folder.filePath("Compte.tvl");
    ASSERT_TRUE(writeFile(path, "old content\n"));
    FixtureCompte compte;
    for (int row = 0; row < 3; ++row)
        addRow(compte, {" ", "01/02/2024", "Carte", QString("operation %1").arg(row), "", "1,00", "", "", "1"});
    RegistreDeTest::TriListOperation(compte) = 1;
    compte.MarqueModifie();

    // The document's own file in a folder that cannot exist (its parent is a
    // file), which fails even for the administrator.
    const QString blocker = folder.filePath("blocker");
    ASSERT_TRUE(writeFile(blocker, "not a folder"));
    // The document's own file points under a plain file, so no one can write there.
    RegistreDeTest::myFile(compte) = blocker + "/Compte.tvl";
    const Compte::SaveOutcome outcome = compte.Enregistre(true);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(outcome.failure, WriteFailure::Message(blocker + "/Compte.tvl", WriteFailure::Cause::FolderMissing));
    EXPECT_TRUE(errors.isEmpty()) << "the window showing the account shows why";
    EXPECT_TRUE(compte.bmodif);
    EXPECT_EQ(compte.myFile(), blocker + "/Compte.tvl");
    EXPECT_EQ(ReadFile(blocker), "not a folder");
    // A save to the document's own file proposes no name.
    EXPECT_TRUE(compte.proposedNames.isEmpty());

    // Saved: the file holds the document; only now the account is unchanged.
    errors.clear();
    RegistreDeTest::myFile(compte) = path;
    EXPECT_TRUE(compte.Enregistre(true));
    EXPECT_FALSE(compte.bmodif);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(ReadFile(path), documentBytes(writeAll(compte)));
    // Only the saved file and the blocker are in the folder, so no temporary file is left beside
    // them.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), QStringList({"Compte.tvl", "blocker"}));

    // An export through SaveOperation leaves the changed flag alone.
    compte.MarqueModifie();
    framework::TextOutputStream stream;
    ASSERT_TRUE(stream.Create(folder.filePath("export.tvl")));
    // Exporting a range through SaveOperation with false as its last argument leaves the changed
    // flag set.
    compte.SaveOperation(stream, 1, compte.ListOperation.ListCount(), false);
    ASSERT_TRUE(stream.Close());
    EXPECT_TRUE(compte.bmodif);
}

// Without a window to ask, a file changed on disk since the account read it
// or wrote it is never written over; one left as it was, or a new file, is.
TEST_F(DocumentWriterTest, WithoutAWindowASaveLeavesAFileChangedOnDiskAlone)
{
    const QString path = folder.filePath("Compte.tvl");
    FixtureCompte compte;
    addRow(compte, {" ", "01/02/2024", "Carte", "operation", "", "1,00", "", "", "1"});
    RegistreDeTest::TriListOperation(compte) = 1;
    RegistreDeTest::myFile(compte) = path;
    compte.MarqueModifie();
    // The account writes its file first, so its view of the file on disk is the content it saved.
    ASSERT_TRUE(compte.Enregistre(false));

    FixtureCompte read;
    framework::TextInputStream stream;
    ASSERT_TRUE(stream.Open(path));
    // A second account reads that file, so it sees the file as read rather than as written.
    ASSERT_TRUE(read.Lecture(stream));
    stream.Close();
    RegistreDeTest::myFile(read) = path;

    for (FixtureCompte* seen : {&compte, &read}) {
        SCOPED_TRACE(seen == &compte ? "written" : "read");
        seen->MarqueModifie();
        EXPECT_TRUE(seen->Enregistre(false)) << "the file is as the account saw it, or gone";
        // Appends to the file behind the account's back; the save just after must leave these
        // bytes alone.
        ASSERT_TRUE(writeFile(path, ReadFile(path) + "changed elsewhere\n"));
        const QByteArray changed = ReadFile(path);
        seen->MarqueModifie();
        // Called with true this time, the save refuses the changed file, keeps the changed flag
        // and adds no error.
        EXPECT_FALSE(seen->Enregistre(true));
        EXPECT_EQ(ReadFile(path), changed);
        EXPECT_TRUE(seen->bmodif);
        EXPECT_TRUE(errors.isEmpty());
        // Gone, the file has nothing to lose: the next save writes it anew.
        QFile::remove(path);
    }
}

// A write that fails half way (file size limit, full disk) must be seen, or
// the truncated file would replace the old one.
TEST_F(DocumentWriterTest, SaveFailingWhileWritingKeepsTheOldFile)
{
    const QString path = folder.filePath("Compte.tvl");
    ASSERT_TRUE(writeFile(path, "old content\n"));
    FixtureCompte compte;
    RegistreDeTest::myFile(compte) = path;
    for (int row = 0; row < 300; ++row)
        addRow(compte, {" ", "01/02/2024", "Carte", QString("operation %1").arg(row), "", "1,00", "", "", "1"});
    RegistreDeTest::TriListOperation(compte) = 1;
    compte.MarqueModifie();

    // Every write beyond 1 KiB fails, even for the administrator.
    FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Holds());
    const Compte::SaveOutcome outcome = compte.Enregistre(false);
    // The limit is lifted before any check, so ReadFile and the folder listing are not cut short
    // by it.
    limit.Lift();

    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(ReadFile(path), "old content\n");
    EXPECT_TRUE(compte.bmodif);
    // The account tells why; the window showing it shows it.
    EXPECT_EQ(outcome.failure, WriteFailure::Message(path, WriteFailure::Cause::FileTooLarge));
    EXPECT_TRUE(errors.isEmpty());
    // A failed save leaves nothing else in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"Compte.tvl"}));

    // The account's folder removed while it is open.
    errors.clear();
    const QString gone = folder.filePath("gone");
    ASSERT_TRUE(QDir().mkpath(gone));
    RegistreDeTest::myFile(compte) = QDir(gone).filePath("Compte.tvl");
    // The folder is removed after the path is set, so the save meets a folder that existed when
    // the account took the path.
    ASSERT_TRUE(QDir(gone).removeRecursively());
    const Compte::SaveOutcome goneOutcome = compte.Enregistre(false);
    EXPECT_FALSE(goneOutcome.written);
    EXPECT_EQ(goneOutcome.failure, WriteFailure::Message(compte.myFile(), WriteFailure::Cause::FolderMissing));
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(compte.bmodif);
}

// Every sample reads to a state, writes back as the golden document, and
// the golden document reads to the same state. The samples and the goldens
// are stored under data/; TARVELIN_UPDATE_GOLDEN=1 writes them again.
TEST_F(DocumentWriterTest, SamplesWriteTheGoldenDocumentsAndReadBack)
{
    const QString data = QStringLiteral(TARVELIN_TEST_DATA) + "/data/";
    // With TARVELIN_UPDATE_GOLDEN=1 the sample and golden files are written before being compared,
    // so every comparison below passes and the stored files are replaced.
    const bool update = qEnvironmentVariableIntValue("TARVELIN_UPDATE_GOLDEN") == 1;
    for (qint32 version : bandVersions()) {
        SCOPED_TRACE(version);
        const QString name = sampleFileName(version);
        // Each version's sample lines, joined with that version's own line end.
        const QByteArray sampleBytes = bytes(sample(version), sampleLineEnd(version));
        const QString samplePath = data + "samples/" + name;
        const QString goldenPath = data + "golden/" + name;

        FixtureCompte first;
        first.read(sampleBytes);
        const QByteArray written = documentBytes(writeAll(first));
        if (update) {
            ASSERT_TRUE(writeFile(samplePath, sampleBytes));
            ASSERT_TRUE(writeFile(goldenPath, written));
        }
        EXPECT_EQ(ReadFile(samplePath), sampleBytes);
        // The written document must equal the stored golden file byte for byte.
        EXPECT_EQ(written, ReadFile(goldenPath));

        FixtureCompte second;
        second.read(ReadFile(goldenPath));
        // Reading the golden file must give the same state as reading the sample, as describe()
        // reports it.
        EXPECT_EQ(describe(second), describe(first));

        // The document does not depend on the number settings.
        ScopedDefaultLocale american(QLocale(QLocale::English, QLocale::UnitedStates));
        FixtureCompte third;
        third.read(sampleBytes);
        EXPECT_EQ(documentBytes(writeAll(third)), written);
    }
}

} // namespace
