/*
 * Writes an account's register to an exchange file and reads it back with the import, once for
 * each file name the suite is instantiated with. The check runs under French, US English and C
 * default locales, whose number formats differ. It requires that the file is UTF-8, that the
 * import reports no error and that each row's first eight columns come back unchanged. A second
 * test shows that a character standing for a byte kept from a non-UTF-8 file is written as valid
 * UTF-8 and imported as that character.
 */
#include "exchange/ExchangeExport.h"
#include "exchange/ExchangeImport.h"
#include "exchange/ExchangeText.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/RegistreDeTest.h"

#include <QStringDecoder>

using namespace test_support;

namespace {

// The parameter is the exchange file's name, so each test runs once with the .txt name and once
// with the .csv name.
class ExchangeRoundTripTest : public ExchangeTest, public ::testing::WithParamInterface<const char*>
{
protected:
    // Rows chosen to strain the format: quotes, guillemets, commas, semicolons, colons, empty
    // fields, a lowercase mark, characters beyond Latin-1, an emoji and amounts up to thirteen
    // whole digits.
    static void remplit(Compte& compte)
    {
        ligne(compte, "x", "05/03/2009", "Carte", "Super Marché « bio »", "Dépense ordinaire", 12.5, 0, 845.3);
        ligne(compte, "X", "06/03/2009", "1234567", "Le \"Bon\" coin, Paris", "Salaire", 0, 1234567.89, -2079.86);
        ligne(compte, " ", "07/03/2009", "Virt. Auto", "", "Épargne", 0.01, 0.02, 0);
        // Every field but the date and balance is empty, and the description is a lone double
        // quote, which a quoting format must escape.
        ligne(compte, "", "31/12/2099", "", "\"", "", 0, 0, -0.5);
        ligne(compte, " ", "01/01/2010", "CB", "Œuvre € ß ≠ ∞", "Loisirs", 99999999.99, 0, -99999999.99);
        ligne(compte, "X", "02/01/2010", "Łódź", "Ça coûte 5 €; « très » cher, dit-il: \"non\"", "Crédit ✓ 😀", 0, 3, 0);
        // Amounts of thirteen whole digits, the most an amount has, whose
        // running balance has fourteen: the export writes it whole.
        ligne(compte, " ", "03/01/2010", "Virement", "Héritage", "Divers", 0, 9999999999999.99, 0);
        // The same row a second time: both must come back, since the copy must end with as many
        // rows as the source.
        ligne(compte, " ", "04/01/2010", "Virement", "Héritage", "Divers", 0, 9999999999999.99, 0);
        // The balances as the register computes them: an import computes its own.
        RegistreDeTest::FieldSoldeInit(compte) = "1000,00";
        // The copy below gets the same setting and initial balance, so the balances it computes on
        // import can equal these.
        RegistreDeTest::TriListOperation(compte) = 1;
        compte.CalcSolde();
    }
};

TEST_P(ExchangeRoundTripTest, ExportedRowsReadBackEqual)
{
    // Each pass rebuilds both registers, so nothing written under one locale is read under
    // another.
    for (const QLocale& locale :
         {QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
        ScopedDefaultLocale settings(locale);
        Compte source;
        remplit(source);
        const QString path = dossier.filePath(QString::fromLatin1(GetParam()));
        ASSERT_TRUE(ExchangeExport::Exporter(source, path, 1, source.ListOperation.ListCount(), nullptr));
        QString text;
        ExchangeText::Reading reading = ExchangeText::Read(ReadFile(path));
        ASSERT_EQ(reading.outcome, ExchangeText::Outcome::Read);
        text = std::move(reading.text);
        // Re-encoding the decoded text as UTF-8 gives the file's bytes only if the file was UTF-8,
        // since its text holds characters past ASCII.
        EXPECT_EQ(text.toUtf8(), ReadFile(path)) << "written as UTF-8";
        Compte copie;
        RegistreDeTest::FieldSoldeInit(copie) = "1000,00";
        RegistreDeTest::TriListOperation(copie) = 1;
        retient(ExchangeImport::Importer(copie, path));
        EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(' ').toStdString();
        ASSERT_EQ(copie.ListOperation.ListCount(), source.ListOperation.ListCount());
        for (int row = 0; row < source.ListOperation.ListCount(); ++row) {
            // Only the first eight columns are compared.
            QStringList expected = rangee(source, row).mid(0, 8);
            QStringList actual = rangee(copie, row).mid(0, 8);
            EXPECT_EQ(actual, expected) << locale.name().toStdString() << " row " << row;
            // The import leaves this column empty on every row.
            EXPECT_EQ(copie.ListOperation.Cell(row, Compte::ColRangJour), "");
        }
        // The source keeps its lowercase mark after export; the copy's mark was already compared
        // with the row.
        EXPECT_EQ(source.ListOperation.Cell(0, Compte::ColPointage), "x");
    }
}

// A byte that was not UTF-8, kept by the document reader, leaves the file
// valid UTF-8 as the character Mac Roman gives it: the accents of the rest
// of the account come back as they were.
TEST_P(ExchangeRoundTripTest, KeptByteIsWrittenAsItsMacRomanCharacter)
{
    // Stands for the byte 0x8E kept unread; the test expects it written and read back as the "é"
    // of "Café".
    const QChar kept(char16_t(framework::TextInputStream::EscapeBase + 0x8E));
    Compte source;
    ligne(source, " ", "05/03/2009", "CB", "Électricité", QStringLiteral("Caf") + kept, 12.5, 0, 0);
    const QString path = dossier.filePath(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(ExchangeExport::Exporter(source, path, 1, 1, nullptr));
    // A strict UTF-8 decode: any byte sequence that is not UTF-8 sets hasError.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(ReadFile(path));
    EXPECT_FALSE(utf8.hasError()) << ReadFile(path).toHex(' ').toStdString();
    EXPECT_TRUE(text.contains("Électricité") && text.contains("Café")) << text.toStdString();

    Compte copie;
    retient(ExchangeImport::Importer(copie, path));
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(' ').toStdString();
    ASSERT_EQ(copie.ListOperation.ListCount(), 1);
    EXPECT_EQ(copie.ListOperation.Cell(0, Compte::ColDescription), "Électricité");
    EXPECT_EQ(copie.ListOperation.Cell(0, Compte::ColCategorie), "Café");
}

INSTANTIATE_TEST_SUITE_P(BothVariants, ExchangeRoundTripTest, ::testing::Values("echange.txt", "echange.csv"));

} // namespace
