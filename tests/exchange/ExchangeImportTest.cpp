/*
 * Tests the import of exchange files: tab-separated TXT lines and comma-separated CSV records of
 * ten fields (mark, day, month, year, nature, description, category, debit, credit, balance)
 * become rows of a Compte register, and any line that cannot be read whole refuses the entire
 * import. ExchangeImportTest passes bytes to ImporterTXT or ImporterCSV on an empty account.
 * ExchangeImportFileTest writes a file to the fixture's temporary folder and goes through
 * Importer, which picks the reader by name, against a register that already holds one row. Every
 * outcome passes through retient, so a test checks erreurs, the row count and bmodif together to
 * show that a refusal leaves the register as it was.
 */
#include "exchange/ExchangeImport.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/ExchangeText.h"
#include "framework/core/MacRoman.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/TestLocales.h"
#include "text/ErreursFichiers.h"
#include "text/ErreursTexts.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <array>
#include <optional>
#include <string>

using namespace test_support;

namespace {

// Reads bytes straight into an empty account, with no file and no choice of reader by name.
class ExchangeImportTest : public ExchangeTest
{
protected:
    // Gives what Outcome::Added() reports after a refusal's reason is recorded;
    // EmptyInputAddsNothing shows that this is true even when no row was added.
    bool importeTXT(const QByteArray& bytes) { return retient(ExchangeImport::ImporterTXT(compte, bytes)); }

    bool importeCSV(const QByteArray& bytes) { return retient(ExchangeImport::ImporterCSV(compte, bytes)); }

    // The account each test imports into; gtest builds a new fixture for each test, so every test
    // starts from an empty register.
    Compte compte;
};

TEST_F(ExchangeImportTest, WorkedCsvLineBecomesARegisterRow)
{
    // Each field is quoted and followed by a comma, the tenth included. The day, month and year
    // fields are joined into one date, and the non-ASCII bytes are read as Mac Roman, giving the
    // accented text the next check expects.
    EXPECT_TRUE(importeCSV("\"X\",\"05\",\"03\",\"2009\",\"Carte\",\"Super March\x8E\",\"D\x8Epense ordinaire\","
                           "\"12,50\",\"0,00\",\"845,30\",\n"));
    ASSERT_EQ(compte.ListOperation.ListCount(), 1);
    // The debit 12,50 is kept, the credit 0,00 becomes an empty cell, and the balance is computed
    // from the empty register (0 − 12,50 = −12,50) rather than taken from the file's 845,30;
    // column 8 stays empty.
    EXPECT_EQ(rangee(compte, 0), QStringList({"X", "05/03/2009", "Carte", "Super Marché", "Dépense ordinaire", "12,50",
                                              "", "-12,50", ""}));
    EXPECT_TRUE(erreurs.isEmpty());
}

// TXT rows are added after the rows the register already holds, and the register's sort setting is
// neither applied nor changed.
TEST_F(ExchangeImportTest, TxtLinesAppendRowsAfterTheRegisterWithoutSorting)
{
    // One row already present: debit 1, balance −1.
    ligne(compte, " ", "10/03/2009", "CB", "existante", "Divers", 1, 0, -1);
    // A non-zero sort setting, so the test can show the import leaves it alone and does not
    // reorder the rows.
    RegistreDeTest::TriListOperation(compte) = 1;
    // The first line has a one-digit year, read as 0009, and a negative debit with a grouping
    // space; the blank line is skipped; the third line has only seven fields, so its amounts are
    // empty; the last line has twelve fields, and the two past the tenth are ignored.
    EXPECT_TRUE(importeTXT("x\t5\t3\t9\tCB\tNo\x91l\tCadeaux\t-1 234,56\t\t0\t\r\n"
                           "\n"
                           "X\t023\t12\t2024\t\tsept champs\tDivers\r\n"
                           " \t01\t02\t2009\tCB\tonze\tDivers\t1\t2\t3\tignored\textra"));
    ASSERT_EQ(compte.ListOperation.ListCount(), 4);
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColDescription), "existante");
    // The balance continues from the register's −1: a debit of −1234,56 gives −1 − (−1234,56) =
    // 1233,56. The next row has no amounts and keeps 1233,56, and the last adds a credit of 2 and
    // takes a debit of 1, giving 1234,56.
    EXPECT_EQ(rangee(compte, 1), QStringList({"x", "05/03/0009", "CB", "Noël", "Cadeaux", routines::Dble2Util(-1234.56),
                                              "", routines::Dble2Util(1233.56), ""}));
    EXPECT_EQ(rangee(compte, 2),
              QStringList({"X", "23/12/2024", "", "sept champs", "Divers", "", "", routines::Dble2Util(1233.56), ""}));
    EXPECT_EQ(rangee(compte, 3), QStringList({" ", "01/02/2009", "CB", "onze", "Divers", "1,00", "2,00",
                                              routines::Dble2Util(1234.56), ""}));
    EXPECT_EQ(compte.TriListOperation(), 1);
    // The row that was already in the register keeps its own balance; the import never recomputes
    // it.
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColSolde), routines::Dble2Util(-1)) << "from the register";
    // The expected values suggest the bank balance counts only the rows marked x or X: the marked
    // row's debit of −1234,56 adds 1234,56, and the unmarked debits of 1 are left out.
    EXPECT_EQ(compte.FieldSoldeBanque(), routines::Dble2Util(1234.56));
}

// A reading that adds nothing still counts as added for retient; bmodif staying false shows the
// account was not touched.
TEST_F(ExchangeImportTest, EmptyInputAddsNothing)
{
    EXPECT_TRUE(importeTXT(""));
    // Lines holding only a space or nothing are blank lines, so this CSV input has no record.
    EXPECT_TRUE(importeCSV("\r\n \r\n"));
    EXPECT_EQ(compte.ListOperation.ListCount(), 0);
    EXPECT_FALSE(compte.bmodif);
}

// Each case imports one TXT line whose debit field is the given text. The cell is compared with
// Dble2Util of the expected number under the same locale, so the check does not depend on how
// either locale displays amounts.
TEST_F(ExchangeImportTest, AmountFormsUnderFrenchAndAmericanSettings)
{
    const struct
    {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* field;
        double amount;
    } cases[] = {
        {QLocale::French, QLocale::France, "12,50", 12.5},
        {QLocale::French, QLocale::France, "1 234,5", 1234.5},
        {QLocale::French, QLocale::France, "-0,07", -0.07},
        {QLocale::French, QLocale::France, "+3", 3},
        {QLocale::French, QLocale::France, "12.50", 12.5},
        {QLocale::French, QLocale::France,
         "\xCA"
         "7,00",
         7}, // Mac Roman no-break space
        {QLocale::French, QLocale::France, "", 0},
        {QLocale::French, QLocale::France, "0,00", 0},
        {QLocale::English, QLocale::UnitedStates, "1,234.50", 1234.5},
        {QLocale::English, QLocale::UnitedStates, "12.5", 12.5},
        {QLocale::English, QLocale::UnitedStates, "-99", -99},
    };
    for (const auto& c : cases) {
        // Sets the default locale for this iteration only; the reader and Dble2Util both follow
        // it, and it is restored when the loop body ends.
        ScopedDefaultLocale locale{QLocale(c.language, c.territory)};
        Compte un;
        // The line starts with a tab, so the mark is empty; the credit and balance fields are
        // empty.
        EXPECT_TRUE(
            retient(ExchangeImport::ImporterTXT(un, QByteArray("\t01\t01\t2024\tCB\td\tc\t") + c.field + "\t\t\t")))
            << c.field;
        EXPECT_EQ(un.ListOperation.Cell(0, Compte::ColDebit), routines::Dble2Util(c.amount)) << c.field;
    }
    EXPECT_TRUE(erreurs.isEmpty());
}

