#include "exchange/ExchangeText.h"

#include "tests/support/QtPrinters.h"

#include <QSet>
#include <QStringEncoder>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

using Encoding = ExchangeText::Encoding;

// The bytes another program writes for lines, by the system's own tables
// (ICU's), each line ended by CRLF as Windows programs end them.
QByteArray written(const char* encoding, const QStringList& lines)
{
    QStringEncoder encoder(encoding);
    EXPECT_TRUE(encoder.isValid()) << encoding;
    QByteArray bytes = encoder.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    EXPECT_FALSE(encoder.hasError()) << encoding << ": " << lines.join(QStringLiteral(" ")).toStdString();
    return bytes;
}

QString joined(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QStringList linesOf(std::initializer_list<const char16_t*> lines)
{
    QStringList list;
    for (const char16_t* line : lines)
        list << QString::fromUtf16(line);
    return list;
}

Encoding encodingOf(const char* name)
{
    const QByteArray written(name);
    if (written == "macintosh")
        return Encoding::MacRoman;
    if (written == "windows-1252")
        return Encoding::Windows1252;
    if (written == "ISO-8859-15")
        return Encoding::Iso885915;
    return written == "UTF-16LE" ? Encoding::Utf16LittleEndian : Encoding::Utf8;
}

// Files of French statement lines as other programs and the older versions
// (Mac Roman) write them: each reads exactly as written, or, where another
// reading is as likely (the reason is given), the user is asked, the file's
// own reading among the two.
TEST(ExchangeTextTest, FilesReadAsWrittenOrAsk)
{
    const struct
    {
        const char* encoding;
        QStringList lines;
        // Empty: the file reads as written. Else why another reading is as
        // likely, and which.
        const char* whyAsked;
        std::optional<Encoding> rival;
    } cases[] = {
        // Lines the older versions wrote, which a reading line by line refused.
        {"macintosh", linesOf({u"Train Paris–Lyon"}), "", {}},
        {"macintosh", linesOf({u"Pharmacie 5 µg"}), "", {}},
        {"macintosh", linesOf({u"Restaurant Ô Bistrot"}), "", {}},
        {"macintosh", linesOf({u"Vitamine É"}), "", {}},
        {"macintosh", linesOf({u"¿Qué?"}), "", {}},
        {"macintosh", linesOf({u"l´été"}), "", {}},
        {"macintosh", linesOf({u"Facture Nº 5", u"Café crème"}), "", {}},
        // Valid UTF-8 by chance (« ’é » are D5 8E, an Armenian letter).
        {"macintosh", linesOf({u"L’école"}), "", {}},
        {"macintosh", linesOf({u"Frais d’émission", u"L’école Jules Ferry"}), "", {}},
        {"macintosh", linesOf({u"12 €", u"Noël « Müller »", u"\u00A07,00 – …"}), "", {}},
        // Valid UTF-8 by chance (« “Ç » are D2 82, a Cyrillic sign glued
        // to a letter).
        {"macintosh", linesOf({u"Bar “Ça va” Paris"}), "", {}},
        {"macintosh", linesOf({u"PRÉLÈVEMENT ÉLECTRICITÉ", u"CAFÉ DE LA GARE"}), "", {}},
        {"macintosh", linesOf({u"À régler avant le 5", u"Œuvres sociales", u"Ça coûte"}), "", {}},
        {"macintosh", linesOf({u"Facture Nº 5"}),
         "« NŒ 5 » (ISO-8859-15) is a capital among capitals as « Nº » is a sign after N", Encoding::Iso885915},
        // Windows-1252 signs.
        {"windows-1252", linesOf({u"CHEQUE Nº1234567", u"Électricité"}), "", {}},
        {"windows-1252", linesOf({u"CHEQUE Nº1234567"}), "", {}},
        {"windows-1252", linesOf({u"Écart ± 0,50", u"Four 180°", u"CB PHARMACIE 5 µg"}), "", {}},
        {"windows-1252", linesOf({u"Dépôt chèque n°123"}), "", {}},
        // Windows-1252 whose only 8-bit characters Mac Roman reads as letters.
        {"windows-1252", linesOf({u"VIR O’BRIEN"}), "", {}},
        {"windows-1252", linesOf({u"L’eau de Paris"}), "", {}},
        {"windows-1252", linesOf({u"Œuvre d’art"}), "", {}},
        {"windows-1252", linesOf({u"Ça"}), "", {}},
        {"windows-1252", linesOf({u"Cœur de Lion"}), "", {}},
        {"windows-1252", linesOf({u"“Promo” Cœur Œuvre Ça CÎNÉ Ô"}), "", {}},
        {"windows-1252", linesOf({u"VIR O’BRIEN", u"L’eau", u"Œuvre", u"Ça", u"Cœur", u"ÎLE", u"HÔTEL"}), "", {}},
        // Bank texts in capitals, names.
        {"windows-1252", linesOf({u"PRLV SEPA ÉLECTRICITÉ DE FRANCE", u"CB CAFÉ DE LA GARE 12/03"}), "", {}},
        {"windows-1252", linesOf({u"VIR M. FRANÇOIS MÜLLER", u"À L'ORDRE DE ZOË BÉZIER"}), "", {}},
        {"windows-1252", linesOf({u"José Muñoz", u"Åsa Öberg", u"Søren Ærø"}), "", {}},
        {"windows-1252", linesOf({u"Loyer 12 €", u"12€"}), "", {}},
        {"windows-1252", linesOf({u"ABONNEMENT ½ TARIF", u"Forfait 2,50 € …"}), "", {}},
        // ISO-8859-15.
        {"ISO-8859-15", linesOf({u"Loyer 25 €"}), "", {}},
        {"ISO-8859-15", linesOf({u"Œuvre"}), "", {}},
        {"ISO-8859-15", linesOf({u"Cœur 25 €", u"Crème brûlée"}), "", {}},
        // Unicode.
        {"UTF-8", linesOf({u"Électricité « Müller » 12 €", u"Пётр Ильич"}), "", {}},
        {"UTF-16LE", linesOf({u"Électricité « Müller » 12 €"}), "", {}},
        // Unicode whose only characters past ASCII are symbols, which no
        // one-byte text holds: each alone in a file, then together.
        {"UTF-8", linesOf({u"VIR Livret A → Compte courant"}), "", {}},
        {"UTF-8", linesOf({u"Rapprochement ⇒ fait"}), "", {}},
        {"UTF-8", linesOf({u"Ref ✔ OK"}), "", {}},
        {"UTF-8", linesOf({u"Hôtel ★★★ Annecy"}), "", {}},
        {"UTF-8", linesOf({u"☎ Orange facture mars"}), "", {}},
        {"UTF-8", linesOf({u"Taux ≥ 3 % sur 12 mois"}), "", {}},
        {"UTF-8", linesOf({u"Abonnement Netflix™ mensuel"}), "", {}},
        {"UTF-8", linesOf({u"Courses Carrefour…"}), "", {}},
        {"UTF-8", linesOf({u"Cadeau anniversaire 🎁"}), "", {}},
        {"UTF-8", linesOf({u"Épargne → Livret", u"Ref ✔ OK", u"☎ ★ ≈ 12 €"}), "", {}},
        // Two readings as likely.
        {"windows-1252", linesOf({u"ABONNEMENT ½ TARIF"}),
         "« ½ » alone and « œ » alone (ISO-8859-15) are both unlikely", Encoding::Iso885915},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.encoding) + QStringLiteral(": ")
                             + c.lines.join(QStringLiteral(" / "));
        QByteArray bytes = written(c.encoding, c.lines);
        if (encodingOf(c.encoding) == Encoding::Utf16LittleEndian)
            bytes.prepend("\xFF\xFE");
        const ExchangeText::Reading reading = ExchangeText::Read(bytes);
        EXPECT_EQ(reading.outcome, ExchangeText::Outcome::Read) << name.toStdString();
        EXPECT_EQ(reading.rival.has_value(), c.rival.has_value()) << name.toStdString() << ": " << c.whyAsked;
        if (c.rival && reading.rival) {
            // The user chooses between the file's own reading and the other.
            const Encoding own = encodingOf(c.encoding);
            const std::set<Encoding> asked = {reading.encoding, *reading.rival};
            EXPECT_EQ(asked, std::set<Encoding>({own, *c.rival})) << name.toStdString();
            EXPECT_EQ(ExchangeText::ReadAs(bytes, reading, own).text, joined(c.lines)) << name.toStdString();
            continue;
        }
        EXPECT_EQ(reading.text, joined(c.lines)) << name.toStdString();
    }
}

