/*
 * Tests of ExchangeExport::Exporter, which writes a range of a Compte's rows as a tab-separated
 * .txt, a quoted .csv or a .tvl document, the form chosen by the file's suffix, and which reports
 * failures through the erreurs list. The fixture fills a three-row account in SetUp, and exporte
 * writes a row range to the test folder and returns the bytes written. Other tests build their own
 * accounts to check locale-dependent amounts, selections passed as a negative last row, refusal of
 * unknown suffixes and of files open as accounts, and a cancelled TextOutputStream leaving the
 * earlier file in place.
 */
#include "exchange/ExchangeExport.h"
#include "framework/core/TextOutputStream.h"
#include "framework/core/WriteFailure.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RegistreDeTest.h"
#include "text/ErreursTexts.h"

#include <QDir>
#include <QFileInfo>

using namespace test_support;

namespace {

class ExchangeExportTest : public ExchangeTest
{
protected:
    // Three rows: a pointed debit with accents, a credit with a cheque
    // number and quotes, and a row whose description holds a TAB and a
    // line break.
    void SetUp() override
    {
        // The base SetUp is called by hand because overriding SetUp replaces it.
        ExchangeTest::SetUp();
        ligne(compte, "x", "05/03/2009", "Carte", "Super Marché", "Dépense ordinaire", 12.5, 0, 845.3);
        ligne(compte, " ", "06/03/2009", "1234567", "Salaire \"mars\"", "Salaire", 0, 1234.56, -2079.86);
        // The empty mark and the TAB and CR LF inside the description are edge cases: the expected
        // outputs show each break turned into a space, giving "Tab here  newline".
        ligne(compte, "", "07/03/2009", "Virt. Auto", "Tab\there\r\nnewline", "Épargne", 0.5, 0, -0.5);
    }

    // first and last are 1-based and inclusive, so (1, 3) writes every row of the fixture.
    QByteArray exporte(const QString& name, qint32 first, qint32 last)
    {
        const QString path = dossier.filePath(name);
        // EXPECT rather than ASSERT, so a failed export still returns whatever is at path for the
        // comparison that follows.
        EXPECT_TRUE(ExchangeExport::Exporter(compte, path, first, last, nullptr));
        return ReadFile(path);
    }

    Compte compte;
};

TEST_F(ExchangeExportTest, TxtFileIsUtf8TabTerminatedFieldsWithExchangeAmounts)
{
    // Every field is followed by a TAB, the last one too, so each line ends in "\t\n". Amounts
    // have two decimals and a comma, é is written as UTF-8 C3 A9, and the empty mark stays empty.
    const QByteArray expected = "x\t05\t03\t2009\tCarte\tSuper March\xC3\xA9\tD\xC3\xA9pense ordinaire\t12,50\t0,00\t"
                                "845,30\t\n"
                                " \t06\t03\t2009\t1234567\tSalaire \"mars\"\tSalaire\t0,00\t1234,56\t-2079,86\t\n"
                                "\t07\t03\t2009\tVirt. Auto\tTab here  newline\t\xC3\x89pargne\t0,50\t0,00\t-0,50\t\n";
    EXPECT_EQ(exporte("export.txt", 1, 3), expected);
    EXPECT_TRUE(erreurs.isEmpty());
}

TEST_F(ExchangeExportTest, CsvFileQuotesEveryFieldAndDoublesQuotesInside)
{
    // Every field is quoted and followed by a comma, the last one too. Quotes inside a field are
    // doubled, so "mars" becomes ""mars"".
    const QByteArray expected =
        "\"x\",\"05\",\"03\",\"2009\",\"Carte\",\"Super March\xC3\xA9\",\"D\xC3\xA9pense ordinaire\",\"12,50\","
        "\"0,00\","
        "\"845,30\",\n"
        "\" \",\"06\",\"03\",\"2009\",\"1234567\",\"Salaire \"\"mars\"\"\",\"Salaire\",\"0,00\",\"1234,56\","
        "\"-2079,86\",\n"
        "\"\",\"07\",\"03\",\"2009\",\"Virt. Auto\",\"Tab here  newline\",\"\xC3\x89pargne\",\"0,50\",\"0,00\","
        "\"-0,50\",\n";
    // An upper-case suffix still picks the CSV form.
    EXPECT_EQ(exporte("export.CSV", 1, 3), expected);
}

TEST_F(ExchangeExportTest, AmountsFollowTheSystemDecimalSeparator)
{
    // Under the US locale the decimal separator is a point and no group separator appears, so
    // 1234.5 becomes "1234.50".
    ScopedDefaultLocale americain(QLocale(QLocale::English, QLocale::UnitedStates));
    Compte dollars;
    ligne(dollars, " ", "01/01/2024", "CB", "Rent", "Home", 1234.5, 0, -1234.5);
    // mid(7) drops mark, day, month, year, number, description and category, which leaves debit,
    // credit and balance.
    EXPECT_EQ(ExchangeExport::Champs(dollars, 0).mid(7), QStringList({"1234.50", "0.00", "-1234.50"}));
}

// Every mark is written as the row holds it, and stays so in the register:
// "x" tells a row pointed in its window.
TEST_F(ExchangeExportTest, ExportWritesEveryMarkAsTheRowHoldsItAndLeavesTheRegisterAlone)
{
    // A fourth row with a capital X, so the rows hold all four marks: x, blank, empty and X.
    ligne(compte, "X", "08/03/2009", "CB", "Pain", "Courses", 1, 0, 0);
    // Clears bmodif, so the check at the end of each pass shows that exporting does not set it.
    compte.OublieModifications();
    const QStringList marques = {"x", " ", "", "X"};
    for (const char* name : {"marques.txt", "marques.csv"}) {
        const QList<QByteArray> lines = exporte(QString::fromLatin1(name), 1, 4).split('\n');
        // Four rows plus the empty piece after the final newline.
        ASSERT_EQ(lines.size(), 5) << name;
        for (int row = 0; row < marques.size(); ++row) {
            const QString& marque = marques[row];
            const QByteArray premier = QString(name).endsWith(".txt") ? marque.toUtf8() + '\t'
                                                                      : '"' + marque.toUtf8() + "\",";
            EXPECT_TRUE(lines[row].startsWith(premier)) << name << " row " << row << ": " << lines[row].toStdString();
            EXPECT_EQ(compte.ListOperation.Cell(row, Compte::ColPointage), marque) << name << " row " << row;
        }
        EXPECT_FALSE(compte.bmodif) << name;
    }
}

TEST_F(ExchangeExportTest, SelectionWritesTheSelectedRowsInRegisterOrder)
{
    Compte dix;
    for (int day = 1; day <= 10; ++day)
        ligne(dix, " ", QStringLiteral("%1/01/2024").arg(day, 2, 10, QLatin1Char('0')), "CB",
              QStringLiteral("op %1").arg(day), "Divers", day, 0, -day);
    // The zero-based rows 1, 4 and 8 hold "op 2", "op 5" and "op 9".
    for (int row : {1, 4, 8})
        dix.ChangeSelection(row, true);
    const QString path = dossier.filePath("selection.txt");
    // A negative last asks for the selected rows only. They come out in register order: three
    // lines and a trailing empty piece.
    ASSERT_TRUE(
        ExchangeExport::Exporter(dix, path, dix.ListOperation.ListIndex() + 1, -dix.ListOperation.SelCount(), nullptr));
    const QList<QByteArray> lines = ReadFile(path).split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(" \t02\t01\t2024\tCB\top 2\t"));
    EXPECT_TRUE(lines[1].startsWith(" \t05\t01\t2024\tCB\top 5\t"));
    EXPECT_TRUE(lines[2].startsWith(" \t09\t01\t2024\tCB\top 9\t"));
    EXPECT_EQ(lines[3], "");
    for (const QByteArray& line : lines.mid(0, 3))
        EXPECT_EQ(line.count('\t'), 10);
}