// An amount is read as it is written or not at all: its last mark is the
// decimal one only where it clearly is, other marks group by threes, and
// nothing is dropped or rounded to make it an amount.
TEST_F(ExchangeImportTest, AmountsAreReadAsWrittenOrRefusedUnderEachSettings)
{
    using namespace test_support::locales;
    // An empty optional marks a case where the import must be refused under that setting.
    constexpr std::optional<double> refused;
    const struct
    {
        const char* field;
        // Indexed by the Settings value, so French, American and Plain must have the values 0, 1
        // and 2 in that order, as the name array below assumes too.
        std::optional<double> amount[3]; // fr_FR, en_US, C
    } cases[] = {
        {"1,234.56", {1234.56, 1234.56, 1234.56}},
        {"1.234,56", {1234.56, 1234.56, 1234.56}},
        {"1 234.56", {1234.56, 1234.56, 1234.56}},
        {"-1 234,56", {-1234.56, -1234.56, -1234.56}},
        {"1.234.567,8", {1234567.8, 1234567.8, 1234567.8}},
        {"1,234,567.89", {1234567.89, 1234567.89, 1234567.89}},
        {"1.234.567", {1234567, 1234567, 1234567}},
        {"1,234,567", {1234567, 1234567, 1234567}},
        {"12,50", {12.5, 12.5, 12.5}},
        {"12.50", {12.5, 12.5, 12.5}},
        {"12,500", {refused, 12500, 12500}},
        {"5,000", {refused, 5000, 5000}},
        {"5.000", {5000, refused, refused}},
        {"-5,000", {refused, -5000, -5000}},
        {"5,00", {5, 5, 5}},
        {"5 000", {5000, 5000, 5000}},
        {"5\xC2\xA0"
         "000",
         {5000, 5000, 5000}},
        {"0,500", {0.5, refused, refused}},
        {"1.234", {1234, refused, refused}},
        {"1,234", {refused, 1234, 1234}},
        {",5", {0.5, 0.5, 0.5}},
        {"12.", {12, 12, 12}},
        {" - 7 ", {-7, -7, -7}},
        {"1234567890123,45", {1234567890123.45, 1234567890123.45, 1234567890123.45}},
        {"1,2.3", {refused, refused, refused}},
        {"1.23.4", {refused, refused, refused}},
        {"1,234.5.6", {refused, refused, refused}},
        {"1.234,567.8", {refused, refused, refused}},
        {"12 50", {refused, refused, refused}},
        {"0,005", {refused, refused, refused}},
        {"12,345", {refused, 12345, 12345}},
        {"12.345", {12345, refused, refused}},
        {"12,3456", {refused, refused, refused}},
        {"12345678901234", {refused, refused, refused}},
        {"1e5", {refused, refused, refused}},
        {"12, 50", {refused, refused, refused}},
        {"-", {refused, refused, refused}},
        {".", {refused, refused, refused}},
        {"+-5", {refused, refused, refused}},
        {"5 \xE2\x82\xAC", {refused, refused, refused}},
        // White space only, of any kind: an empty field.
        {"   ", {0, 0, 0}},
        {" \xC2\xA0\xE2\x80\xAF ", {0, 0, 0}},
        {"\xE2\x80\x87\xE2\x80\x89", {0, 0, 0}},
        {"\xE3\x80\x80 ", {0, 0, 0}},
        {" \x0B\x0C", {0, 0, 0}},
    };
    // Example from the table: "12,500" is refused under French settings, where a comma could be
    // either the decimal mark (12.5) or a thousands group (12500), but reads 12500 under the other
    // two. "12,50" has two digits after the comma and reads 12.5 under all three.
    // "1234567890123,45" is accepted while the fourteen-digit "12345678901234" is refused
    // everywhere.
    for (const Settings settings : {French, American, Plain}) {
        ScopedDefaultLocale locale{LocaleOf(settings)};
        for (const auto& c : cases) {
            const std::optional<double> amount = c.amount[settings];
            const std::string context = std::string(c.field) + " under " + std::array{"fr_FR", "en_US", "C"}[settings];
            Compte un;
            // Cleared for each case, so that a refusal's message is compared alone and not with
            // those of earlier cases.
            erreurs.clear();
            const bool imported = retient(
                ExchangeImport::ImporterTXT(un, QByteArray("\n\t01\t01\t2024\tCB\td\tc\t") + c.field + "\t\t\t"));
            EXPECT_EQ(imported, amount.has_value()) << context;
            if (amount) {
                EXPECT_TRUE(erreurs.isEmpty()) << context << erreurs.join(' ').toStdString();
                ASSERT_EQ(un.ListOperation.ListCount(), 1) << context;
                EXPECT_EQ(un.ListOperation.Cell(0, Compte::ColDebit), routines::Dble2Util(*amount)) << context;
            } else {
                EXPECT_EQ(erreurs, QStringList{ExchangeMessages::LigneIncorrecte(2, ExchangeMessages::Champ::Debit)})
                    << context;
                EXPECT_EQ(un.ListOperation.ListCount(), 0) << context;
            }
        }
    }
}

// In each file a valid line comes before the bad one, and in the first file another comes after
// it; none of them may be added.
TEST_F(ExchangeImportTest, RejectedAmountAddsNothing)
{
    using ExchangeMessages::Champ;
    const struct
    {
        const char* file;
        qint64 line;
        Champ field;
    } cases[] = {
        {"X\t01\t02\t2024\tCB\tun\tDivers\t1\t\t\t\n"
         " \t02\t02\t2024\tCB\tdeux\tDivers\tdouze\t3\t4\t\n"
         " \t03\t02\t2024\tCB\ttrois\tDivers\t1\t\t\t\n",
         2, Champ::Debit},
        {"X\t01\t02\t2024\tCB\tun\tDivers\t1\t\t\t\n"
         " \t02\t02\t2024\tCB\tdeux\tDivers\t5\t1,2,3\t4\t\n",
         2, Champ::Credit},
        {"\r\n\r\nX\t01\t02\t2024\tCB\tun\tDivers\t1\t\t\t\r\n"
         " \t02\t02\t2024\tCB\tdeux\tDivers\t5\t6\t7-\t\r\n",
         4, Champ::Solde},
    };
    for (const auto& c : cases) {
        // A new account for each case, so the row count shows that nothing at all was added, not
        // even the good lines.
        Compte partiel;
        erreurs.clear();
        EXPECT_FALSE(retient(ExchangeImport::ImporterTXT(partiel, c.file)));
        EXPECT_EQ(erreurs, QStringList{ExchangeMessages::LigneIncorrecte(c.line, c.field)});
        EXPECT_EQ(partiel.ListOperation.ListCount(), 0);
        // bmodif stays false: a refused import does not mark the account as changed.
        EXPECT_FALSE(partiel.bmodif);
    }
}

// Doubled quotes in a quoted field become one quote, fields may be unquoted, and a record may end
// before its tenth field with no line end.
TEST_F(ExchangeImportTest, CsvLinesFromOtherWritersAndDamagedLines)
{
    EXPECT_TRUE(importeCSV("\" \",\"02\",\"02\",\"2024\",\"CB\",\"Le \"\"Bon\"\" coin\",\"Divers\",\"2\",\"\",\"\",\n"
                           " ,03,02,2024,CB,plain,Divers,12,50,0\n"
                           "\" \",\"04\",\"02\",\"2024\",\"CB\",\"terminated\""));
    ASSERT_EQ(compte.ListOperation.ListCount(), 3);
    EXPECT_EQ(rangee(compte, 0),
              QStringList({" ", "02/02/2024", "CB", "Le \"Bon\" coin", "Divers", "2,00", "", "-2,00", ""}));
    // In the unquoted line the comma splits "12,50" into a debit of 12 and a credit of 50, so the
    // balance goes −2 − 12 + 50 = 36; the file's balance field 0 is not used.
    EXPECT_EQ(rangee(compte, 1),
              QStringList({" ", "03/02/2024", "CB", "plain", "Divers", "12,00", "50,00", "36,00", ""}));
    // A record of six fields keeps empty category and amounts, and the balance stays at 36.
    EXPECT_EQ(rangee(compte, 2), QStringList({" ", "04/02/2024", "CB", "terminated", "", "", "", "36,00", ""}));
}

TEST_F(ExchangeImportTest, LoneQuoteInAQuotedFieldRefusesTheImportAtItsField)
{
    EXPECT_FALSE(importeCSV("\"X\",\"01\",\"02\",\"2024\",\"CB\",\"Le \"Bon\" coin\",\"Divers\",\"1\",\"\",\"\",\n"
                            "\"X\",\"01\",\"02\",\"2024\",\"CB\",\"never read\",\"Divers\",\"1\",\"\",\"\",\n"));
    EXPECT_EQ(erreurs,
              QStringList{ExchangeMessages::CaractereApresLesGuillemets(1, ExchangeMessages::Champ::Description)});
    EXPECT_EQ(compte.ListOperation.ListCount(), 0);
}

// Fuzzing: 300 rounds of random inputs of 0 to 199 bytes taken from separators, quotes, line ends,
// digits, marks and two non-ASCII bytes. The fixed seed makes every run draw the same inputs.
TEST_F(ExchangeImportTest, MalformedInputAddsEveryLineOrNone)
{
    QRandomGenerator random(20240305);
    const QByteArray alphabet("\t\",\r\n\"x-0123456789.,\xCA\xFF abc");
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int size = random.bounded(200);
        for (int i = 0; i < size; ++i)
            bytes.append(alphabet.at(random.bounded(int(alphabet.size()))));
        // A line that reads cleanly in no encoding refuses the file.
        QString text;
        // Reads the bytes the way the importers read them, so the count of non-blank lines uses
        // the same text.
        ExchangeText::Reading reading = ExchangeText::Read(bytes);
        text = std::move(reading.text);
        const bool texte = reading.outcome == ExchangeText::Outcome::Read;
        qsizetype lines = 0;
        // Line ends are made single LF characters before splitting, so CR LF, CR and LF each end
        // one line; only lines that are not blank after trimming are counted.
        for (const QString& line : text.replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n'))
            lines += line.trimmed().isEmpty() ? 0 : 1;
        Compte txt;
        Compte csv;
        const bool completeTxt = retient(ExchangeImport::ImporterTXT(txt, bytes));
        const bool completeCsv = retient(ExchangeImport::ImporterCSV(csv, bytes));
        // When the bytes cannot be read as text, neither reader may report rows as added.
        EXPECT_TRUE(texte || (!completeTxt && !completeCsv));
        // All or nothing: a TXT import adds one row for each non-blank line, or none.
        EXPECT_EQ(txt.ListOperation.ListCount(), completeTxt ? lines : 0);
        // A quoted CSV field may hold line ends: a record may span lines.
        if (completeCsv && bytes.contains('"'))
            EXPECT_LE(csv.ListOperation.ListCount(), lines);
        else
            EXPECT_EQ(csv.ListOperation.ListCount(), completeCsv ? lines : 0);
    }
}

TEST_F(ExchangeImportTest, LongLineIsRefusedInOnePass)
{
    const QByteArray huge = "\"" + QByteArray(qsizetype{4} * 1024 * 1024, 'a') + "\","
                            + QByteArray(qsizetype{4} * 1024 * 1024, '\t');
    EXPECT_FALSE(importeCSV(huge));
    EXPECT_FALSE(importeTXT(huge));
    // One message for each reader, in the order they were called.
    EXPECT_EQ(erreurs, QStringList(2, ExchangeMessages::ChampTropLong(1)));
    EXPECT_EQ(compte.ListOperation.ListCount(), 0);
}