// An account exported with a line kept from another file in UTF-8: the
// other reading the user picks, and the lines shown to choose, keep that
// line as UTF-8 as the first reading did.
TEST(ExchangeTextTest, TheOtherReadingKeepsTheUtf8TheFirstKept)
{
    const QByteArray bytes = "ABONNEMENT \xBD TARIF\r\nCaf\xC3\xA9 cr\xC3\xA8me\r\n";
    const ExchangeText::Reading reading = ExchangeText::Read(bytes);
    ASSERT_TRUE(reading.rival.has_value());
    const std::set<Encoding> asked = {reading.encoding, *reading.rival};
    ASSERT_EQ(asked, std::set<Encoding>({Encoding::Windows1252, Encoding::Iso885915}));
    EXPECT_EQ(ExchangeText::ReadAs(bytes, reading, *reading.rival).text, *reading.rival == Encoding::Windows1252
                                                                             ? u"ABONNEMENT ½ TARIF\r\nCafé crème\r\n"
                                                                             : u"ABONNEMENT œ TARIF\r\nCafé crème\r\n");
    const auto lines = ExchangeText::DifferingLines(bytes, reading, 10);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(QSet<QString>({lines[0].first, lines[0].second}),
              QSet<QString>({QStringLiteral("ABONNEMENT ½ TARIF"), QStringLiteral("ABONNEMENT œ TARIF")}));
}

