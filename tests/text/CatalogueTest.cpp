#include "framework/core/LocalizedStrings.h"
#include "tests/support/QtPrinters.h"
#include "text/ErreursTexts.h"
#include "text/RoutinesTexts.h"
#include "text/mDialogs.h"
#include "text/mFenetre1.h"
#include "text/mMenu.h"
#include "text/mSaisie.h"

#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

struct CatalogueCase
{
    const char* key;
    QString (*constant)();
    QString french;
};

// The texts most easily mistyped: TAB-joined headings, blanks at either end,
// the bullet and the private-use logo character, accents and apostrophes.
const CatalogueCase trickyTexts[] = {
    {"mFenetre1.efentete", mFenetre1::efentete, u"P\tDate\ttype\tDescription\tCatégorie\tDébit\tCrédit\tSolde"_s},
    {"mFenetre1.efentetebudget", mFenetre1::efentetebudget, u"Categorie\tMensuel\tAnnuel"_s},
    {"mFenetre1.helpbModif", mFenetre1::helpbModif, u"Permet l'édition d'une opération sélectionnée."_s},
    {"mFenetre1.helpSoldeBanque", mFenetre1::helpSoldeBanque, u"Tarvelin calcule ce solde..."_s},
    {"mMenu.mApropos", mMenu::mApropos, u"A propos d'Tarvelin..."_s},
    {"mMenu.mFormatImpression", mMenu::mFormatImpression, u"Format d'Impression..."_s},
    {"mMenu.mSauvegarderSous", mMenu::mSauvegarderSous, u"Sauvegarder Sous..."_s},
    {"mSaisie.helpJour", mSaisie::helpJour, u"Utiliser les Flèches pour incrémenter"_s},
    {"mSaisie.HelpMois", mSaisie::HelpMois, u"Utiliser les flèches pour incémenter."_s},
    {"mSaisie.HelpcbBeep", mSaisie::HelpcbBeep, u"Vous serez avertis par un beep quand cette opération s'écrira."_s},
    {"mSaisie.Aujourdhui", mSaisie::Aujourdhui, u"Aujourd'hui"_s},
    {"mDialogs.efCommentRecherche", mDialogs::efCommentRecherche, u"\uF8FF-G : pour continuer la recherche."_s},
    {"mDialogs.EcrireAutos", mDialogs::EcrireAutos, u"Voulez-vous écrire les opérations automatiques ?"_s},
    {"mDialogs.efenteteOpAutoMois", mDialogs::efenteteOpAutoMois, u" \tDate\ttype\tDescription\t \tDébit\tCrédit\tSolde"_s},
    {"mDialogs.efenteteOpAutoAnnuelles", mDialogs::efenteteOpAutoAnnuelles, u" \tDate\ttype\tDescription\t \tDébit\tCrédit\tSolde"_s},
    {"mDialogs.efEnteteStat", mDialogs::efEnteteStat, u"Categories\tDebit\tCredit"_s},
    {"mDialogs.AutresCodes", mDialogs::AutresCodes, u"\u2022 Autres Codes "_s + QString(57, u'-')},
    {"mDialogs.Total", mDialogs::Total, u"\u2022\u2022Total"_s + u" ."_s.repeated(35) + u' '},
    {"mDialogs.efTraducteur", mDialogs::efTraducteur, u" "_s},
    {"mDialogs.efEnteteLibellesPrefs", mDialogs::efEnteteLibellesPrefs, u"Description\tCatégories\tType\tDébit\tCrédit\t"_s},
    {"mDialogs.HelpFinListe", mDialogs::HelpFinListe, u"A l'ouverture d'un compte, la liste des operation sera positionnee à la fin."_s},
    {"mDialogs.efMusiqueIntroNom", mDialogs::efMusiqueIntroNom, u"Joue lors de l'ouverture d'Tarvelin"_s},
    {"mDialogs.helpBvalidation", mDialogs::helpBvalidation, u"Validation des modifications de la ligne sélectionnée."_s},
    {"routines.PageN", routines::PageN, u"Page "_s},
    {"routines.Libelle01", routines::Libelle01, u"Retrait personnel,Argent liquide,Carte,60, "_s},
    {"routines.Libelle03", routines::Libelle03, u"P.T.T ,Depense Ordinaire,Virement, , "_s},
    {"routines.kLettresMois", routines::kLettresMois, u"JFMAMJJASOND"_s},
    {"routines.nature00", routines::nature00, u"Cheque"_s},
    {"routines.nature04", routines::nature04, u"Virt. Auto"_s},
    {"Erreurs.erreur11", Erreurs::erreur11, u"L'enregistrement du fichier n'a pu se realiser."_s},
    {"Erreurs.erreur13", Erreurs::erreur13,
     u"Cette ligne ne peut etre supprimee, elle est necessaire au bon fonctionnement d'Tarvelin."_s},
    {"Erreurs.erreur14", Erreurs::erreur14,
     u"Cette ligne ne peut etre modifiee, elle est necessaire au bon fonctionnement d'Tarvelin."_s},
};

class CatalogueTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        framework::LocalizedStrings::setLanguage({});
        framework::LocalizedStrings::setTableFolder({});
        QLocale::setDefault(QLocale::system());
    }

    static void useTestTables()
    {
        framework::LocalizedStrings::setTableFolder(QStringLiteral(TARVELIN_TEST_DATA "/strings"));
    }
};

// Without a translation every text is the French one, exactly; the French
// table built into the program must give the same texts.
TEST_F(CatalogueTest, FrenchTextsAreExactWithAndWithoutTheFrenchTable)
{
    ASSERT_TRUE(QFile::exists(u":/strings/fr.tsv"_s));
    for (const char* language : {"xx", "fr"}) {
        framework::LocalizedStrings::setLanguage(QString::fromLatin1(language));
        for (const CatalogueCase& entry : trickyTexts)
            EXPECT_EQ(entry.constant(), entry.french) << entry.key << " in language " << language;
    }
}

TEST_F(CatalogueTest, SpecialTextsHaveTheirShape)
{
    framework::LocalizedStrings::setLanguage(u"xx"_s);
    EXPECT_EQ(mDialogs::AutresCodes().size(), 72);
    EXPECT_EQ(mDialogs::Total().size(), 78);
    EXPECT_TRUE(mDialogs::Total().endsWith(u" . "_s));
    EXPECT_EQ(mDialogs::efEnteteLibellesPrefs().split(u'\t').size(), 6);
    EXPECT_EQ(mFenetre1::efentete().split(u'\t').size(), 8);
    EXPECT_EQ(mDialogs::efCommentRecherche().at(0).unicode(), 0xF8FF);
    EXPECT_EQ(routines::kLettresMois().size(), 12);
}

TEST_F(CatalogueTest, TranslationReplacesOnlyItsOwnKey)
{
    useTestTables();
    framework::LocalizedStrings::setLanguage(u"en"_s);
    // Equal French texts are separate keys, translated each on its own.
    EXPECT_EQ(mFenetre1::soldebanque(), u"Bank balance"_s);
    EXPECT_EQ(mMenu::mSoldeBanque(), u"Bank Balance..."_s);
    // Escapes, raw TABs, a final TAB and a final blank come back as stored;
    // a CRLF line end is not part of the text.
    EXPECT_EQ(mDialogs::efEnteteLibellesPrefs(), u"Description\tCategories\tType\tDebit\tCredit\t"_s);
    EXPECT_EQ(mDialogs::efTraducteur(), u"Translated by A\\B "_s);
    EXPECT_EQ(mMenu::mFichier(), u"File\tmenu"_s);
    EXPECT_EQ(mSaisie::efJour(), u"Day"_s);
    // Keys the table lacks keep their French text.
    EXPECT_EQ(mDialogs::bAnnuler(), u"Annuler"_s);
    EXPECT_EQ(Erreurs::erreur02(), u"Jour incorrect"_s);
}

TEST_F(CatalogueTest, LanguageFollowsTheDefaultLocaleUnlessSet)
{
    useTestTables();
    QLocale::setDefault(QLocale(u"en_US"_s));
    EXPECT_EQ(framework::LocalizedStrings::language(), u"en"_s);
    EXPECT_EQ(mFenetre1::soldebanque(), u"Bank balance"_s);

    QLocale::setDefault(QLocale(u"fr_FR"_s));
    EXPECT_EQ(mFenetre1::soldebanque(), u"Solde Banque"_s);

    framework::LocalizedStrings::setLanguage(u"en"_s);
    EXPECT_EQ(mFenetre1::soldebanque(), u"Bank balance"_s);
}

TEST_F(CatalogueTest, UnknownLanguageOrMissingFolderFallsBackToFrench)
{
    framework::LocalizedStrings::setLanguage(u"de"_s);
    EXPECT_EQ(mFenetre1::soldebanque(), u"Solde Banque"_s);
    framework::LocalizedStrings::setTableFolder(u"/nonexistent/folder"_s);
    framework::LocalizedStrings::setLanguage(u"en"_s);
    EXPECT_EQ(mMenu::mSoldeBanque(), u"Solde Banque"_s);
    EXPECT_EQ(framework::GetLocalizedString(u"mMenu.nothing"_s, u" à "_s), u" à "_s);
}

} // namespace