TEST_F(ExchangeExportTest, RowsOutsideTheRegisterAreNotWritten)
{
    // A range of -5 to 99 is limited to the register's three rows. A negative last with nothing
    // selected writes no row.
    EXPECT_EQ(exporte("large.txt", -5, 99).count('\n'), 3);
    EXPECT_EQ(exporte("aucune.txt", 1, -4).count('\n'), 0) << "no row is selected";
}

TEST_F(ExchangeExportTest, UnknownNameIsReportedAndLeavesAnExistingFileAlone)
{
    // None of these names ends in a known suffix, including a bare "txt" and ".tvl.bak". Each one
    // is refused as Cause::Unknown, and the file already there keeps its content.
    for (const char* name : {"Sans titre", "notes.text", "txt", "comptes.tvl.bak"}) {
        erreurs.clear();
        const QString path = dossier.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(WriteFile(path, "precious"));
        EXPECT_FALSE(ExchangeExport::Exporter(compte, path, 1, 3, nullptr));
        EXPECT_EQ(erreurs, QStringList{framework::WriteFailure::Message(path, framework::WriteFailure::Cause::Unknown)})
            << name;
        EXPECT_EQ(ReadFile(path), "precious") << name;
    }
    // A refused name creates no file.
    EXPECT_FALSE(ExchangeExport::Exporter(compte, dossier.filePath("Sans titre 2"), 1, 3, nullptr));
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath("Sans titre 2")));
}

