#include "exchange/ExchangeText.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// What a clean reading of a byte is, character by character: the text as
// read, the character the byte gave (marked by its place), and whether it
// is clean there.
TEST(ExchangeTextTest, ACharacterIsCleanWhereEuropeanTextHoldsIt)
{
    const struct
    {
        const char16_t* line;
        qsizetype at;
        bool clean;
    } cases[] = {
        // Letters, in the case of their word.
        {u"Dépôt", 1, true},
        {u"DÈpÙt", 1, false},
        {u"DÈpÙt", 3, false},
        {u"chËque", 2, false},
        {u"MarchŽ", 5, false},
        {u"École", 0, true},
        {u"ÉCOLE", 0, true},
        {u"DÉPÔT", 3, true},
        {u"CAFé", 3, true},
        {u"2ème", 1, true},
        {u"2Ëme", 1, false},
        {u"Œuvre", 0, true},
        {u"sœur", 1, true},
        // Letters no French text holds.
        {u"Gšteborg", 1, false},
        {u"ƒcole", 0, false},
        {u"Mıller", 1, false},
        // A letter alone, but for « à ».
        {u"12 Ä", 3, false},
        {u"12Ä", 2, false},
        {u"Ä12", 0, false},
        {u"Virement à Paul", 9, true},
        {u"À PAYER", 0, true},
        {u"ÿ", 0, false},
        // Marks of text, and where they stand.
        {u"12 €", 3, true},
        {u"12€", 2, true},
        {u"n°123", 1, true},
        {u"n∞123", 1, false},
        {u"Virement ‡ Paul", 9, false},
        {u"l’été", 1, true},
        {u"salarié·e", 7, true},
        {u"PR…LEVE", 2, false},
        {u"D‘T", 1, true},
        {u"D…T", 1, false},
        {u"…COLE", 0, false},
        {u"Café…", 4, true},
        {u"«Bon»", 0, true},
        {u"«Bon»", 4, true},
        {u"M.\u00A0Dupont", 2, true},
        {u"5\u00A0€", 1, true},
        {u"x\u0081y", 1, false},
        {u"¿Ä", 0, false},
        {u"√ électricité", 0, false},
        {u"†", 0, false},
    };
    for (const auto& c : cases) {
        const QString line = QString::fromUtf16(c.line);
        EXPECT_EQ(ExchangeText::Clean(line, c.at), c.clean) << line.toStdString() << " at " << c.at;
    }
}

} // namespace