// The reader tells nobody: its refusal goes back to the caller, which
// shows it, with the line and the field at fault where there are.
TEST_F(ExchangeImportTest, RefusalGoesBackToTheCallerWithItsLineAndField)
{
    // line and field are the numbers the outcome must carry; field counts from 1 in the ten-field
    // order, and both are 0 where the refusal names no line or no field.
    struct Case
    {
        const char* name;
        QByteArray file;
        bool csv;
        qint64 line;
        int field;
        QString reason;
    };
    // A valid TXT line with a debit of 4,20, repeated before each bad line so that the refusal
    // must name a line after it.
    const QByteArray bon = "X\t05\t03\t2024\tCB\tBoulangerie Paul\tCourses\t4,20\t\t\n";
    const Case cases[] = {
        {"amount", bon + bon + "X\t06\t03\t2024\tCB\tPharmacie\tSant\xC3\xA9\t12,3a\t\t\n", false, 3, 8,
         ExchangeMessages::LigneIncorrecte(3, ExchangeMessages::Champ::Debit)},
        {"date", bon + "X\t31\t02\t2024\tVIR\tLoyer\tLogement\t650\t\t\n", false, 2, 2,
         ExchangeMessages::DateIncorrecte(2, ExchangeMessages::Champ::Jour)},
        {"long field", bon + "X\t06\t03\t2024\tCB\t" + QByteArray(ExchangeImport::ChampMaximum + 1, 'a') + "\n", false,
         2, 0, ExchangeMessages::ChampTropLong(2)},
        {"after quote", "\"X\",\"05\",\"03\",\"2024\",\"CB\",\"Ecran 27\" plat\",\"Info\",\"199\",\"\",\"\"\n", true, 1,
         6, ExchangeMessages::CaractereApresLesGuillemets(1, ExchangeMessages::Champ::Description)},
        {"no text", QByteArray("X\t05\0\n", 6), false, 0, 0, ExchangeMessages::PasUnFichierTexte("releve.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Compte cible;
        // The named overloads receive the name the message uses. The outcome is read directly
        // here, without retient, so nothing should reach erreurs.
        const ExchangeImport::Outcome outcome = c.csv ? ExchangeImport::ImporterCSV(cible, c.file, "releve.csv")
                                                      : ExchangeImport::ImporterTXT(cible, c.file, "releve.txt");
        EXPECT_EQ(outcome.ending, ExchangeImport::Outcome::Ending::Refused);
        EXPECT_EQ(outcome.line, c.line);
        EXPECT_EQ(outcome.field, c.field);
        EXPECT_EQ(outcome.reason, c.reason);
        EXPECT_EQ(cible.ListOperation.ListCount(), 0);
    }
    // erreurs must stay empty, because nothing here records an outcome: any entry would have been
    // shown by the reader itself.
    EXPECT_TRUE(erreurs.isEmpty()) << "shown by the reader itself: " << erreurs.join(' ').toStdString();
}

// Importer chooses the reader from the file name's extension in any letter case. An unknown
// extension, a bare "txt" with no dot, or ".text" is refused with NomNonReconnu naming the file,
// and nothing is added.
TEST_F(ExchangeImportTest, CommandChoosesTheReaderByName)
{
    const QByteArray txt = "X\t01\t02\t2024\tCB\tun\tDivers\t1\t\t\t\n";
    const QByteArray csv = "\"X\",\"01\",\"02\",\"2024\",\"CB\",\"un\",\"Divers\",\"1\",\"\",\"\",\n";
    const struct
    {
        const char* name;
        QByteArray content;
        bool imported;
    } cases[] = {
        {"a.txt", txt, true},  {"b.TXT", txt, true}, {"c.csv", csv, true},   {"d.Csv", csv, true},
        {"e.tvl", txt, false}, {"txt", txt, false},  {"f.text", txt, false},
    };
    for (const auto& c : cases) {
        Compte cible;
        erreurs.clear();
        const QString path = dossier.filePath(QString::fromLatin1(c.name));
        // Each file holds content its own extension's reader accepts, so a refusal can only come
        // from the name.
        ASSERT_TRUE(WriteFile(path, c.content));
        retient(ExchangeImport::Importer(cible, path));
        // bmodif shows whether rows were added, since the returned outcome is not kept here.
        EXPECT_EQ(cible.bmodif, c.imported) << c.name;
        if (c.imported) {
            EXPECT_TRUE(erreurs.isEmpty()) << c.name;
            ASSERT_EQ(cible.ListOperation.ListCount(), 1) << c.name;
            EXPECT_EQ(cible.ListOperation.Cell(0, Compte::ColDescription), "un") << c.name;
        } else {
            EXPECT_EQ(erreurs, QStringList{ExchangeMessages::NomNonReconnu(QString::fromLatin1(c.name))}) << c.name;
            EXPECT_EQ(cible.ListOperation.ListCount(), 0) << c.name;
        }
    }
}

// Files refused before any line is read: a missing path, one byte past TailleMaximum, more lines
// than LignesMaximum, and a folder whose name ends in .txt.
TEST_F(ExchangeImportTest, UnreadableOrOversizedFilesAreRefusedWhole)
{
    const QString missing = dossier.filePath("absent.txt");
    const QString tooLarge = dossier.filePath("large.txt");
    {
        QFile file(tooLarge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing gives the file its size without writing its content.
        ASSERT_TRUE(file.resize(ExchangeImport::TailleMaximum + 1));
    }
    const QString tooManyLines = dossier.filePath("lignes.csv");
    // LignesMaximum + 1 line ends: one line more than the bound, each of them blank.
    ASSERT_TRUE(WriteFile(tooManyLines, QByteArray(ExchangeImport::LignesMaximum + 1, '\n')));
    const QString folder = dossier.path() + "/dossier.txt";
    ASSERT_TRUE(QDir().mkdir(folder));
    using Outcome = framework::CheckedFile::Outcome;
    // The missing, too-large and folder refusals use the shared message for a refused file, built
    // with the same size bound.
    const auto refused = [](const QString& path, Outcome outcome) {
        return Erreurs::fichierRefuse(path, outcome, ExchangeImport::TailleMaximum);
    };
    const std::pair<QString, QString> cases[] = {
        {missing, refused(missing, Outcome::Missing)},
        {tooLarge, refused(tooLarge, Outcome::TooLarge)},
        {tooManyLines, ExchangeMessages::FichierTropGrand("lignes.csv")},
        {folder, refused(folder, Outcome::Folder)},
    };
    for (const auto& [path, message] : cases) {
        Compte cible;
        erreurs.clear();
        retient(ExchangeImport::Importer(cible, path));
        EXPECT_EQ(erreurs, QStringList{message}) << path.toStdString();
        EXPECT_EQ(cible.ListOperation.ListCount(), 0);
        EXPECT_FALSE(cible.bmodif);
    }
}

} // namespace

namespace {

// The register holds one row before each test: opening balance 100,00, a marked debit of 10
// leaving 90, bank balance 90,00 and a non-zero sort setting, so imported balances must continue
// from 90.
class ExchangeImportFileTest : public ExchangeTest
{
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        // Set before the row is added, so that the row's balance of 90 agrees with it.
        RegistreDeTest::FieldSoldeInit(compte) = "100,00";
        ligne(compte, "X", "01/02/2024", "CB", "existante", "Divers", 10, 0, 90);
        RegistreDeTest::FieldSoldeBanque(compte) = "90,00";
        RegistreDeTest::TriListOperation(compte) = 1;
    }

    // Writes content to the named file in the temporary folder, clears erreurs and imports it into
    // compte through Importer. bmodif is not reset here; tests call OublieModifications when they
    // need to.
    void importe(const char* name, const QByteArray& content)
    {
        const QString path = dossier.filePath(QString::fromLatin1(name));
        // ASSERT_TRUE in a helper returning void leaves only this helper on failure; the test
        // continues and fails on its own checks.
        ASSERT_TRUE(WriteFile(path, content));
        erreurs.clear();
        retient(ExchangeImport::Importer(compte, path));
    }

    // All rows, columns 0 to 8, so a test can compare the whole register before and after a
    // refused import.
    QList<QStringList> registre() const
    {
        QList<QStringList> rows;
        for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
            rows << rangee(compte, row);
        return rows;
    }

    // The descriptions an empty account holds once the file named name,
    // holding content, is imported into it; a refusal is in erreurs.
    QStringList descriptionsImportees(const char* name, const QByteArray& content)
    {
        const QString path = dossier.filePath(QString::fromLatin1(name));
        // EXPECT_TRUE instead of ASSERT_TRUE, because gtest's ASSERT macros can only be used in
        // functions returning void.
        EXPECT_TRUE(WriteFile(path, content)) << name;
        Compte cible;
        erreurs.clear();
        retient(ExchangeImport::Importer(cible, path));
        QStringList descriptions;
        for (int row = 0; row < cible.ListOperation.ListCount(); ++row)
            descriptions << cible.ListOperation.Cell(row, Compte::ColDescription);
        return descriptions;
    }

    // A line of an operation of 5 € a description, each as its bytes.
    static QByteArray lignesDe(const QList<QByteArray>& descriptions)
    {
        QByteArray content;
        for (const QByteArray& description : descriptions)
            content += "X\t02\t02\t2024\tCB\t" + description + "\tDivers\t5\t\t\t\r\n";
        return content;
    }

    Compte compte;
};

// The file's balances, 999,99 and −1, are ignored. The debit of 5 leaves 90 − 5 = 85, and the
// credit of 20 gives 105. The bank balance ends at 85 because the credited row is unmarked.
TEST_F(ExchangeImportFileTest, BalancesAreComputedFromTheRegisterNotTakenFromTheFile)
{
    importe("soldes.txt", "X\t02\t02\t2024\tCB\tdeux\tDivers\t5\t\t999,99\t\n"
                          " \t03\t02\t2024\tCB\ttrois\tDivers\t\t20\t-1\t\n");
    EXPECT_TRUE(erreurs.isEmpty());
    ASSERT_EQ(compte.ListOperation.ListCount(), 3);
    EXPECT_EQ(compte.ListOperation.Cell(1, Compte::ColSolde), "85,00");
    EXPECT_EQ(compte.ListOperation.Cell(2, Compte::ColSolde), "105,00");
    EXPECT_EQ(compte.FieldSoldeBanque(), "85,00");
    EXPECT_TRUE(compte.bmodif);
}

// Each bad file leaves the rows, the bank balance and bmodif as they were, with one message naming
// the bad line.
TEST_F(ExchangeImportFileTest, BadLineAddsNothingAndNamesItsLine)
{
    const struct
    {
        const char* name;
        QByteArray content;
        int line;
    } cases[] = {
        {"premiere.txt", "X\t02\t02\t2024\tCB\tdeux\tDivers\tdouze\t\t\t\n", 1},
        {"troisieme.txt",
         "X\t02\t02\t2024\tCB\tdeux\tDivers\t1\t\t\t\n\n \t03\t02\t2024\tCB\ttrois\tDivers\t5\t1,2,3\t\t\n", 3},
        {"solde.csv",
         "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"deux\",\"Divers\",\"1\",\"\",\"\",\r\n"
         "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"deux\",\"Divers\",\"1\",\"\",\"\",\r\n"
         "\r\n"
         "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"Le \"Bon\" coin\",\"Divers\",\"1\",\"\",\"\",\r\n"
         "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"deux\",\"Divers\",\"1\",\"\",\"\",\r\n",
         4},
        // In a record that spans lines, the line that holds the field.
        {"montant-multiligne.csv",
         "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"sur\ndeux lignes\",\"Divers\",\"douze\",\"\",\"\",\n", 2},
        {"jour-multiligne.csv", "\"X\n\",\"31\",\"02\",\"2024\",\"CB\",\"deux\",\"Divers\",\"1\",\"\",\"\",\n", 2},
        {"montant-troisieme.csv",
         "\n\"X\",\"02\",\"02\",\"2024\",\"CB\",\"sur\ntrois\nlignes\",\"Divers\",\"1\",\"\",\"x\",\n", 4},
    };
    const QList<QStringList> avant = registre();
    for (const auto& c : cases) {
        importe(c.name, c.content);
        EXPECT_EQ(registre(), avant) << c.name;
        EXPECT_EQ(compte.FieldSoldeBanque(), "90,00") << c.name;
        EXPECT_FALSE(compte.bmodif) << c.name;
        ASSERT_EQ(erreurs.size(), 1) << c.name;
        EXPECT_TRUE(erreurs[0].contains(QStringLiteral("ligne %1").arg(c.line))) << erreurs[0].toStdString();
        // The message must be the import's own and not the one erreur11 gives.
        EXPECT_NE(erreurs[0], Erreurs::erreur11());
    }
}

TEST_F(ExchangeImportFileTest, BlankLinesAreSkipped)
{
    // Lines of spaces and tabs are skipped wherever they are, and a line of only six fields is
    // still an operation.
    importe("blancs.txt",
            "\n \t \r\nX\t02\t02\t2024\tCB\tdeux\tDivers\t5\t\t\t\r\n\r\n\n \t03\t02\t2024\tCB\ttrois\n\n");
    EXPECT_TRUE(erreurs.isEmpty());
    ASSERT_EQ(compte.ListOperation.ListCount(), 3);
    EXPECT_EQ(compte.ListOperation.Cell(1, Compte::ColDescription), "deux");
    EXPECT_EQ(compte.ListOperation.Cell(2, Compte::ColDescription), "trois");

    // Clears bmodif so the empty imports that follow can be shown not to set it again.
    compte.OublieModifications();
    importe("vide.csv", "");
    importe("blanc.csv", "\r\n\r\n");
    EXPECT_TRUE(erreurs.isEmpty());
    EXPECT_EQ(compte.ListOperation.ListCount(), 3);
    EXPECT_FALSE(compte.bmodif);
}

// Blank lines count toward LignesMaximum although they add no row: LignesMaximum − 1 blank lines
// and one operation make exactly LignesMaximum lines and are accepted.
TEST_F(ExchangeImportFileTest, LineLimitCountsTheLinesAFileHolds)
{
    QByteArray exact(ExchangeImport::LignesMaximum - 1, '\n');
    exact += "X\t02\t02\t2024\tCB\tdernière\tDivers\t5\t\t\t\n";
    importe("exact.txt", exact);
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(' ').toStdString();
    ASSERT_EQ(compte.ListOperation.ListCount(), 2);
    EXPECT_EQ(compte.ListOperation.Cell(1, Compte::ColDescription), "dernière");

    // LignesMaximum + 1 lines. The message is about size, not about the date missing from the lone
    // "X", so the line count is checked before any line is read.
    importe("plus.txt", QByteArray(ExchangeImport::LignesMaximum, '\n') + "X");
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_TRUE(erreurs[0].contains("trop grand")) << erreurs[0].toStdString();
    EXPECT_EQ(compte.ListOperation.ListCount(), 2);
}

TEST_F(ExchangeImportFileTest, TextIsUtf8WhenValidMacRomanOtherwiseAndUtf16AfterItsMark)
{
    const QString line = QString::fromUtf8("X\t02\t02\t2024\tCB\tNoël « Müller » €\tDépense\t5\t\t\t\r\n");
    // Encodes the line in UTF-16 of the given byte order, preceded by a byte order mark.
    const auto utf16 = [&line](QStringConverter::Encoding encoding) {
        return QByteArray(QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)(line));
    };
    const struct
    {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"utf8.txt", line.toUtf8()},
        {"bom.txt", "\xEF\xBB\xBF" + line.toUtf8()},
        {"macroman.txt", "X\t02\t02\t2024\tCB\tNo\x91l \xC7 M\x9Fller \xC8 \xDB\tD\x8Epense\t5\t\t\t\r\n"},
        {"utf16le.txt", utf16(QStringConverter::Utf16LE)},
        {"utf16be.txt", utf16(QStringConverter::Utf16BE)},
        // Files joined one after the other: a byte order mark starts a line.
        {"joints.txt", "\xEF\xBB\xBF\r\n\xEF\xBB\xBF" + line.toUtf8()},
        {"joints-utf16le.txt", QByteArray(QStringEncoder(QStringConverter::Utf16LE, QStringEncoder::Flag::WriteBom)(
                                   QStringLiteral("\r\n") + QChar(QChar::ByteOrderMark) + line))},
    };
    for (const auto& c : cases) {
        Compte cible;
        erreurs.clear();
        const QString path = dossier.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(WriteFile(path, c.content));
        retient(ExchangeImport::Importer(cible, path));
        EXPECT_TRUE(erreurs.isEmpty()) << c.name;
        ASSERT_EQ(cible.ListOperation.ListCount(), 1) << c.name;
        // The first six columns are compared; every encoding must give the same text.
        EXPECT_EQ(rangee(cible, 0).mid(0, 6),
                  QStringList({"X", "02/02/2024", "CB", "Noël « Müller » €", "Dépense", "5,00"}))
            << c.name;
    }

    // Inputs that hold NUL bytes, with or without a UTF-16 byte order mark, which the reader does
    // not accept as text.
    for (const QByteArray& broken : {QByteArray("\xFF\xFE"
                                                "X\0\t",
                                                5),
                                     QByteArray("\xFE\xFF\xD8\x00\x00\x41", 6),
                                     QByteArray("X\0\t\0"
                                                "0\0"
                                                "2\0",
                                                8)}) {
        erreurs.clear();
        ASSERT_TRUE(WriteFile(dossier.filePath("casse.txt"), broken));
        retient(ExchangeImport::Importer(compte, dossier.filePath("casse.txt")));
        ASSERT_EQ(erreurs.size(), 1) << broken.toHex().toStdString();
        EXPECT_TRUE(erreurs[0].contains("n'est pas un fichier texte")) << erreurs[0].toStdString();
        // Still only the fixture's row: each refusal adds nothing.
        EXPECT_EQ(compte.ListOperation.ListCount(), 1);
    }
}

