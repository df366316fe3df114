/*
 * Checks the French refusal messages for files: one for each file outcome, one for too many lines
 * and one for default preferences. Each text is checked under the language settings "xx" and "fr",
 * with the same expected text for both. The language is then reset. A second test checks that %1
 * and %2 in a path stay as written and are not filled in.
 */
#include "framework/core/LocalizedStrings.h"
#include "text/ErreursFichiers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Outcome = framework::CheckedFile::Outcome;

namespace {

// maximumSize matters only for TooLarge and is zero for the other outcomes.
struct MessageCase
{
    Outcome outcome;
    qint64 maximumSize;
    QString message;
};

// Each refusal names the file as given and says why in plain French, with
// the French spacing around « » and before the colon and semicolon. The
// French table built into the program gives the same texts.
TEST(ErreursFichiers, RefusalsNameTheFileAndTheReason)
{
    const QString path = u"/home/léa/Comptes/Courant.tvl"_s;
    // The TooLarge rows show how the limit is written: 1 << 30 as "1 Go", 64 << 20 as "64 Mo", 512
    // << 10 as "512 ko", and 1500, which is below one ko, as "1 500 octets" with a non-breaking
    // space between the digit groups.
    const MessageCase cases[] = {
        {Outcome::Missing, 0, u"Le fichier «\u00A0/home/léa/Comptes/Courant.tvl\u00A0» est introuvable."_s},
        {Outcome::Folder, 0, u"«\u00A0/home/léa/Comptes/Courant.tvl\u00A0» est un dossier et non un fichier."_s},
        {Outcome::NotRegular, 0,
         u"Le fichier «\u00A0/home/léa/Comptes/Courant.tvl\u00A0» n'est pas un fichier ordinaire."_s},
        {Outcome::TooLarge, qint64(1) << 30,
         u"Le fichier «\u00A0/home/léa/Comptes/Courant.tvl\u00A0» est trop volumineux\u00A0: sa taille dépasse "
         u"1\u00A0Go."_s},
        {Outcome::TooLarge, qint64(64) << 20,
         u"Le fichier «\u00A0/home/léa/Comptes/Courant.tvl\u00A0» est trop volumineux\u00A0: sa taille dépasse "
         u"64\u00A0Mo."_s},
        {Outcome::TooLarge, qint64(512) << 10,
         u"Le fichier «\u00A0/home/léa/Comptes/Courant.tvl\u00A0» est trop volumineux\u00A0: sa taille dépasse "
         u"512\u00A0ko."_s},
        {Outcome::TooLarge, 1500,
         u"Le fichier «\u00A0/home/léa/Comptes/Courant.tvl\u00A0» est trop volumineux\u00A0: sa taille dépasse "
         u"1\u00A0500\u00A0octets."_s},
        {Outcome::Unreadable, 0, u"Le fichier «\u00A0/home/léa/Comptes/Courant.tvl\u00A0» ne peut pas être lu."_s},
    };
    // Both settings must give exactly the same French text.
    for (const char* language : {"xx", "fr"}) {
        framework::LocalizedStrings::setLanguage(QString::fromLatin1(language));
        for (const MessageCase& each : cases)
            EXPECT_EQ(Erreurs::fichierRefuse(path, each.outcome, each.maximumSize), each.message)
                << language << " " << int(each.outcome);
        // The line count is written with non-breaking spaces between digit groups, as in "2 000
        // 000".
        EXPECT_EQ(Erreurs::tropDeLignes(path, 2'000'000),
                  u"Le fichier «\u00A0/home/léa/Comptes/Courant.tvl\u00A0» ne peut pas être ouvert\u00A0: il compte "
                  u"plus de 2\u00A0000\u00A0000 opérations."_s)
            << language;
        EXPECT_EQ(Erreurs::preferencesParDefaut(),
                  u"Les réglages par défaut servent pour cette session\u00A0; le fichier reste tel quel."_s)
            << language;
    }
    // Puts the empty language back so that later tests do not run with "fr".
    framework::LocalizedStrings::setLanguage({});
}

// A path holding what looks like a placeholder is shown as it is.
TEST(ErreursFichiers, APathIsNeverTakenForAPlaceholder)
{
    // A limit of 1024 is written as "1 ko", so one ko here means 1024 bytes.
    EXPECT_EQ(Erreurs::fichierRefuse(u"/tmp/%2 et %1"_s, Outcome::TooLarge, 1024),
              u"Le fichier «\u00A0/tmp/%2 et %1\u00A0» est trop volumineux\u00A0: sa taille dépasse 1\u00A0ko."_s);
}

} // namespace
