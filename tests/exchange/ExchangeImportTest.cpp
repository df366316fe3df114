#include "exchange/ExchangeImport.h"
#include "tests/exchange/ExchangeFixture.h"
#include "text/ErreursFichiers.h"
#include "text/ErreursTexts.h"

#include <QRandomGenerator>

namespace {

class ExchangeImportTest : public ExchangeTest
{
protected:
    bool importeTXT(const QByteArray& bytes)
    {
        framework::TextInputStream stream(bytes);
        return ExchangeImport::ImporterTXT(compte, stream);
    }

    bool importeCSV(const QByteArray& bytes)
    {
        framework::TextInputStream stream(bytes);
        return ExchangeImport::ImporterCSV(compte, stream);
    }

    Compte compte;
};

TEST(ExtraireChampTest, FieldsAndNextPositions)
{
    const struct
    {
        const char* line;
        qint32 position;
        const char* field;
        qint32 next;
    } cases[] = {
        {"\"X\",\"05\",", 1, "X", 5},
        {"\"X\",\"05\",", 5, "05", 10},
        {"\"X\",\"05\",", 10, "", 10},                 // past the end: stays there
        {"plain,next", 1, "plain", 7},
        {"plain", 1, "plain", 6},                      // last plain field without a comma
        {"\"open ended", 1, "open ended", 12},         // quoted field without its closing quote
        {"\"\",x", 1, "", 4},                          // empty quoted field
        {"\"a\"b,\"c\",", 1, "a", 5},                  // the character after the closing quote is skipped
        {"\"Le \"Bon\" coin\",", 1, "Le ", 7},         // a lone quote ends the field
        {"\"Le \"\"Bon\"\" coin\",", 1, "Le \"Bon\" coin", 19},
        {"\"\"\"\",", 1, "\"", 6},
        {"12,50", 1, "12", 4},                         // an unquoted decimal comma splits
        {",,", 2, "", 3},
        {"", 1, "", 1},
        {"abc", 0, "abc", 4},                          // a position below 1 starts at the first character
        {"abc", 9, "", 4},
    };
    for (const auto& c : cases) {
        qint32 position = c.position;
        EXPECT_EQ(ExchangeImport::ExtraireChamp(QString::fromLatin1(c.line), position), QString::fromLatin1(c.field))
            << c.line << " at " << c.position;
        EXPECT_EQ(position, c.next) << c.line << " at " << c.position;
    }
}

TEST_F(ExchangeImportTest, WorkedCsvLineBecomesARegisterRow)
{
    EXPECT_TRUE(importeCSV("\"X\",\"05\",\"03\",\"2009\",\"Carte\",\"Super March\x8E\",\"D\x8Epense ordinaire\","
                           "\"12,50\",\"0,00\",\"845,30\",\n"));
    ASSERT_EQ(compte.ListOperation.ListCount(), 1);
    EXPECT_EQ(rangee(compte, 0), QStringList({"X", "05/03/2009", "Carte", "Super Marché", "Dépense ordinaire",
                                              "12,50", "", "845,30", ""}));
    EXPECT_TRUE(erreurs.isEmpty());
}

TEST_F(ExchangeImportTest, TxtLinesAppendRowsAfterTheRegisterWithoutSorting)
{
    ligne(compte, " ", "10/03/2009", "CB", "existante", "Divers", 1, 0, -1);
    compte.TriListOperation = 1;
    EXPECT_TRUE(importeTXT("x\t5\t3\t9\tCB\tNo\x91l\tCadeaux\t-1 234,56\t\t0\t\r\n"
                           "\n"
                           "X\t123\t12\t2024\t\tsept champs\tDivers\r\n"
                           " \t01\t02\t2009\tCB\tonze\tDivers\t1\t2\t3\tignored\textra"));
    ASSERT_EQ(compte.ListOperation.ListCount(), 5);
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColDescription), "existante");
    EXPECT_EQ(rangee(compte, 1),
              QStringList({"x", "05/03/0009", "CB", "Noël", "Cadeaux", routines::Dble2Util(-1234.56), "", "", ""}));
    EXPECT_EQ(rangee(compte, 2), QStringList({"", "00/00/0000", "", "", "", "", "", "", ""}));
    EXPECT_EQ(rangee(compte, 3), QStringList({"X", "23/12/2024", "", "sept champs", "Divers", "", "", "", ""}));
    EXPECT_EQ(rangee(compte, 4), QStringList({" ", "01/02/2009", "CB", "onze", "Divers", "1,00", "2,00", "3,00", ""}));
    EXPECT_EQ(compte.TriListOperation, 1);
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColSolde), routines::Dble2Util(-1)) << "balances not recomputed";
}