// A file holding both (an older export of an account with a byte kept from
// another file) is read as UTF-8 where it is valid, and each other byte as
// one character of the reading the file's other bytes make likelier (see
// ExchangeText). Overlong forms, surrogates and code points past U+10FFFF
// are no valid UTF-8.
TEST_F(ExchangeImportFileTest, MixedBytesAreUtf8WhereValidAndOneCharacterEachElsewhere)
{
    const struct
    {
        QByteArray description;
        QString read;
    } cases[] = {
        {"\xC3\x89lectricit\xC3\xA9 Caf\x8E", "Électricité Café"},
        {"\xC3\x89lectricit\xC3\xA9 caf\xE9", "Électricité café"},
        {"\xC3\xA9 \xC0\x80", "é À€"},
        // Without any valid sequence each byte is one character.
        {"\xC7 \x83lectricit\x8E \xC8", "« Électricité »"},
    };
    // Each case becomes the description of one line; the expected text shows, for instance, an
    // overlong two-byte form becoming two characters, one for each byte.
    for (const auto& c : cases) {
        Compte cible;
        erreurs.clear();
        const QString path = dossier.filePath("melange.txt");
        ASSERT_TRUE(WriteFile(path, "X\t02\t02\t2024\tCB\t" + c.description + "\tDivers\t5\t\t\t\n"));
        retient(ExchangeImport::Importer(cible, path));
        // The bytes are shown in hex on failure, because as text they would not be readable.
        EXPECT_TRUE(erreurs.isEmpty()) << c.description.toHex(' ').toStdString();
        ASSERT_EQ(cible.ListOperation.ListCount(), 1);
        EXPECT_EQ(cible.ListOperation.Cell(0, Compte::ColDescription), c.read)
            << c.description.toHex(' ').toStdString();
    }
}