// The exchange files the older versions wrote, in Mac Roman, read exactly
// as those versions read them back, without a question: each line of an
// account's register alone in its file, and all of them together.
TEST(ExchangeTextTest, OlderVersionsFilesReadAsBefore)
{
    const QStringList descriptions = linesOf({
        u"Café crème",
        u"Dépôt à terme",
        u"Loyer payé",
        u"Taxe foncière",
        u"Prélèvement EDF",
        u"Chèque n°1234567",
        u"Cadeau de Noël",
        u"Reçu de Mme Lefèvre",
        u"Cotisation « Les Amis du Vélo »",
        u"Intérêts créditeurs",
        u"Retrait DAB Gare de l’Est",
        u"Électricité",
        u"Œuvres sociales",
        u"À régler",
        u"Frais d’émission",
        u"Abonnement 12 €",
        u"Impôt sur le revenu",
        u"Crèche Les Petits Lutins",
        u"Boulangerie Aux Délices",
        u"Pâtisserie",
        u"Hôtel du Lac",
        u"Forfait Île-de-France",
        u"Pièce auto",
        u"Ça va mieux",
        u"Noël chez Zoë",
        u"Mutuelle Générale",
        u"Salaire – janvier",
        u"Théâtre",
        u"Dîner",
        u"Coût du crédit",
        u"Bœuf bourguignon",
        u"Sœur Anne",
        u"VIREMENT REÇU",
        u"PRÉLÈVEMENT SÉCU",
        u"Curé d’Ars",
    });
    QStringList lines;
    for (qsizetype row = 0; row < descriptions.size(); ++row)
        lines << QStringLiteral("X\t%1\t02\t2019\tCB\t%2\tDivers\t%3.50\t\t\t")
                     .arg(row % 28 + 1, 2, 10, QChar(u'0'))
                     .arg(descriptions[row])
                     .arg(row * 7 + 3);
    QList<QStringList> files;
    for (const QString& line : lines)
        files.append({line});
    files.append(lines);
    for (const QStringList& file : files) {
        const QByteArray bytes = written("macintosh", file);
        const ExchangeText::Reading reading = ExchangeText::Read(bytes);
        EXPECT_EQ(reading.text, joined(file)) << file.join(QStringLiteral(" / ")).toStdString();
        EXPECT_EQ(reading.rival, std::nullopt) << file.join(QStringLiteral(" / ")).toStdString();
    }
}