TEST_F(ExchangeImportTest, EmptyInputAppendsOneEmptyRow)
{
    EXPECT_TRUE(importeTXT(""));
    EXPECT_TRUE(importeCSV(""));
    ASSERT_EQ(compte.ListOperation.ListCount(), 2);
    for (int row : {0, 1})
        EXPECT_EQ(rangee(compte, row), QStringList({"", "00/00/0000", "", "", "", "", "", "", ""}));
}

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
        {QLocale::French, QLocale::France, "\xCA" "7,00", 7}, // Mac Roman no-break space
        {QLocale::French, QLocale::France, "", 0},
        {QLocale::French, QLocale::France, "0,00", 0},
        {QLocale::English, QLocale::UnitedStates, "1,234.50", 1234.5},
        {QLocale::English, QLocale::UnitedStates, "12.5", 12.5},
        {QLocale::English, QLocale::UnitedStates, "-99", -99},
    };
    for (const auto& c : cases) {
        ScopedDefaultLocale locale{QLocale(c.language, c.territory)};
        Compte un;
        framework::TextInputStream stream(QByteArray("\t01\t01\t2024\tCB\td\tc\t") + c.field + "\t\t\t");
        EXPECT_TRUE(ExchangeImport::ImporterTXT(un, stream)) << c.field;
        EXPECT_EQ(un.ListOperation.Cell(0, Compte::ColDebit), routines::Dble2Util(c.amount)) << c.field;
    }
    EXPECT_TRUE(erreurs.isEmpty());
}

TEST_F(ExchangeImportTest, RejectedAmountEndsTheImportAtItsRow)
{
    const struct
    {
        const char* file;
        QStringList lastRow;
    } cases[] = {
        {"X\t01\t02\t2024\tCB\tun\tDivers\t1\t\t\t\n"
         " \t02\t02\t2024\tCB\tdeux\tDivers\tdouze\t3\t4\t\n"
         " \t03\t02\t2024\tCB\ttrois\tDivers\t1\t\t\t\n",
         {" ", "02/02/2024", "CB", "deux", "Divers", "", "", "", ""}},
        {"X\t01\t02\t2024\tCB\tun\tDivers\t1\t\t\t\n"
         " \t02\t02\t2024\tCB\tdeux\tDivers\t5\t1,2,3\t4\t\n",
         {" ", "02/02/2024", "CB", "deux", "Divers", "5,00", "", "", ""}},
        {"X\t01\t02\t2024\tCB\tun\tDivers\t1\t\t\t\n"
         " \t02\t02\t2024\tCB\tdeux\tDivers\t5\t6\t7-\t\n",
         {" ", "02/02/2024", "CB", "deux", "Divers", "5,00", "6,00", "", ""}},
    };
    for (const auto& c : cases) {
        Compte partiel;
        erreurs.clear();
        framework::TextInputStream stream(c.file);
        EXPECT_FALSE(ExchangeImport::ImporterTXT(partiel, stream));
        EXPECT_EQ(erreurs, QStringList{Erreurs::erreur10()});
        ASSERT_EQ(partiel.ListOperation.ListCount(), 2);
        EXPECT_EQ(partiel.ListOperation.Cell(0, Compte::ColDebit), "1,00");
        EXPECT_EQ(rangee(partiel, 1), c.lastRow);
    }
}

TEST_F(ExchangeImportTest, CsvLinesFromOtherWritersAndDamagedLines)
{
    EXPECT_TRUE(importeCSV("\" \",\"02\",\"02\",\"2024\",\"CB\",\"Le \"\"Bon\"\" coin\",\"Divers\",\"2\",\"\",\"\",\n"
                           " ,03,02,2024,CB,plain,Divers,12,50,0\n"
                           "\" \",\"04\",\"02\",\"2024\",\"CB\",\"unterminated"));
    ASSERT_EQ(compte.ListOperation.ListCount(), 3);
    EXPECT_EQ(rangee(compte, 0), QStringList({" ", "02/02/2024", "CB", "Le \"Bon\" coin", "Divers", "2,00", "", "", ""}));
    EXPECT_EQ(rangee(compte, 1), QStringList({" ", "03/02/2024", "CB", "plain", "Divers", "12,00", "50,00", "", ""}));
    EXPECT_EQ(rangee(compte, 2), QStringList({" ", "04/02/2024", "CB", "unterminated", "", "", "", "", ""}));
}

TEST_F(ExchangeImportTest, LoneQuoteInAQuotedFieldShiftsTheFieldsAfterIt)
{
    EXPECT_FALSE(importeCSV("\"X\",\"01\",\"02\",\"2024\",\"CB\",\"Le \"Bon\" coin\",\"Divers\",\"1\",\"\",\"\",\n"
                            "\"X\",\"01\",\"02\",\"2024\",\"CB\",\"never read\",\"Divers\",\"1\",\"\",\"\",\n"));
    EXPECT_EQ(erreurs, QStringList{Erreurs::erreur10()});
    ASSERT_EQ(compte.ListOperation.ListCount(), 1);
    EXPECT_EQ(rangee(compte, 0), QStringList({"X", "01/02/2024", "CB", "Le ", "on\" coin\"", "", "", "", ""}));
}