// No byte refuses a file: damaged bytes, controls or signs no reading holds
// well are each one character of the reading the file's text makes likelier,
// and valid UTF-8 beside them is read as such.
TEST_F(ExchangeImportFileTest, NoByteRefusesAFile)
{
    // Only lengths are checked, since the characters given to damaged bytes depend on which
    // reading is chosen for the file. "\xC3\xA9 \xE0\x81\x81" gives 5: é, the space, then one
    // character for each of the three bytes of the cut sequence.
    const struct
    {
        const char* name;
        QList<QByteArray> descriptions;
        QList<qsizetype> lengths;
    } cases[] = {
        {"sequence-coupee.txt", {"\xC3\xA9 \xE0\x81\x81"}, {5}},
        {"trop-longue.txt", {"\xC3\xA9 \xF0\x80\x80\x80"}, {6}},
        {"surrogat.txt", {"\xC3\xA9 \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82"}, {13}},
        {"emoji-coupe.txt", {"\xF0\x9F\x98\x80\xC3"}, {3}},
        {"controle.txt", {"Caf\x8E", "x\x81y"}, {4, 3}},
        {"racine.txt", {"\xC3 lectricit"}, {11}},
        {"signes.txt", {"Caf\x8E", "Caf\xE9", "\xB9\xBA\xF0"}, {4, 4, 3}},
    };
    // Every case must import without a message, whatever the bytes are.
    for (const auto& c : cases) {
        const QStringList read = descriptionsImportees(c.name, lignesDe(c.descriptions));
        EXPECT_TRUE(erreurs.isEmpty()) << c.name << ": " << erreurs.join(' ').toStdString();
        QList<qsizetype> lengths;
        for (const QString& description : read)
            lengths << description.size();
        EXPECT_EQ(lengths, c.lengths) << c.name;
    }
}

// A file of one byte a character is read in one reading for the whole file:
// Mac Roman, as the older versions wrote, or Windows-1252 (or Latin-1), as
// banks and spreadsheets write: « Dépôt chèque n°123 » no longer becomes
// « DÈpÙt chËque n∞123 ».
TEST_F(ExchangeImportFileTest, EightBitFilesAreReadInTheReadingOfTheWholeFile)
{
    // The reading is chosen once for the whole file, so the same byte reads differently depending
    // on its neighbours, as the two apostrophe cases show.
    const struct
    {
        const char* name;
        QList<QByteArray> descriptions;
        QStringList read;
    } cases[] = {
        {"windows-1252.txt",
         {"D\xE9p\xF4t ch\xE8que n\xB0"
          "123"},
         {"Dépôt chèque n°123"}},
        {"euro.txt", {"12\x80", "Loyer 12 \x80"}, {"12€", "Loyer 12 €"}},
        {"latin-1.txt", {"\xC0 l'ordre de Fran\xE7ois M\xFCller"}, {"À l'ordre de François Müller"}},
        {"majuscules.txt", {"PR\xC9L\xC8VEMENT \xC9LECTRICIT\xC9"}, {"PRÉLÈVEMENT ÉLECTRICITÉ"}},
        {"virement.txt", {"Virement \xE0 Paul"}, {"Virement à Paul"}},
        {"mac-roman.txt",
         {"D\x8Ep\x99t ch\x8Fque n\xA1"
          "123"},
         {"Dépôt chèque n°123"}},
        {"mac-roman-signes.txt",
         {"12 \xDB", "No\x91l \xC7 M\x9Fller \xC8",
          "\xCA"
          "7,00 \xD0 \xC9"},
         {"12 €", "Noël « Müller »",
          "\u00A0"
          "7,00 – …"}},
        // The lines of an older version's document, read as they always were.
        {"ancien.txt",
         {"Caf\x8E cr\x8Fme", "D\x8Ep\x99t \x88 terme", "Loyer pay\x8E", "Taxe fonci\x8Fre"},
         {"Café crème", "Dépôt à terme", "Loyer payé", "Taxe foncière"}},
        // A line that reads well in both is read as the rest of its file.
        {"apostrophe-windows.txt", {"D\xE9p\xF4t", "Loyer", "aujourd\x92hui"}, {"Dépôt", "Loyer", "aujourd’hui"}},
        {"apostrophe-mac.txt",
         {"Caf\x8E",
          "Cr\x8Fme br\x9El\x8E"
          "e",
          "aujourd\x92hui"},
         {"Café", "Crème brûlée", "aujourdíhui"}},
    };
    for (const auto& c : cases) {
        const QStringList read = descriptionsImportees(c.name, lignesDe(c.descriptions));
        EXPECT_TRUE(erreurs.isEmpty()) << c.name << ": " << erreurs.join(' ').toStdString();
        EXPECT_EQ(read, c.read) << c.name;
    }
}

// Inside a quoted field, a line end (CR LF or LF) becomes one space; the two records add two rows
// after the fixture's row.
TEST_F(ExchangeImportFileTest, QuotedCsvFieldHoldsLineEnds)
{
    importe("lignes.csv", "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"Loyer\r\nde mars\",\"Divers\",\"5\",\"\",\"\",\r\n"
                          "\" \",\"03\",\"02\",\"2024\",\"CB\",\"trois\",\"Di\nvers\",\"\",\"20\",\"\",\r\n");
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(' ').toStdString();
    ASSERT_EQ(compte.ListOperation.ListCount(), 3);
    EXPECT_EQ(rangee(compte, 1).mid(0, 6), QStringList({"X", "02/02/2024", "CB", "Loyer de mars", "Divers", "5,00"}));
    EXPECT_EQ(rangee(compte, 2).mid(0, 7), QStringList({" ", "03/02/2024", "CB", "trois", "Di vers", "", "20,00"}));

    // A refused line is named by its own line in the file.
    importe("apres.csv", "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"sur\ndeux lignes\",\"Divers\",\"5\",\"\",\"\",\n"
                         "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"deux\",\"Divers\",\"douze\",\"\",\"\",\n");
    EXPECT_EQ(erreurs, QStringList{ExchangeMessages::LigneIncorrecte(3, ExchangeMessages::Champ::Debit)});
    // The refused file adds nothing, so the register keeps its three rows.
    EXPECT_EQ(compte.ListOperation.ListCount(), 3);
}

// Lines that are no operation of an exchange file (another separator, a
// bank's own columns, a header) refuse the import with their line, not add
// rows of impossible dates and zero amounts.
TEST_F(ExchangeImportFileTest, LineWithoutARealDateRefusesTheImport)
{
    const struct
    {
        const char* name;
        QByteArray content;
        QString message;
    } cases[] = {
        {"mois.txt", "X\t02\t02\t2024\tCB\tdeux\tDivers\t5\t\t\t\nX\t20\t00\t0080\tCB\tdeux\tDivers\t5\t\t\t\n",
         ExchangeMessages::DateIncorrecte(2, ExchangeMessages::Champ::Mois)},
        {"jour.csv", "\"X\",\"31\",\"02\",\"2024\",\"CB\",\"deux\",\"Divers\",\"1\",\"\",\"\",\n",
         ExchangeMessages::DateIncorrecte(1, ExchangeMessages::Champ::Jour)},
        {"vide.txt", "\n\nX\t\t\t\tCB\tdeux\tDivers\t5\t\t\t\n",
         ExchangeMessages::DateIncorrecte(3, ExchangeMessages::Champ::Jour)},
        {"banque.csv", "20/01/2024,CARTE 18/01 SUPERMARCHE,-12.50,EUR\n21/01/2024,VIREMENT,100.00,EUR\n",
         ExchangeMessages::DateIncorrecte(1, ExchangeMessages::Champ::Jour)},
        {"points-virgules.csv", "20/01/2024;CARTE;-12,50\n21/01/2024;VIREMENT;100,00\n",
         ExchangeMessages::PointsVirgulesAuLieuDeVirgules(1)},
        {"points-virgules.txt", "X;02;02;2024;CB;deux;Divers;5;;;\n",
         ExchangeMessages::PointsVirgulesAuLieuDeTabulations(1)},
    };
    const QList<QStringList> avant = registre();
    for (const auto& c : cases) {
        importe(c.name, c.content);
        EXPECT_EQ(erreurs, QStringList{c.message}) << c.name;
        EXPECT_EQ(registre(), avant) << c.name;
        EXPECT_FALSE(compte.bmodif) << c.name;
    }
    // The wording distinguishes the two cases: commas for CSV, tabs for TXT.
    EXPECT_TRUE(ExchangeMessages::PointsVirgulesAuLieuDeVirgules(1).contains("virgules"));
    EXPECT_TRUE(ExchangeMessages::PointsVirgulesAuLieuDeTabulations(1).contains("tabulations"));
}