// The reading tells its progress through each of its passes, every few
// hundred KiB, and stops, reading nothing, wherever it is asked to.
TEST(ExchangeTextTest, ProgressIsToldAndStopsTheReadingAtEachStep)
{
    QStringList lines;
    for (int number = 0; number < 40000; ++number)
        lines << QStringLiteral("X\t%1\t03\t2024\tCB\tPrélèvement Électricité nº%2\tÉnergie\t%3,50\t\t\t")
                     .arg(number % 28 + 1, 2, 10, QChar(u'0'))
                     .arg(1000000 + number)
                     .arg(number % 900);
    const struct
    {
        const char* encoding;
        const char* mark;
    } files[] = {{"macintosh", ""}, {"UTF-8", ""}, {"UTF-16LE", "\xFF\xFE"}};
    for (const auto& file : files) {
        const QByteArray bytes = QByteArray(file.mark) + written(file.encoding, lines);
        QList<std::pair<qint64, qint64>> told;
        const ExchangeText::Reading whole = ExchangeText::Read(bytes, [&told](qint64 done, qint64 total) {
            told.append({done, total});
            return true;
        });
        EXPECT_EQ(whole.text, joined(lines)) << file.encoding;
        ASSERT_GE(told.size(), 4) << file.encoding;
        for (qsizetype step = 1; step < told.size(); ++step) {
            EXPECT_GT(told[step].first, told[step - 1].first) << file.encoding;
            EXPECT_EQ(told[step].second, told[0].second) << file.encoding;
            EXPECT_LE(told[step].first, told[step].second) << file.encoding;
        }
        for (qsizetype stopAt = 0; stopAt < told.size(); ++stopAt) {
            qsizetype calls = 0;
            const ExchangeText::Reading stopped = ExchangeText::Read(bytes,
                                                                     [&](qint64, qint64) { return calls++ < stopAt; });
            EXPECT_EQ(stopped.outcome, ExchangeText::Outcome::Cancelled) << file.encoding << " at " << stopAt;
            EXPECT_TRUE(stopped.text.isEmpty()) << file.encoding << " at " << stopAt;
            EXPECT_EQ(calls, stopAt + 1) << file.encoding;
        }
    }
}

// No byte of the tables refuses a file, whatever stands around it; a NUL,
// or UTF-16 that is broken, is no text.
TEST(ExchangeTextTest, EveryByteIsACharacterButANulOrBrokenUtf16)
{
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        for (const QByteArray& around : {QByteArray("Loyer %"), QByteArray("%"), QByteArray("CB %\xE9t\xE9 %%")}) {
            QByteArray bytes = around;
            bytes.replace('%', QByteArray(1, char(byte)));
            const ExchangeText::Reading reading = ExchangeText::Read(bytes);
            EXPECT_EQ(reading.outcome, ExchangeText::Outcome::Read) << bytes.toHex(' ').toStdString();
            EXPECT_FALSE(reading.text.isEmpty()) << bytes.toHex(' ').toStdString();
        }
    }
    for (const QByteArray& broken :
         {QByteArray("Loyer\0 12", 9), QByteArray("\xFF\xFEL\0o", 5), QByteArray("\xFE\xFF\xD8\x00\x00\x41", 6)})
        EXPECT_EQ(ExchangeText::Read(broken).outcome, ExchangeText::Outcome::NotText)
            << broken.toHex(' ').toStdString();
}

} // namespace