TEST_F(ExchangeImportTest, MalformedInputNeverStopsTheReaderEarlyOrCrashes)
{
    QRandomGenerator random(20240305);
    const QByteArray alphabet("\t\",\r\n\"x-0123456789.,\xCA\xFF abc");
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int size = random.bounded(200);
        for (int i = 0; i < size; ++i)
            bytes.append(alphabet.at(random.bounded(int(alphabet.size()))));
        Compte txt;
        Compte csv;
        framework::TextInputStream streamTxt(bytes);
        framework::TextInputStream streamCsv(bytes);
        const bool completeTxt = ExchangeImport::ImporterTXT(txt, streamTxt);
        const bool completeCsv = ExchangeImport::ImporterCSV(csv, streamCsv);
        EXPECT_TRUE(!completeTxt || streamTxt.AtEnd());
        EXPECT_TRUE(!completeCsv || streamCsv.AtEnd());
        EXPECT_GE(txt.ListOperation.ListCount(), 1);
        EXPECT_GE(csv.ListOperation.ListCount(), 1);
    }
}

TEST_F(ExchangeImportTest, LongLineIsReadInOnePass)
{
    const QByteArray huge = "\"" + QByteArray(4 * 1024 * 1024, 'a') + "\"," + QByteArray(4 * 1024 * 1024, '\t');
    EXPECT_TRUE(importeCSV(huge));
    EXPECT_TRUE(importeTXT(huge));
    EXPECT_EQ(compte.ListOperation.Cell(0, Compte::ColPointage).size(), 4 * 1024 * 1024);
    EXPECT_EQ(compte.ListOperation.Cell(1, Compte::ColPointage).size(), 4 * 1024 * 1024 + 3);
}

TEST_F(ExchangeImportTest, CommandChoosesTheReaderByNameAndAlwaysMarksTheAccountChanged)
{
    const QByteArray txt = "X\t01\t02\t2024\tCB\tun\tDivers\t1\t\t\t\n";
    const QByteArray csv = "\"X\",\"01\",\"02\",\"2024\",\"CB\",\"un\",\"Divers\",\"1\",\"\",\"\",\n";
    const struct
    {
        const char* name;
        QByteArray content;
        bool imported;
    } cases[] = {
        {"a.txt", txt, true}, {"b.TXT", txt, true}, {"c.csv", csv, true}, {"d.Csv", csv, true},
        {"e.tvl", txt, false}, {"txt", txt, false}, {"f.text", txt, false},
    };
    for (const auto& c : cases) {
        Compte cible;
        erreurs.clear();
        const QString path = dossier.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(ecrit(path, c.content));
        ExchangeImport::Importer(cible, path, nullptr);
        EXPECT_TRUE(cible.bmodif) << c.name;
        if (c.imported) {
            EXPECT_TRUE(erreurs.isEmpty()) << c.name;
            ASSERT_EQ(cible.ListOperation.ListCount(), 1) << c.name;
            EXPECT_EQ(cible.ListOperation.Cell(0, Compte::ColDescription), "un") << c.name;
        } else {
            EXPECT_EQ(erreurs, QStringList{Erreurs::erreur11()}) << c.name;
            EXPECT_EQ(cible.ListOperation.ListCount(), 0) << c.name;
        }
    }
}

TEST_F(ExchangeImportTest, UnreadableOrOversizedFilesAreRefusedWhole)
{
    const QString missing = dossier.filePath("absent.txt");
    const QString tooLarge = dossier.filePath("large.txt");
    {
        QFile file(tooLarge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(ExchangeImport::TailleMaximum + 1));
    }
    const QString tooManyLines = dossier.filePath("lignes.csv");
    ASSERT_TRUE(ecrit(tooManyLines, QByteArray(ExchangeImport::LignesMaximum, '\n')));
    const QString enough = dossier.filePath("assez.csv");
    ASSERT_TRUE(ecrit(enough, QByteArray(10, '\n')));
    using Outcome = framework::CheckedFile::Outcome;
    const auto refused = [](const QString& path, Outcome outcome) {
        return Erreurs::fichierRefuse(path, outcome, ExchangeImport::TailleMaximum);
    };
    const std::pair<QString, QString> cases[] = {
        {missing, refused(missing, Outcome::Missing)},
        {tooLarge, refused(tooLarge, Outcome::TooLarge)},
        {tooManyLines, Erreurs::erreur11()},
        {dossier.path() + "/.txt", refused(dossier.path() + "/.txt", Outcome::Missing)},
    };
    for (const auto& [path, message] : cases) {
        Compte cible;
        erreurs.clear();
        ExchangeImport::Importer(cible, path, nullptr);
        EXPECT_EQ(erreurs, QStringList{message}) << path.toStdString();
        EXPECT_EQ(cible.ListOperation.ListCount(), 0);
        EXPECT_TRUE(cible.bmodif);
    }
    ExchangeImport::Importer(compte, enough, nullptr);
    EXPECT_EQ(compte.ListOperation.ListCount(), 10);
}

} // namespace