// A date part is read as written: padded with zeros, never cut, read
// otherwise or made up, which would file the operation on another day.
TEST_F(ExchangeImportFileTest, DatePartThatWouldBeCutOrReadOtherwiseRefusesTheImport)
{
    using ExchangeMessages::Champ;
    // Each case is a date part with a sign, a point or comma, a letter, an inner space, too many
    // digits, an empty value, a zero, or a day past the month's end. Example: 29 February 2023 is
    // refused at the day, since 2023 has no such day.
    const struct
    {
        const char* day;
        const char* month;
        const char* year;
        Champ field;
    } cases[] = {
        {"-1", "02", "2024", Champ::Jour},    {"123", "12", "2024", Champ::Jour},  {"5.0", "02", "2024", Champ::Jour},
        {"5a", "02", "2024", Champ::Jour},    {"+5", "02", "2024", Champ::Jour},   {"", "02", "2024", Champ::Jour},
        {"1 5", "02", "2024", Champ::Jour},   {"29", "02", "2023", Champ::Jour},   {"05", "-2", "2024", Champ::Mois},
        {"05", "102", "2024", Champ::Mois},   {"05", "13", "2024", Champ::Mois},   {"05", "0", "2024", Champ::Mois},
        {"05", "02", "20245", Champ::Annee},  {"05", "02", "-2024", Champ::Annee}, {"05", "02", "0", Champ::Annee},
        {"05", "02", "2024,5", Champ::Annee},
    };
    const QList<QStringList> avant = registre();
    for (const auto& c : cases) {
        const QByteArray fields = QByteArray(c.day) + '\t' + c.month + '\t' + c.year;
        importe("date.txt", "X\t02\t02\t2024\tCB\tun\tDivers\t5\t\t\t\nX\t" + fields + "\tCB\tdeux\tDivers\t5\t\t\t\n");
        EXPECT_EQ(erreurs, QStringList{ExchangeMessages::DateIncorrecte(2, c.field)}) << fields.toStdString();
        EXPECT_EQ(registre(), avant) << fields.toStdString();
        EXPECT_FALSE(compte.bmodif) << fields.toStdString();
        const QByteArray quoted = "\"" + QByteArray(c.day) + "\",\"" + c.month + "\",\"" + c.year + "\"";
        importe("date.csv", "\"X\"," + quoted + ",\"CB\",\"un\",\"Divers\",\"1\",\"\",\"\",\n");
        EXPECT_EQ(erreurs, QStringList{ExchangeMessages::DateIncorrecte(1, c.field)}) << quoted.toStdString();
        EXPECT_EQ(registre(), avant) << quoted.toStdString();
    }
    // Messages number the fields from 1: the day is field 2 and the credit field 9.
    EXPECT_TRUE(ExchangeMessages::DateIncorrecte(4, Champ::Jour).contains(QString::fromUtf8("champ 2 (jour)")));
    EXPECT_TRUE(ExchangeMessages::LigneIncorrecte(4, Champ::Credit).contains(QString::fromUtf8("champ 9 (crédit)")));

    // Zeros before the digits and blanks around them change nothing.
    importe("zeros.txt", "X\t005\t 3 \t02024\tCB\tun\tDivers\t5\t\t\t\n");
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(' ').toStdString();
    ASSERT_EQ(compte.ListOperation.ListCount(), 2);
    EXPECT_EQ(compte.ListOperation.Cell(1, Compte::ColDate), "05/03/2024");
}

// No operation has a text of thousands of characters: such a field is a
// damaged or foreign file, and a register row of millions of characters
// would take the window seconds to paint.
TEST_F(ExchangeImportFileTest, FieldLongerThanAnyOperationRefusesTheImport)
{
    // A field of exactly ChampMaximum characters is accepted and kept whole; one more character
    // refuses the file.
    const qsizetype most = ExchangeImport::ChampMaximum;
    const QByteArray longest(most, 'a');
    const QByteArray longer(most + 1, 'a');
    importe("juste.txt", "X\t02\t02\t2024\tCB\t" + longest + "\tDivers\t5\t\t\t\n");
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(' ').toStdString();
    ASSERT_EQ(compte.ListOperation.ListCount(), 2);
    EXPECT_EQ(compte.ListOperation.Cell(1, Compte::ColDescription).size(), most);

    // Clears bmodif, which the accepted import set, so the refusals can be shown not to set it.
    compte.OublieModifications();
    const QList<QStringList> avant = registre();
    const struct
    {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"description.txt",
         "X\t02\t02\t2024\tCB\tun\tDivers\t5\t\t\t\nX\t02\t02\t2024\tCB\t" + longer + "\tDivers\t5\t\t\t\n"},
        {"marque.txt", "\n" + longer + "\t02\t02\t2024\tCB\tun\tDivers\t5\t\t\t\n"},
        {"cite.csv",
         "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"un\",\"Divers\",\"5\",\"\",\"\",\n\"X\",\"02\",\"02\",\"2024\",\"CB\",\""
             + longer + "\",\"\",\"\",\"\",\"\",\n"},
        {"montant.txt", "\nX\t02\t02\t2024\tCB\tun\tDivers\t" + QByteArray(most + 1, '1') + "\t\t\t\n"},
    };
    for (const auto& c : cases) {
        importe(c.name, c.content);
        EXPECT_EQ(erreurs, QStringList{ExchangeMessages::ChampTropLong(2)}) << c.name;
        EXPECT_EQ(registre(), avant) << c.name;
        EXPECT_FALSE(compte.bmodif) << c.name;
    }
}

// A quote left open in one of the ten fields takes every line after it into
// that field: the import would add the first line and silently drop the
// others.
TEST_F(ExchangeImportFileTest, AQuoteNeverClosedRefusesTheImportAndNamesItsLine)
{
    // A quote opened in a field that no later quote closes. The message names the line where the
    // quote opens, counted past blank lines and past records that span lines.
    const QByteArray operation = "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"un\",\"Divers\",\"5\",\"\",\"\"";
    const QByteArray plain = "X,03,02,2024,CB,deux,Divers,5,,\n";
    const QByteArray longer(ExchangeImport::ChampMaximum + 1, 'a');
    const struct
    {
        const char* name;
        QByteArray content;
        qint64 line;
    } cases[] = {
        {"description.csv", operation + "\n\"X\",\"02\",\"02\",\"2024\",\"CB\",\"jamais\n" + plain, 2},
        {"ouvert.csv", "\n\"X\",\"02\",\"02\",\"2024\",\"CB\",\"sans fin\n" + longer, 2},
        // The quote opens on the record's second line: that line is named.
        {"deuxieme-ligne.csv", "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"sur\ndeux lignes\",\"jamais\n" + plain, 2},
        {"apres-un-champ-multiligne.csv",
         plain + "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"sur\ndeux\nlignes\",\"Divers\",\"jamais\n" + plain, 4},
        // Only doubled quotes after the line end: none closes the field.
        {"doubles.csv", "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"jamais\n\"\"ferm\xC3\xA9\"\"\n", 1},
    };
    const QList<QStringList> avant = registre();
    for (const auto& c : cases) {
        importe(c.name, c.content);
        EXPECT_EQ(erreurs, QStringList{ExchangeMessages::GuillemetNonFerme(c.line)}) << c.name;
        EXPECT_EQ(registre(), avant) << c.name;
        EXPECT_FALSE(compte.bmodif) << c.name;
    }
    EXPECT_TRUE(ExchangeMessages::GuillemetNonFerme(7).contains(QString::fromUtf8("ligne 7")));
}