TEST_F(ExchangeExportTest, FileThatCannotBeWrittenIsReported)
{
    // A missing folder gives FolderMissing for the exchange form and the document form alike.
    const QString path = dossier.filePath("missing folder/export.csv");
    EXPECT_FALSE(ExchangeExport::Exporter(compte, path, 1, 3, nullptr));
    EXPECT_EQ(erreurs,
              QStringList{framework::WriteFailure::Message(path, framework::WriteFailure::Cause::FolderMissing)})
        << "the file and the reason are named";
    erreurs.clear();
    const QString document = dossier.filePath("missing folder/export.tvl");
    EXPECT_FALSE(ExchangeExport::Exporter(compte, document, 1, 3, nullptr));
    EXPECT_EQ(erreurs,
              QStringList{framework::WriteFailure::Message(document, framework::WriteFailure::Cause::FolderMissing)});
    ASSERT_TRUE(QDir(dossier.path()).mkdir("folder.txt"));
    EXPECT_FALSE(ExchangeExport::Exporter(compte, dossier.filePath("folder.txt"), 1, 3, nullptr));
    // The directory named like a .txt file adds one error; its cause is not checked.
    EXPECT_EQ(erreurs.size(), 2);

    // A full disk, here a file size limit that binds the administrator too.
    erreurs.clear();
    const QString large = dossier.filePath("large.txt");
    // Caps files at 16 bytes, fewer than the first row needs. Holds is asserted because the limit
    // may not be settable, and Lift comes before the checks so it cannot bind later steps.
    FileSizeLimit limit(16);
    ASSERT_TRUE(limit.Holds());
    const bool written = ExchangeExport::Exporter(compte, large, 1, 3, nullptr);
    limit.Lift();
    EXPECT_FALSE(written);
    EXPECT_EQ(erreurs,
              QStringList{framework::WriteFailure::Message(large, framework::WriteFailure::Cause::FileTooLarge)});
}

TEST_F(ExchangeExportTest, DocumentFormSortsTheRegisterAndKeepsItsChangedFlag)
{
    Compte desordre;
    ligne(desordre, " ", "09/03/2009", "CB", "second", "Divers", 2, 0, 0);
    ligne(desordre, " ", "01/03/2009", "CB", "premier", "Divers", 1, 0, 0);
    RegistreDeTest::TriListOperation(desordre) = 0;
    // Each pass shows that the .tvl export sorts the register in place, with "premier" moving to
    // row 0. bmodif keeps its earlier value, and myFile stays empty, so the account is not tied to
    // the copy.
    for (bool modifie : {true, false}) {
        if (modifie)
            desordre.MarqueModifie();
        else
            desordre.OublieModifications();
        const QString path = dossier.filePath("copie.TVL");
        ASSERT_TRUE(ExchangeExport::Exporter(desordre, path, 1, 2, nullptr));
        EXPECT_EQ(desordre.bmodif, modifie);
        EXPECT_EQ(desordre.ListOperation.Cell(0, Compte::ColDescription), "premier");
        EXPECT_TRUE(desordre.myFile().isEmpty());

        // Reading the copy back gives "second" last, so the file holds the sorted order.
        Compte relu;
        framework::TextInputStream stream;
        ASSERT_TRUE(stream.Open(path));
        relu.Lecture(stream);
        ASSERT_EQ(relu.ListOperation.ListCount(), 2);
        EXPECT_EQ(relu.ListOperation.Cell(1, Compte::ColDescription), "second");
    }
}

// After Cancel, later writes and Close return false. The file at path keeps what it held before
// the stream was created, even though "nouveau" was written.
TEST(ExchangeOutputStreamTest, FailedStreamKeepsTheFileThatWasThere)
{
    QTemporaryDir dossier;
    const QString path = dossier.filePath("garde.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ancien");
    }
    framework::TextOutputStream stream;
    ASSERT_TRUE(stream.Create(path));
    EXPECT_TRUE(stream.WriteLine(QStringLiteral("nouveau")));
    stream.Cancel();
    EXPECT_FALSE(stream.WriteLine(QStringLiteral("après")));
    EXPECT_FALSE(stream.Close());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "ancien");
}

} // namespace

namespace {

TEST_F(ExchangeExportTest, NeverWritesOverAFileOpenAsAnAccount)
{
    const QString own = dossier.filePath("compte.tvl");
    const QString other = dossier.filePath("autre.tvl");
    ASSERT_TRUE(WriteFile(own, "le compte"));
    ASSERT_TRUE(WriteFile(other, "un autre compte"));
    // A .txt-named link to another open account; it is refused like the account itself, so the
    // check follows the link.
    ASSERT_TRUE(QFile::link(other, dossier.filePath("lien.txt")));
    RegistreDeTest::myFile(compte) = own;
    const QStringList ouverts = {own, other};
    // The own file, the same file reached through "./", another open account and the link each
    // give one error. The error names that path's file and differs from erreur11.
    for (const QString& path : {own, dossier.path() + "/./compte.tvl", other, dossier.filePath("lien.txt")}) {
        erreurs.clear();
        EXPECT_FALSE(ExchangeExport::Exporter(compte, path, 1, 3, nullptr, ouverts)) << path.toStdString();
        ASSERT_EQ(erreurs.size(), 1) << path.toStdString();
        EXPECT_TRUE(erreurs[0].contains(QFileInfo(path).fileName())) << erreurs[0].toStdString();
        EXPECT_NE(erreurs[0], Erreurs::erreur11());
    }
    EXPECT_EQ(ReadFile(own), "le compte");
    EXPECT_EQ(ReadFile(other), "un autre compte");
    EXPECT_FALSE(compte.bmodif);

    erreurs.clear();
    // A .tvl path that no open account uses is written without error.
    EXPECT_TRUE(ExchangeExport::Exporter(compte, dossier.filePath("copie.tvl"), 1, 3, nullptr, ouverts));
    EXPECT_TRUE(erreurs.isEmpty());
}

} // namespace