// A quote its line does not close may take the next lines into its field
// only while they could be part of one: a line that is an operation whole
// would vanish into a field, up to a plain field that happens to end with a
// quote (an inch mark).
TEST_F(ExchangeImportFileTest, AQuoteTakesNoLineThatIsAnOperation)
{
    // When a quote that is not closed would take in a line that is a whole operation, the import
    // is refused. The message names both the line where the quote opens and the first such
    // operation line.
    const QByteArray operation = "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"un\",\"Divers\",\"5\",\"\",\"\"";
    // Builds count unquoted operation lines, numbered from 1, with an amount equal to their
    // number.
    const auto achats = [](int count) {
        QByteArray lines;
        for (int k = 1; k <= count; ++k)
            lines += " ,03,02,2024,CB,achat " + QByteArray::number(k) + ",Divers," + QByteArray::number(k) + ",0,0\n";
        return lines;
    };
    // An unquoted description ending in a quote, the inch mark that would otherwise close the open
    // field.
    const QByteArray ecran = " ,04,02,2024,CB,Ecran 27\",Informatique,300,0,0\n";
    const QByteArray dernier = " ,05,02,2024,CB,dernier,Divers,1,0,0\n";
    const struct
    {
        const char* name;
        QByteArray content;
        qint64 line;
        qint64 operationLine;
    } cases[] = {
        // 43 lines: the quote would end at the inch mark of line 42 and the
        // 41 lines in between would be lost.
        {"categorie-43-lignes.csv", " ,02,02,2024,CB,un,\"note ouverte,5,0,0\n" + achats(40) + ecran + dernier, 1, 2},
        // The quote opened in the description would make one description
        // of five lines.
        {"description-ouverte.csv", " ,02,02,2024,CB,\"note ouverte,Divers,5,0,0\n" + achats(3) + ecran + dernier, 1,
         2},
        // The next line's first quote cannot close it: a comma or a line end
        // follows a closing quote.
        {"nature-exporte.csv",
         "\"X\",\"02\",\"02\",\"2024\",\"jamais ferm\xC3\xA9\n" + (operation + ",\n").repeated(1000), 1, 2},
        {"description-exporte.csv", "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"jamais\n" + operation + ",\n", 1, 2},
        // Lines that could be part of a field come first: every line end
        // the field would hold is looked past.
        {"apres-une-note.csv", " ,02,02,2024,CB,\"note\nsur deux lignes\n" + achats(1) + ecran, 1, 3},
        // The next line is judged alone: its own quote, which it does not
        // close either, ends with it.
        {"operation-ouverte.csv", " ,02,02,2024,CB,\"note\n ,03,02,2024,CB,\"achat\n" + achats(2) + ecran, 1, 2},
        {"derniere-ouverte.csv", " ,02,02,2024,CB,\"note\n ,03,02,2024,CB,\"achat", 1, 2},
        // Numbered from the line the quote opens on, past blank lines and
        // a field that holds a line end rightly.
        {"deuxieme-ligne.csv",
         "\n" + operation + ",\n\"X\",\"02\",\"02\",\"2024\",\"CB\",\"sur\ndeux\",\"jamais\n" + achats(2) + ecran, 4,
         5},
    };
    const QList<QStringList> avant = registre();
    for (const auto& c : cases) {
        importe(c.name, c.content);
        EXPECT_EQ(erreurs, QStringList{ExchangeMessages::GuillemetSurUneOperation(c.line, c.operationLine)}) << c.name;
        EXPECT_EQ(registre(), avant) << c.name;
        EXPECT_FALSE(compte.bmodif) << c.name;
    }
    EXPECT_TRUE(ExchangeMessages::GuillemetSurUneOperation(7, 8).contains(QString::fromUtf8("ligne 7")));
    EXPECT_TRUE(ExchangeMessages::GuillemetSurUneOperation(7, 8).contains(QString::fromUtf8("ligne 8")));

    // Lines no operation could be stay in the field, each line end read as
    // a space, even when they hold what looks like a date.
    compte.OublieModifications();
    // The second line starts like a date but could not be an operation, so it stays in the
    // description. Each line end becomes a space, which includes the one before the closing quote,
    // hence the trailing space.
    importe("note.csv", " ,02,02,2024,CB,\"Facture\n31,02,2024 report\xC3\xA9"
                        "e\n\",Divers,5,0,0\n"
                            + achats(2));
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(' ').toStdString();
    // Counting the fixture's row, the note's row and the two purchases, four rows in all.
    ASSERT_EQ(compte.ListOperation.ListCount(), 4);
    EXPECT_EQ(rangee(compte, 1).mid(0, 6),
              QStringList({" ", "02/02/2024", "CB", "Facture 31,02,2024 reportée ", "Divers", "5,00"}));
    EXPECT_EQ(compte.ListOperation.Cell(3, Compte::ColDescription), "achat 2");
}

// A quote still open at the end of the file takes the fields after it into
// one: « Ecran 27,Info,12.50,0,0 » would be a description, without its
// amounts. Only after the tenth field, which nobody reads, is nothing lost.
TEST_F(ExchangeImportFileTest, AQuoteOpenAtTheEndOfTheFileRefusesTheImportUnlessPastTheTenthField)
{
    // A quote still open when the file ends refuses the import, naming the line where it opened,
    // if it opened in one of the ten fields. Past the tenth field the record is imported.
    const QByteArray start = "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"";
    const QByteArray operation = "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"un\",\"Divers\",\"5\",\"\",\"\",\n";
    const QByteArray ecran = " ,02,03,2024,Carte,\"Ecran 27,Info,12.50,0,0";
    const struct
    {
        const char* name;
        QByteArray content;
        qint64 line; // 0: imported, with the description
        const char* description;
    } cases[] = {
        {"sans-fin-de-ligne.csv", start + "dernier", 1, ""},
        {"fin-de-ligne.csv", start + "dernier\n", 1, ""},
        {"lignes-blanches.csv", start + "dernier\r\n \n\t\r\n\n", 1, ""},
        {"ecran.csv", operation + ecran, 2, ""},
        {"ecran-fin-de-ligne.csv", operation + ecran + "\r\n", 2, ""},
        {"ecran-lignes-blanches.csv", operation + ecran + "\n\n  \n", 2, ""},
        {"marque.csv", "\n\n\"X,02,02,2024,CB,un,Divers,5,0,0\n", 3, ""},
        {"categorie.csv", start + "un\",\"Divers,5,0,0", 1, ""},
        // Named by the line the quote opens on.
        {"deuxieme-ligne.csv", start + "sur\ndeux\",\"Divers\",\"5\",\"\",\"jamais\n", 2, ""},
        {"dixieme.csv", start + "un\",\"Divers\",\"5\",\"\",\"0,00", 1, ""},
        {"onzieme.csv", start + "un\",\"Divers\",\"5\",\"\",\"\",\"jamais\n\n", 0, "un"},
        {"onzieme-sans-fin-de-ligne.csv", start + "un\",\"Divers\",\"5\",\"\",\"\",\"jamais", 0, "un"},
        {"douzieme.csv", operation + "X,02,02,2024,CB,deux,Divers,5,0,0,,\"jamais", 0, "deux"},
    };
    for (const auto& c : cases) {
        Compte cible;
        erreurs.clear();
        const QString path = dossier.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(WriteFile(path, c.content));
        retient(ExchangeImport::Importer(cible, path));
        if (c.line > 0) {
            EXPECT_EQ(erreurs, QStringList{ExchangeMessages::GuillemetOuvertJusquALaFin(c.line)}) << c.name;
            EXPECT_EQ(cible.ListOperation.ListCount(), 0) << c.name;
            EXPECT_FALSE(cible.bmodif) << c.name;
        } else {
            EXPECT_TRUE(erreurs.isEmpty()) << c.name << ": " << erreurs.join(' ').toStdString();
            ASSERT_GE(cible.ListOperation.ListCount(), 1) << c.name;
            // Checks the last row, since a case may add more than one.
            EXPECT_EQ(cible.ListOperation.Cell(cible.ListOperation.ListCount() - 1, Compte::ColDescription),
                      c.description)
                << c.name;
        }
    }
    EXPECT_TRUE(ExchangeMessages::GuillemetOuvertJusquALaFin(7).contains(QString::fromUtf8("ligne 7")));
}

// A closing quote is followed by a comma or the line's end. Any other
// character after it was skipped unseen and the fields after it moved: an
// inch mark in a description made its rest the category and the debit a
// credit; a missing closing quote merged two fields.
TEST_F(ExchangeImportFileTest, ACharacterAfterAClosingQuoteRefusesTheImportNamingItsField)
{
    using ExchangeMessages::Champ;
    // Quoted day, month and year fields, shared by the cases.
    const QByteArray date = "\"02\",\"03\",\"2024\"";
    const QByteArray operation = "\"X\"," + date + ",\"CB\",\"un\",\"Divers\",\"5\",\"\",\"\"";
    const struct
    {
        const char* name;
        QByteArray content;
        qint64 line;
        Champ field;
    } cases[] = {
        {"pouce.csv", "\" \"," + date + ",\"Carte\",\"Ecran 27\" plat\",\"\",\"129,90\",\"0,00\",\"0,00\",\n", 1,
         Champ::Description},
        {"pouce-sans-categorie.csv", "\" \"," + date + ",\"Carte\",\"Ecran 27\" plat\",,\"129,90\",,\n", 1,
         Champ::Description},
        {"nature-ouverte.csv", "\" \"," + date + ",\"Carte,\"Desc\",\"Divers\",\"5\",\"\",\"\",\n", 1, Champ::Nature},
        {"categorie.csv", "\" \"," + date + ",\"CB\",\"un\",\"Divers\"x,\"5\",\"\",\"\",\n", 1, Champ::Categorie},
        {"marque.csv", "\"X\"X," + date + ",\"CB\",\"un\",\"Divers\",\"5\",\"\",\"\",\n", 1, Champ::Marque},
        {"jour.csv", "\"X\",\"02\"3,\"2024\",\"CB\",\"un\",\"Divers\",\"5\",\"\",\"\",\n", 1, Champ::Jour},
        {"debit.csv", "\"X\"," + date + ",\"CB\",\"un\",\"Divers\",\"5\"0,\"\",\"\",\n", 1, Champ::Debit},
        {"blanc-avant-la-virgule.csv", "\"X\"," + date + ",\"CB\",\"un\" ,\"Divers\",\"5\",\"\",\"\",\n", 1,
         Champ::Description},
        {"solde.csv", "\"X\"," + date + ",\"CB\",\"un\",\"Divers\",\"5\",\"\",\"0\"\"\"0\n", 1, Champ::Solde},
        // Named by the line the field starts on.
        {"multiligne.csv", "\"X\"," + date + ",\"CB\",\"sur\ndeux\",\"Divers\"x,\"5\",\"\",\"\",\n", 2,
         Champ::Categorie},
    };
    const QList<QStringList> avant = registre();
    for (const auto& c : cases) {
        importe(c.name, c.content);
        EXPECT_EQ(erreurs, QStringList{ExchangeMessages::CaractereApresLesGuillemets(c.line, c.field)}) << c.name;
        EXPECT_EQ(registre(), avant) << c.name;
        EXPECT_FALSE(compte.bmodif) << c.name;
    }
    EXPECT_TRUE(ExchangeMessages::CaractereApresLesGuillemets(7, Champ::Description)
                    .contains(QString::fromUtf8("ligne 7 du fichier, le champ 6 (description)")));
    EXPECT_TRUE(
        ExchangeMessages::CaractereApresLesGuillemets(7, Champ::Solde).contains(QString::fromUtf8("champ 10 (solde)")));

    // A doubled quote is a quote of the text; a closing quote may end the
    // line, with or without a comma.
    importe("doubles.csv", "\"X\"," + date + ",\"CB\",\"Ecran 27\"\" plat\",\"\",\"129,90\",\"0,00\",\"0,00\"\n\"X\","
                               + date + ",\"CB\",\"deux\",\"Divers\",\"1\",\"\",\"\"\r\n");
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(' ').toStdString();
    ASSERT_EQ(compte.ListOperation.ListCount(), 3);
    // The description, an empty category, the debit 129,90, and an empty credit where the file
    // held 0,00.
    EXPECT_EQ(rangee(compte, 1).mid(3, 4), QStringList({"Ecran 27\" plat", "", "129,90", ""}));
}

// Blanks that pad a line after its last quote move no field, and the fields
// after the tenth are never read: a quote broken there (never closed,
// followed by another character, or taking a line that is an operation)
// ends with its line, and the lines after it are read as operations.
TEST_F(ExchangeImportFileTest, BlanksAfterTheLastQuoteAndBrokenQuotesPastTheTenthFieldRefuseNothing)
{
    // Builds a valid ten-field quoted record with no line end, so each case can add what follows
    // it.
    const auto operation = [](const char* description) {
        return "\"X\",\"02\",\"03\",\"2024\",\"Carte\",\"" + QByteArray(description)
               + "\",\"Alimentation\",\"4,20\",\"0,00\",\"0,00\"";
    };
    const QByteArray plat = " ,04,03,2024,Pr\xC3\xA9l\xC3\xA8vement,EDF ELECTRICITE,Maison,61,0,0\n";
    const QByteArray achat = " ,05,03,2024,CB,PHARMACIE DU MARCHE,Sant\xC3\xA9,12.40,0,0\n";
    const struct
    {
        const char* name;
        QByteArray content;
        QStringList descriptions;
    } cases[] = {
        {"espaces.csv",
         operation("Boulangerie Martin") + "   \r\n" + operation("Tabac de la gare") + " \t\r\n",
         {"Boulangerie Martin", "Tabac de la gare"}},
        {"espaces-en-fin.csv", operation("Boulangerie Martin") + "  ", {"Boulangerie Martin"}},
        {"multiligne-espaces.csv",
         "\"X\",\"02\",\"03\",\"2024\",\"Carte\",\"Loyer\nde mars\"  \n" + plat,
         {"Loyer de mars", "EDF ELECTRICITE"}},
        {"onzieme-vide-espace.csv",
         operation("Boulangerie Martin") + ",\"\" \n" + plat,
         {"Boulangerie Martin", "EDF ELECTRICITE"}},
        {"onzieme-pouce.csv",
         operation("FNAC Ecran") + ",\"Ecran 27\" plat\n" + plat,
         {"FNAC Ecran", "EDF ELECTRICITE"}},
        {"douzieme-doubles.csv",
         operation("Garage Dupont")
             + ",,\"r\xC3\xA9"
               "f \"\"A\"\"\"12,\n"
             + plat + achat,
         {"Garage Dupont", "EDF ELECTRICITE", "PHARMACIE DU MARCHE"}},
        {"onzieme-jamais-ferme.csv",
         operation("Boulangerie Martin")
             + ",\"note jamais ferm\xC3\xA9"
               "e\n"
             + plat + achat,
         {"Boulangerie Martin", "EDF ELECTRICITE", "PHARMACIE DU MARCHE"}},
        {"onzieme-jamais-ferme-puis-sans-marque.csv",
         operation("Boulangerie Martin")
             + ",\"jamais ferm\xC3\xA9"
               "e\n,06,03,2024,CB,TABAC DE LA GARE,Loisirs,8.50,0,0\n",
         {"Boulangerie Martin", "TABAC DE LA GARE"}},
        {"vingtieme-jamais-ferme.csv",
         operation("Boulangerie Martin") + ",,,,,,,,,,\"jamais\r\n" + plat,
         {"Boulangerie Martin", "EDF ELECTRICITE"}},
        {"onzieme-sur-une-operation.csv",
         operation("Boulangerie Martin") + ",\"note\n" + achat + " ,06,03,2024,CB,Ecran 27\",Informatique,300,0,0\n",
         {"Boulangerie Martin", "PHARMACIE DU MARCHE", "Ecran 27\""}},
        // A field nobody reads has no bound either, as in a TXT line.
        {"onzieme-long.csv",
         operation("Boulangerie Martin") + ",\"" + QByteArray(ExchangeImport::ChampMaximum, 'n') + "\n"
             + QByteArray(ExchangeImport::ChampMaximum, 'n') + "\"\n" + plat,
         {"Boulangerie Martin", "EDF ELECTRICITE"}},
        {"onzieme-long.txt",
         "X\t02\t03\t2024\tCarte\tBoulangerie Martin\tAlimentation\t4,20\t\t\t"
             + QByteArray(ExchangeImport::ChampMaximum + 1, 'n') + "\n",
         {"Boulangerie Martin"}},
    };
    for (const auto& c : cases) {
        const QStringList descriptions = descriptionsImportees(c.name, c.content);
        EXPECT_TRUE(erreurs.isEmpty()) << c.name << ": " << erreurs.join(' ').toStdString();
        EXPECT_EQ(descriptions, c.descriptions) << c.name;
    }
}

// The bound holds for a field of the ten whole, however many doubled quotes
// or line ends cut it into pieces each shorter than the bound.
TEST_F(ExchangeImportFileTest, TheBoundOfAFieldCountsItWhole)
{
    // A field's length is counted after doubled quotes and line ends each become one character, so
    // a field cut into short pieces can still pass ChampMaximum.
    const qsizetype most = ExchangeImport::ChampMaximum;
    const QByteArray half(most / 2, 'a');
    const QByteArray operation = "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"un\",\"Divers\",\"5\",\"\",\"\"";
    const QByteArray description = "\"X\",\"02\",\"02\",\"2024\",\"CB\",\"";
    // A doubled quote and a line end each count as the one character they
    // become.
    const struct
    {
        const char* name;
        QByteArray content;
        bool refused;
    } cases[] = {
        {"description-juste.csv", description + half + "\"\"" + half.left(most / 2 - 1) + "\"\n", false},
        {"description-guillemets.csv", description + half + "\"\"" + half + "\"\n", true},
        {"description-lignes.csv", description + half + "\n" + half + "\"\n", true},
        {"categorie-morceaux.csv",
         description + "un\",\"" + QByteArray("abc\"\"").repeated(most / 4 + 1) + "\",\"5\",\"\",\"\"\n", true},
        {"categorie-simple-juste.csv", description + "un\"," + QByteArray(most, 'c') + ",5,,\n", false},
        {"categorie-simple.csv", description + "un\"," + QByteArray(most + 1, 'c') + ",5,,\n", true},
        // A field after the tenth is never read.
        {"onzieme-guillemets.csv", operation + ",\"" + half + "\"\"" + half + "\"\n", false},
        {"onzieme-lignes.csv", operation + ",\"" + half + "\r\n" + half + "\"\n", false},
        {"onzieme-morceaux.csv", operation + ",\"" + QByteArray("abc\"\"").repeated(most / 4 + 1) + "\"\n", false},
        {"douzieme-simple.csv", operation + ",x," + QByteArray(most + 1, 'b') + "\n", false},
    };
    for (const auto& c : cases) {
        Compte cible;
        erreurs.clear();
        const QString path = dossier.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(WriteFile(path, "\n" + c.content));
        retient(ExchangeImport::Importer(cible, path));
        if (c.refused) {
            EXPECT_EQ(erreurs, QStringList{ExchangeMessages::ChampTropLong(2)}) << c.name;
            EXPECT_EQ(cible.ListOperation.ListCount(), 0) << c.name;
        } else {
            EXPECT_TRUE(erreurs.isEmpty()) << c.name << ": " << erreurs.join(' ').toStdString();
            EXPECT_EQ(cible.ListOperation.ListCount(), 1) << c.name;
        }
    }
}

// Each refusal's message carries its reason: the size, a file that is not text, the accepted
// extensions for a wrong name, or the name of a missing file. The register and bmodif stay as they
// were.
TEST_F(ExchangeImportFileTest, RefusalsSayWhy)
{
    const QString tooLarge = dossier.filePath("large.txt");
    {
        QFile file(tooLarge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(ExchangeImport::TailleMaximum + 1));
    }
    const QString binary = dossier.filePath("image.csv");
    // A PNG header: the NUL bytes make it no text, even though its name ends in .csv.
    ASSERT_TRUE(WriteFile(binary, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)));
    const QString misnamed = dossier.filePath("compte.tvl");
    ASSERT_TRUE(WriteFile(misnamed, "X\t02\t02\t2024\tCB\tdeux\tDivers\t5\t\t\t\n"));
    const struct
    {
        QString path;
        const char* reason;
    } cases[] = {
        {tooLarge, "trop volumineux"},
        {binary, "n'est pas un fichier texte"},
        {misnamed, ".csv"},
        {dossier.filePath("absent.txt"), "absent.txt"},
    };
    const QList<QStringList> avant = registre();
    for (const auto& c : cases) {
        erreurs.clear();
        retient(ExchangeImport::Importer(compte, c.path));
        ASSERT_EQ(erreurs.size(), 1) << c.path.toStdString();
        EXPECT_TRUE(erreurs[0].contains(QString::fromUtf8(c.reason))) << erreurs[0].toStdString();
        EXPECT_EQ(registre(), avant);
        EXPECT_FALSE(compte.bmodif);
    }
}

} // namespace
