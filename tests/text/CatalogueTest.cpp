/*
 * Checks the program's catalogue of user-visible texts, where each accessor returns a French text
 * by default and framework::LocalizedStrings can swap it for one read from a per-language table in
 * a folder. Tests choose a language with setLanguage and then call the accessors. They treat "xx"
 * as a language without a table, so the built-in French comes back, and "fr" as the French table
 * held in the resources. Lookup state is global, so the fixture restores the language, the table
 * folder and the default locale after each test. Other tests scan the sources for keys requested
 * by name, and check the desktop entry.
 */
#include "framework/core/LocalizedStrings.h"
#include "tests/support/QtPrinters.h"
#include "text/ErreursFichiers.h"
#include "text/ErreursTexts.h"
#include "text/RoutinesTexts.h"
#include "text/mDialogs.h"
#include "text/mFenetre1.h"
#include "text/mMenu.h"
#include "text/mSaisie.h"

#include <QDirIterator>
#include <QFile>
#include <QKeySequence>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// One expected text: a key label used in failure messages and in the skip checks, the accessor to
// call, and the exact text it must return.
struct CatalogueCase
{
    const char* key;
    // The accessor is called at assertion time, not when the table is built, so it reflects
    // whatever language is set at that moment.
    QString (*constant)();
    // Compared exactly, so tabs, the no-break space U+00A0, the ellipsis U+2026 and any leading or
    // trailing blanks must all match.
    QString french;
};

// The texts most easily mistyped: TAB-joined headings, blanks at either end,
// the bullet and the private-use logo character, accents and apostrophes.
const CatalogueCase trickyTexts[] = {
    {"mFenetre1.efentete", mFenetre1::efentete, u"P\tDate\tType\tDescription\tCatégorie\tDébit\tCrédit\tSolde"_s},
    {"mFenetre1.efentetebudget", mFenetre1::efentetebudget, u"Catégorie\tMensuel\tAnnuel"_s},
    {"mFenetre1.helpbModif", mFenetre1::helpbModif, u"Permet l'édition d'une opération sélectionnée."_s},
    {"mFenetre1.helpSoldeBanque", mFenetre1::helpSoldeBanque, u"Tarvelin calcule ce solde…"_s},
    {"mMenu.mApropos", mMenu::mApropos, u"À p&ropos de Tarvelin…"_s},
    {"mMenu.mPreferences", mMenu::mPreferences, u"&Préférences…"_s},
    {"mMenu.mFormatImpression", mMenu::mFormatImpression, u"Forma&t d'impression…"_s},
    {"mMenu.mSauvegarderSous", mMenu::mSauvegarderSous, u"Sauvegarder so&us…"_s},
    {"mSaisie.helpJour", mSaisie::helpJour, u"Utiliser les flèches pour incrémenter."_s},
    {"mSaisie.HelpMois", mSaisie::HelpMois, u"Utiliser les flèches pour incrémenter."_s},
    {"mSaisie.HelpcbBeep", mSaisie::HelpcbBeep, u"Vous serez averti par un bip quand cette opération s'écrira."_s},
    {"mSaisie.Aujourdhui", mSaisie::Aujourdhui, u"Aujourd'hui"_s},
    {"mDialogs.efCommentRecherche", mDialogs::efCommentRecherche, u"Ctrl+G\u00A0: pour continuer la recherche."_s},
    {"mDialogs.EcrireAutos", mDialogs::EcrireAutos, u"Voulez-vous écrire les opérations automatiques\u00A0?"_s},
    {"mDialogs.efenteteOpAutoMois", mDialogs::efenteteOpAutoMois,
     u" \tDate\tType\tDescription\t \tDébit\tCrédit\tSolde"_s},
    {"mDialogs.efenteteOpAutoAnnuelles", mDialogs::efenteteOpAutoAnnuelles,
     u" \tDate\tType\tDescription\t \tDébit\tCrédit\tSolde"_s},
    {"mDialogs.efEnteteStat", mDialogs::efEnteteStat, u"Catégories\tDébit\tCrédit"_s},
    {"mDialogs.AutresCodes", mDialogs::AutresCodes, u"\u2022 Autres codes "_s + QString(57, u'-')},
    {"mDialogs.Total", mDialogs::Total, u"\u2022\u2022Total"_s + u" ."_s.repeated(35) + u' '},
    {"mDialogs.efTraducteur", mDialogs::efTraducteur, u" "_s},
    {"mDialogs.efEnteteLibellesPrefs", mDialogs::efEnteteLibellesPrefs,
     u"Description\tCatégorie\tType\tDébit\tCrédit\t"_s},
    {"mDialogs.HelpFinListe", mDialogs::HelpFinListe,
     u"À l'ouverture d'un compte, la liste des opérations sera positionnée à la fin."_s},
    {"mDialogs.efMusiqueIntroNom", mDialogs::efMusiqueIntroNom, u"Joue lors de l'ouverture de Tarvelin"_s},
    {"mDialogs.helpBvalidation", mDialogs::helpBvalidation,
     u"Validation des modifications de la ligne sélectionnée."_s},
    {"routines.PageN", routines::PageN, u"Page "_s},
    {"routines.Libelle01", routines::Libelle01, u"Retrait personnel,Argent liquide,Carte,60, "_s},
    {"routines.Libelle00", routines::Libelle00, u"Supermarché,Dépense ordinaire,Carte, , "_s},
    {"routines.Libelle03", routines::Libelle03, u"P.T.T.,Dépense ordinaire,Virement, , "_s},
    {"routines.Categorie10", routines::Categorie10, u"Impôts"_s},
    {"routines.kLettresMois", routines::kLettresMois, u"JFMAMJJASOND"_s},
    {"routines.nature00", routines::nature00, u"Chèque"_s},
    {"routines.nature01", routines::nature01, u"Cpte dépôt"_s},
    {"routines.nature04", routines::nature04, u"Virt. Auto"_s},
    {"Erreurs.erreur05", Erreurs::erreur05, u"Aucune nature sélectionnée."_s},
    {"Erreurs.erreur10", Erreurs::erreur10, u"Valeur numérique incorrecte."_s},
    {"Erreurs.erreur11", Erreurs::erreur11, u"L'enregistrement du fichier n'a pu se réaliser."_s},
    {"Erreurs.erreur13", Erreurs::erreur13,
     u"Cette ligne ne peut être supprimée, elle est nécessaire au bon fonctionnement de Tarvelin."_s},
    {"Erreurs.erreur14", Erreurs::erreur14,
     u"Cette ligne ne peut être modifiée, elle est nécessaire au bon fonctionnement de Tarvelin."_s},
};

// Shared fixture; its only state is the global lookup settings, which each test changes and
// TearDown puts back.
class CatalogueTest : public ::testing::Test
{
protected:
    // Runs after every test, even a failed one, so a language or folder set by one test cannot
    // change what the next one sees.
    void TearDown() override
    {
        // An empty language lets the default locale choose again, which
        // LanguageFollowsTheDefaultLocaleUnlessSet relies on.
        framework::LocalizedStrings::setLanguage({});
        framework::LocalizedStrings::setTableFolder({});
        // Undoes the en_US and fr_FR defaults set by the locale test.
        QLocale::setDefault(QLocale::system());
    }

    // Points lookup at the test data's strings folder, where the English table used by the
    // translation tests is read.
    static void useTestTables()
    {
        // TARVELIN_TEST_DATA is a string macro defined by the build and joined to "/strings" by
        // literal concatenation.
        framework::LocalizedStrings::setTableFolder(QStringLiteral(TARVELIN_TEST_DATA "/strings"));
    }
};

// Without a translation every text is the French one, exactly; the French
// table built into the program must give the same texts.
TEST_F(CatalogueTest, FrenchTextsAreExactWithAndWithoutTheFrenchTable)
{
    // Without the resource table, the "fr" pass would fall back to the built-in texts and merely
    // repeat the "xx" pass.
    ASSERT_TRUE(QFile::exists(u":/strings/fr.tsv"_s));
    // The same expectations hold in both passes, which shows that the built-in texts and the
    // French table agree on these keys.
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
    // The final " ." followed by the extra blank leaves " . " at the end.
    EXPECT_TRUE(mDialogs::Total().endsWith(u" . "_s));
    // The heading ends with a tab, so its 5 tabs split into 6 parts and the last part is empty.
    EXPECT_EQ(mDialogs::efEnteteLibellesPrefs().split(u'\t').size(), 6);
    // Seven tabs separate the 8 column headings of the register list.
    EXPECT_EQ(mFenetre1::efentete().split(u'\t').size(), 8);
    // The expected prefix is the shortcut as the platform displays it natively, followed by a
    // no-break space and a colon.
    EXPECT_TRUE(mDialogs::efCommentRecherche().startsWith(QKeySequence(u"Ctrl+G"_s).toString(QKeySequence::NativeText)
                                                          + QChar(0x00A0) + u':'));
    // One capital initial per month.
    EXPECT_EQ(routines::kLettresMois().size(), 12);
}

TEST_F(CatalogueTest, TranslationReplacesOnlyItsOwnKey)
{
    useTestTables();
    // Set after the folder, so the English table is looked up in the test strings folder.
    framework::LocalizedStrings::setLanguage(u"en"_s);
    // Equal French texts are separate keys, translated each on its own.
    EXPECT_EQ(mFenetre1::soldebanque(), u"Bank balance"_s);
    EXPECT_EQ(mMenu::mSoldeBanque(), u"Bank Balance..."_s);
    // Escapes, raw TABs, a final TAB and a final blank come back as stored;
    // a CRLF line end is not part of the text.
    EXPECT_EQ(mDialogs::efEnteteLibellesPrefs(), u"Description\tCategories\tType\tDebit\tCredit\t"_s);
    // The C++ literal holds one backslash between A and B and ends with a blank; both must survive
    // reading unchanged.
    EXPECT_EQ(mDialogs::efTraducteur(), u"Translated by A\\B "_s);
    EXPECT_EQ(mMenu::mFichier(), u"File\tmenu"_s);
    EXPECT_EQ(mSaisie::efJour(), u"Day"_s);
    // Keys the table lacks keep their French text.
    EXPECT_EQ(mDialogs::bAnnuler(), u"Annuler"_s);
    EXPECT_EQ(Erreurs::erreur02(), u"Jour incorrect."_s);
}

TEST_F(CatalogueTest, LanguageFollowsTheDefaultLocaleUnlessSet)
{
    useTestTables();
    // No language has been set (TearDown cleared it), so the default locale's language, "en", is
    // used.
    QLocale::setDefault(QLocale(u"en_US"_s));
    EXPECT_EQ(framework::LocalizedStrings::language(), u"en"_s);
    EXPECT_EQ(mFenetre1::soldebanque(), u"Bank balance"_s);

    // Changing only the default locale changes the result, so the tests expect the locale to be
    // read at lookup time rather than fixed once.
    QLocale::setDefault(QLocale(u"fr_FR"_s));
    EXPECT_EQ(mFenetre1::soldebanque(), u"Solde banque"_s);

    // An explicit language wins over the fr_FR default locale that is still in force.
    framework::LocalizedStrings::setLanguage(u"en"_s);
    EXPECT_EQ(mFenetre1::soldebanque(), u"Bank balance"_s);
}

TEST_F(CatalogueTest, UnknownLanguageOrMissingFolderFallsBackToFrench)
{
    // The default folder is still in use here, and the test expects it to have no "de" table, so
    // French comes back.
    framework::LocalizedStrings::setLanguage(u"de"_s);
    EXPECT_EQ(mFenetre1::soldebanque(), u"Solde banque"_s);
    // Even a language that has a table in the test folder gets French when the folder itself
    // cannot be found.
    framework::LocalizedStrings::setTableFolder(u"/nonexistent/folder"_s);
    framework::LocalizedStrings::setLanguage(u"en"_s);
    EXPECT_EQ(mMenu::mSoldeBanque(), u"Solde &banque"_s);
    // An unknown key returns the supplied default unchanged, including its surrounding blanks.
    EXPECT_EQ(framework::GetLocalizedString(u"mMenu.nothing"_s, u" à "_s), u" à "_s);
}

// Key label and accessor only; the expected text is whatever the built-in or table lookup returns.
struct NamedConstant
{
    const char* key;
    QString (*constant)();
};

// Stringizes both arguments and joins them by literal concatenation, so CONSTANT(mMenu, mFichier)
// yields the key "mMenu.mFichier" paired with mMenu::mFichier, and the label cannot drift from the
// accessor.
#define CONSTANT(module, name) (NamedConstant{#module "." #name, module::name})

// The accessors the remaining table tests walk through. Its Erreurs entries are erreur01 to
// erreur11 plus erreur13 and erreur14, 13 in all, which HelpTagsAndErrorMessagesEndWithAFullStop
// counts exactly.
const NamedConstant everyConstant[] = {
    CONSTANT(mFenetre1, soldebanque),
    CONSTANT(mFenetre1, SoldeInit),
    CONSTANT(mFenetre1, efListeOperations),
    CONSTANT(mFenetre1, bSaisie),
    CONSTANT(mFenetre1, bModifNom),
    CONSTANT(mFenetre1, bSupprimer),
    CONSTANT(mFenetre1, bPointage),
    CONSTANT(mFenetre1, bChercher),
    CONSTANT(mFenetre1, efentete),
    CONSTANT(mFenetre1, helpSoldeBanque),
    CONSTANT(mFenetre1, helpBSaisie),
    CONSTANT(mFenetre1, helpbModif),
    CONSTANT(mFenetre1, helpbSupprimer),
    CONSTANT(mFenetre1, helpbPointage),
    CONSTANT(mFenetre1, helpbChercher),
    CONSTANT(mFenetre1, HelpSoldeInit),
    CONSTANT(mFenetre1, bPrint),
    CONSTANT(mFenetre1, bPrintSelection),
    CONSTANT(mFenetre1, HelpbPrint),
    CONSTANT(mFenetre1, bDePointage),
    CONSTANT(mFenetre1, Budget),
    CONSTANT(mFenetre1, efentetebudget),
    CONSTANT(mFenetre1, TitreFenetre),
    CONSTANT(mMenu, mFichier),
    CONSTANT(mMenu, mOuvrir),
    CONSTANT(mMenu, mImporter),
    CONSTANT(mMenu, mExporter),
    CONSTANT(mMenu, mSauvegarder),
    CONSTANT(mMenu, mSauvegarderSous),
    CONSTANT(mMenu, mImprimer),
    CONSTANT(mMenu, mQuitter),
    CONSTANT(mMenu, mApropos),
    CONSTANT(mMenu, mEdition),
    CONSTANT(mMenu, mAnnuler),
    CONSTANT(mMenu, mCouper),
    CONSTANT(mMenu, mCopier),
    CONSTANT(mMenu, mColler),
    CONSTANT(mMenu, mEffacer),
    CONSTANT(mMenu, mChercher),
    CONSTANT(mMenu, mChercherEncore),
    CONSTANT(mMenu, mCalcul),
    CONSTANT(mMenu, mSoldeBanque),
    CONSTANT(mMenu, mSoldeProgressif),
    CONSTANT(mMenu, mStatistiques),
    CONSTANT(mMenu, mOptions),
    CONSTANT(mMenu, mOperationsAutoMensuelles),
    CONSTANT(mMenu, mOperationsAutoAnnuelles),
    CONSTANT(mMenu, mPreferences),
    CONSTANT(mMenu, mNouveau),
    CONSTANT(mMenu, mImprimerSelect),
    CONSTANT(mMenu, mFermer),
    CONSTANT(mMenu, mFormatImpression),
    CONSTANT(mMenu, mModifier),
    CONSTANT(mMenu, mExporterSelect),
    CONSTANT(mMenu, mBudget),
    CONSTANT(mSaisie, efJour),
    CONSTANT(mSaisie, efMois),
    CONSTANT(mSaisie, efAnnee),
    CONSTANT(mSaisie, efNcheque),
    CONSTANT(mSaisie, efDebit),
    CONSTANT(mSaisie, efCredit),
    CONSTANT(mSaisie, bEcritureOpeAuto),
    CONSTANT(mSaisie, helpJour),
    CONSTANT(mSaisie, HelpMois),
    CONSTANT(mSaisie, HelpAnnee),
    CONSTANT(mSaisie, HelpMenuType),
    CONSTANT(mSaisie, helpMenuLibelle),
    CONSTANT(mSaisie, helpFieldCheque),
    CONSTANT(mSaisie, HelpFieldLibelle),
    CONSTANT(mSaisie, helpMenuCategorie),
    CONSTANT(mSaisie, helpFieldDebit),
    CONSTANT(mSaisie, helpFieldCredit),
    CONSTANT(mSaisie, HelpOpMens),
    CONSTANT(mSaisie, TitreWAutoMois),
    CONSTANT(mSaisie, TitreWAutoAnnee),
    CONSTANT(mSaisie, TitreSaisieOpMensuelles),
    CONSTANT(mSaisie, TitreSaisieOpAnnuelles),
    CONSTANT(mSaisie, emettreson),
    CONSTANT(mSaisie, HelpcbBeep),
    CONSTANT(mSaisie, efPointage),
    CONSTANT(mSaisie, efM1),
    CONSTANT(mSaisie, TitreSaisieOp),
    CONSTANT(mSaisie, TitreChercher),
    CONSTANT(mSaisie, Aujourdhui),
    CONSTANT(mSaisie, efNature),
    CONSTANT(mSaisie, efCategorie),
    CONSTANT(mSaisie, efLibelle),
    CONSTANT(mSaisie, efDescription),
    CONSTANT(mSaisie, JourSuivant),
    CONSTANT(mSaisie, JourPrecedent),
    CONSTANT(mSaisie, MoisSuivant),
    CONSTANT(mSaisie, MoisPrecedent),
    CONSTANT(mSaisie, AnneeSuivante),
    CONSTANT(mSaisie, AnneePrecedente),
    CONSTANT(mDialogs, efEnregistrerModif),
    CONSTANT(mDialogs, bNePasEnregistrer),
    CONSTANT(mDialogs, bEnregistrer),
    CONSTANT(mDialogs, bAnnuler),
    CONSTANT(mDialogs, bSupprimerDg),
    CONSTANT(mDialogs, efVoulezVousSupprimer),
    CONSTANT(mDialogs, efRechercher),
    CONSTANT(mDialogs, efTexteRecherche),
    CONSTANT(mDialogs, efCommentRecherche),
    CONSTANT(mDialogs, EcrireAutos),
    CONSTANT(mDialogs, efenteteOpAutoMois),
    CONSTANT(mDialogs, efenteteOpAutoAnnuelles),
    CONSTANT(mDialogs, efDebut),
    CONSTANT(mDialogs, efFin),
    CONSTANT(mDialogs, TitreStatistiques),
    CONSTANT(mDialogs, efChoixGraphique),
    CONSTANT(mDialogs, NomGraphiqueDebits),
    CONSTANT(mDialogs, NomGraphiqueCredits),
    CONSTANT(mDialogs, efEnteteStat),
    CONSTANT(mDialogs, AutresCodes),
    CONSTANT(mDialogs, Total),
    CONSTANT(mDialogs, efenteteDetailStat),
    CONSTANT(mDialogs, TitreDetailStat),
    CONSTANT(mDialogs, efProposDesc),
    CONSTANT(mDialogs, efTraducteur),
    CONSTANT(mDialogs, NomApropos),
    CONSTANT(mDialogs, efPreferences),
    CONSTANT(mDialogs, efNatures),
    CONSTANT(mDialogs, efCategories),
    CONSTANT(mDialogs, efLibelles),
    CONSTANT(mDialogs, efDivers),
    CONSTANT(mDialogs, efSonorisation),
    CONSTANT(mDialogs, bCreer),
    CONSTANT(mDialogs, bValidationModif),
    CONSTANT(mDialogs, helpBcreerNature),
    CONSTANT(mDialogs, HelpBCreerCat),
    CONSTANT(mDialogs, helpBcreerLibelle),
    CONSTANT(mDialogs, helpbsupprimerPrefs),
    CONSTANT(mDialogs, helpBvalidation),
    CONSTANT(mDialogs, efEnteteLibellesPrefs),
    CONSTANT(mDialogs, efValidSaisie),
    CONSTANT(mDialogs, efOpenSaisie),
    CONSTANT(mDialogs, efModifOpe),
    CONSTANT(mDialogs, efSupOpe),
    CONSTANT(mDialogs, efAlerte),
    CONSTANT(mDialogs, efMusiqueIntroNom),
    CONSTANT(mDialogs, bChoisir),
    CONSTANT(mDialogs, efTitreSelectSon),
    CONSTANT(mDialogs, efAucunSon),
    CONSTANT(mDialogs, efCouleurLignesCredits),
    CONSTANT(mDialogs, efCouleurLignesDebits),
    CONSTANT(mDialogs, efCouleurLignesPaires),
    CONSTANT(mDialogs, efCouleurLignesPointees),
    CONSTANT(mDialogs, HelpSelectCouleur),
    CONSTANT(mDialogs, ChoisirCouleurCredit),
    CONSTANT(mDialogs, ChoisirCouleurDebit),
    CONSTANT(mDialogs, ChoisirCouleurPaires),
    CONSTANT(mDialogs, ChoisirCouleurPointees),
    CONSTANT(mDialogs, gbPositionListe),
    CONSTANT(mDialogs, rbDebutListeNom),
    CONSTANT(mDialogs, HelpDebutListe),
    CONSTANT(mDialogs, rbFinListeNom),
    CONSTANT(mDialogs, HelpFinListe),
    CONSTANT(mDialogs, rbNonPointeeNom),
    CONSTANT(mDialogs, HelpNonPointee),
    CONSTANT(mDialogs, rbDateJourNom),
    CONSTANT(mDialogs, HelpDateJour),
    CONSTANT(mDialogs, cbProposeDateJour),
    CONSTANT(mDialogs, helpProposerDateJour),
    CONSTANT(mDialogs, cbSauvegardeAuto),
    CONSTANT(mDialogs, helpSauvegardeAuto),
    CONSTANT(mDialogs, CbLignesHoriNom),
    CONSTANT(mDialogs, helpLignesHorizontales),
    CONSTANT(mDialogs, CbLignesVertiNom),
    CONSTANT(mDialogs, helpLignesVerticales),
    CONSTANT(mDialogs, CbPrintColor),
    CONSTANT(mDialogs, helpNoPrintColorLines),
    CONSTANT(routines, PageN),
    CONSTANT(routines, Categorie00),
    CONSTANT(routines, Categorie01),
    CONSTANT(routines, Categorie02),
    CONSTANT(routines, Categorie03),
    CONSTANT(routines, Categorie04),
    CONSTANT(routines, Categorie05),
    CONSTANT(routines, Categorie06),
    CONSTANT(routines, Categorie07),
    CONSTANT(routines, Categorie08),
    CONSTANT(routines, Categorie09),
    CONSTANT(routines, Categorie10),
    CONSTANT(routines, Libelle00),
    CONSTANT(routines, Libelle01),
    CONSTANT(routines, Libelle02),
    CONSTANT(routines, Libelle03),
    CONSTANT(routines, Libelle04),
    CONSTANT(routines, Libelle05),
    CONSTANT(routines, Libelle06),
    CONSTANT(routines, Libelle07),
    CONSTANT(routines, Libelle08),
    CONSTANT(routines, nature00),
    CONSTANT(routines, nature01),
    CONSTANT(routines, nature02),
    CONSTANT(routines, nature03),
    CONSTANT(routines, nature04),
    CONSTANT(routines, SansTitre),
    CONSTANT(routines, kLettresMois),
    CONSTANT(routines, bOK),
    CONSTANT(Erreurs, erreur01),
    CONSTANT(Erreurs, erreur02),
    CONSTANT(Erreurs, erreur03),
    CONSTANT(Erreurs, erreur04),
    CONSTANT(Erreurs, erreur05),
    CONSTANT(Erreurs, erreur06),
    CONSTANT(Erreurs, erreur07),
    CONSTANT(Erreurs, erreur08),
    CONSTANT(Erreurs, erreur09),
    CONSTANT(Erreurs, erreur10),
    CONSTANT(Erreurs, erreur11),
    CONSTANT(Erreurs, erreur13),
    CONSTANT(Erreurs, erreur14),
};

#undef CONSTANT

// Spellings and marks French typography does not allow in a text a person reads.
const char* const faultyFrench[] = {
    R"(\b(operations?|selection|selectionn\w*|debits?|credits?|categories?|fenetres?|preferences|libelles?)\b)",
    R"(\b(annee|debut|detail|premiere|pointees?|positionnee|separer|dessinees|colores|attribuees|imprimees)\b)",
    R"(\b(realiser|totalite|creer|depenses?|numero|cheques?|etre|necessaire|supprimees?|modifiees?)\b)",
    R"(\b(edition|emettre|ecriture|incementer|beep)\b)",
    R"((^|\s)A( |'))",
    R"(\bd'[^aeiouyhéèêàâ])",
    R"(\.\.\.)",
    R"(\S[?!;:])",
};

} // namespace

// The built-in texts and the French table are two copies of the same texts;
// only the category detail headings are a phrase when the table is missing.
TEST_F(CatalogueTest, FrenchTableGivesTheBuiltInTexts)
{
    for (const NamedConstant& entry : everyConstant) {
        // This key is compared instead against its table text in
        // RevisedTextsReadTheSameWithAndWithoutTheFrenchTable.
        if (QLatin1StringView(entry.key) == "mDialogs.efenteteDetailStat")
            continue;
        // The built-in text must be read under "xx" before switching to "fr"; reversing the order
        // would compare the table with itself.
        framework::LocalizedStrings::setLanguage(u"xx"_s);
        const QString builtIn = entry.constant();
        framework::LocalizedStrings::setLanguage(u"fr"_s);
        EXPECT_EQ(entry.constant(), builtIn) << entry.key;
    }
}

TEST_F(CatalogueTest, ShownTextsCarryTheirAccentsAndFrenchTypography)
{
    for (const char* language : {"xx", "fr"}) {
        framework::LocalizedStrings::setLanguage(QString::fromLatin1(language));
        for (const NamedConstant& entry : everyConstant) {
            for (const char* pattern : faultyFrench) {
                const QRegularExpression fault(QString::fromUtf8(pattern),
                                               QRegularExpression::CaseInsensitiveOption
                                                   | QRegularExpression::UseUnicodePropertiesOption);
                // Each accessor is checked in both passes, so both the built-in copy and the table
                // copy of every text are covered.
                EXPECT_FALSE(fault.match(entry.constant()).hasMatch())
                    << entry.key << " in language " << language << " matches " << pattern;
            }
        }
    }
}

namespace {

// Wording, agreement, capitals and the ellipsis of commands that open a dialog.
const CatalogueCase revisedTexts[] = {
    {"mSaisie.HelpOpMens", mSaisie::HelpOpMens, u"Les opérations auto mensuelles et annuelles…"_s},
    {"mSaisie.HelpcbBeep", mSaisie::HelpcbBeep, u"Vous serez averti par un bip quand cette opération s'écrira."_s},
    {"mSaisie.helpMenuLibelle", mSaisie::helpMenuLibelle, u"Sélectionnez l'élément que vous souhaitez…"_s},
    {"mSaisie.helpMenuCategorie", mSaisie::helpMenuCategorie, u"Sélectionnez l'élément que vous souhaitez…"_s},
    {"mDialogs.helpBcreerNature", mDialogs::helpBcreerNature,
     u"Saisissez un nouveau type de dépense, puis validez en cliquant ici."_s},
    {"mDialogs.HelpBCreerCat", mDialogs::HelpBCreerCat,
     u"Saisissez une nouvelle catégorie, puis validez en cliquant ici."_s},
    {"mDialogs.helpBcreerLibelle", mDialogs::helpBcreerLibelle,
     u"Saisissez un nouveau libellé, puis validez en cliquant ici."_s},
    {"Erreurs.erreur01", Erreurs::erreur01, u"Les dates de début et de fin de recherche sont illogiques."_s},
    {"mMenu.mExporterSelect", mMenu::mExporterSelect, u"&Exporter la sélection…"_s},
    {"mMenu.mImprimerSelect", mMenu::mImprimerSelect, u"Imprimer la sé&lection…"_s},
    {"mFenetre1.bPrintSelection", mFenetre1::bPrintSelection, u"Imprimer la sélection…"_s},
    {"mMenu.mStatistiques", mMenu::mStatistiques, u"&Statistiques…"_s},
    {"mDialogs.TitreStatistiques", mDialogs::TitreStatistiques, u"Statistiques"_s},
    {"mDialogs.efEnregistrerModif", mDialogs::efEnregistrerModif,
     u"Enregistrer les modifications avant de fermer\u00A0?"_s},
    {"mDialogs.efVoulezVousSupprimer", mDialogs::efVoulezVousSupprimer,
     u"Voulez-vous supprimer une ou des opération(s)\u00A0?"_s},
    {"mDialogs.efRechercher", mDialogs::efRechercher, u"Rechercher\u00A0:"_s},
    {"mDialogs.efenteteDetailStat", mDialogs::efenteteDetailStat,
     u"P\tDate\tType\tDescription\tDébit\tCrédit\tSolde"_s},
    {"mFenetre1.soldebanque", mFenetre1::soldebanque, u"Solde banque"_s},
    {"mMenu.mSoldeBanque", mMenu::mSoldeBanque, u"Solde &banque"_s},
    {"mFenetre1.SoldeInit", mFenetre1::SoldeInit, u"Solde init."_s},
    {"mMenu.mSoldeProgressif", mMenu::mSoldeProgressif, u"Solde &progressif"_s},
    {"mDialogs.efValidSaisie", mDialogs::efValidSaisie, u"Validation saisie"_s},
    {"mDialogs.bValidationModif", mDialogs::bValidationModif, u"Validation modif."_s},
    {"mDialogs.efAlerte", mDialogs::efAlerte, u"Erreur et alerte"_s},
    {"mDialogs.efAucunSon", mDialogs::efAucunSon, u"Aucun"_s},
};

// Every text of the French table, as its reader reads it.
QStringList frenchTableTexts()
{
    // Returns an empty list if the resource cannot be opened;
    // NoTextHasAPlainSpaceBeforeAHighPunctuationMark then fails its size check.
    QFile table(u":/strings/fr.tsv"_s);
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    // Lines starting with '#' and lines without a tab are skipped. The text is everything after
    // the first tab, so later raw tabs are kept, and each two-character escape \t becomes a real
    // tab.
    for (const QString& line : QString::fromUtf8(table.readAll()).split(u'\n')) {
        if (!line.startsWith(u'#') && line.contains(u'\t'))
            texts << line.section(u'\t', 1).replace(u"\\t"_s, u"\t"_s);
    }
    return texts;
}

// Every key of the French table.
QSet<QString> frenchTableKeys()
{
    // Reads the same resource with the same skipping rules, but keeps only the part before the
    // first tab; an unopenable table gives an empty set, and every key check then fails.
    QFile table(u":/strings/fr.tsv"_s);
    if (!table.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> keys;
    for (const QString& line : QString::fromUtf8(table.readAll()).split(u'\n')) {
        if (!line.startsWith(u'#') && line.contains(u'\t'))
            keys.insert(line.section(u'\t', 0, 0));
    }
    return keys;
}

} // namespace

// A text the program asks for by its key, outside the tables of constants,
// is in the French table too, so that the table can correct it as any other.
TEST_F(CatalogueTest, EveryKeyTheProgramAsksForIsInTheFrenchTable)
{
    const QSet<QString> table = frenchTableKeys();
    // Captures a dotted key written as a literal right after GetLocalizedString(, optionally
    // prefixed by u or QStringLiteral(; for example, GetLocalizedString(u"mMenu.mFichier"_s, …)
    // yields "mMenu.mFichier". Keys passed in variables or built at run time are not seen.
    const QRegularExpression asked(
        uR"re(GetLocalizedString\(\s*(?:u|QStringLiteral\()?"([A-Za-z0-9]+\.[A-Za-z0-9.]+)")re"_s);
    // The module folders listed below are looked for two levels above the test data folder.
    const QString root = QStringLiteral(TARVELIN_TEST_DATA "/../..");
    int found = 0;
    for (const char* module : {"framework", "text", "settings", "register", "register_window", "entry",
                               "auto_operations", "exchange", "statistics", "preferences", "app"}) {
        // Searches each module's tree recursively for .cpp and .h files.
        QDirIterator files(root + u'/' + QString::fromLatin1(module), {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile source(files.next());
            // An unreadable source ends the test here rather than silently skipping the file.
            ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << source.fileName().toStdString();
            const QString code = QString::fromUtf8(source.readAll());
            for (const QRegularExpressionMatch& match : asked.globalMatch(code)) {
                ++found;
                EXPECT_TRUE(table.contains(match.captured(1)))
                    << match.captured(1).toStdString() << " in " << source.fileName().toStdString();
            }
        }
    }
    // Guards the scan itself: a wrong root or a broken pattern would find nothing, and without
    // this check the test would then pass.
    EXPECT_GT(found, 150);
}

TEST_F(CatalogueTest, RevisedTextsReadTheSameWithAndWithoutTheFrenchTable)
{
    for (const char* language : {"xx", "fr"}) {
        framework::LocalizedStrings::setLanguage(QString::fromLatin1(language));
        for (const CatalogueCase& entry : revisedTexts) {
            // The detail headings are a phrase when the table is missing.
            if (QLatin1StringView(entry.key) == "mDialogs.efenteteDetailStat" && QLatin1StringView(language) == "xx")
                continue;
            EXPECT_EQ(entry.constant(), entry.french) << entry.key << " in language " << language;
        }
    }
}

// A plain space may break the line before the mark; French sets a no-break one.
TEST_F(CatalogueTest, NoTextHasAPlainSpaceBeforeAHighPunctuationMark)
{
    // Only the plain U+0020 space counts; the no-break U+00A0 before a mark is the required form.
    const QRegularExpression plainSpaceBefore(u" [?!;:]"_s);
    const QStringList table = frenchTableTexts();
    // Also confirms that the table was read at all, since an empty list would pass the loop below
    // vacuously.
    ASSERT_GT(table.size(), 150);
    for (const QString& text : table)
        EXPECT_FALSE(plainSpaceBefore.match(text).hasMatch()) << "fr.tsv: " << text.toStdString();

    // The second half checks the built-in texts, which come back under "xx".
    framework::LocalizedStrings::setLanguage(u"xx"_s);
    QStringList builtIn;
    for (const NamedConstant& entry : everyConstant)
        builtIn << entry.constant();
    builtIn << Erreurs::preferencesParDefaut();
    // Texts built from arguments are checked too; 2'000'000 uses the C++ digit separator.
    builtIn << Erreurs::tropDeLignes(u"/tmp/compte.tvl"_s, 2'000'000);
    using Outcome = framework::CheckedFile::Outcome;
    // One message for each listed outcome, each built with a size argument of 1024.
    for (const Outcome outcome :
         {Outcome::Missing, Outcome::Folder, Outcome::NotRegular, Outcome::TooLarge, Outcome::Unreadable})
        builtIn << Erreurs::fichierRefuse(u"/tmp/compte.tvl"_s, outcome, 1024);
    for (const QString& text : builtIn)
        EXPECT_FALSE(plainSpaceBefore.match(text).hasMatch()) << "built in: " << text.toStdString();
}

namespace {

// Texts corrected after use: a heading that was plural among singular ones,
// a caption its help tag contradicted, the full stops of help tags (all
// end with one), of box captions (none does) and of error messages (all end
// with one), and the default lists given to a new user.
const CatalogueCase correctedTexts[] = {
    {"mDialogs.CbLignesVertiNom", mDialogs::CbLignesVertiNom, u"Lignes verticales pour séparer les colonnes"_s},
    {"mDialogs.efEnteteLibellesPrefs", mDialogs::efEnteteLibellesPrefs,
     u"Description\tCatégorie\tType\tDébit\tCrédit\t"_s},
    {"mSaisie.helpJour", mSaisie::helpJour, u"Utiliser les flèches pour incrémenter."_s},
    {"mFenetre1.HelpbPrint", mFenetre1::HelpbPrint, u"Imprime la totalité du fichier ou une sélection de lignes."_s},
    {"mDialogs.helpLignesHorizontales", mDialogs::helpLignesHorizontales,
     u"Des lignes horizontales seront dessinées pour séparer les opérations."_s},
    {"mDialogs.helpLignesVerticales", mDialogs::helpLignesVerticales,
     u"Des lignes verticales seront dessinées pour séparer les colonnes."_s},
    {"mDialogs.cbProposeDateJour", mDialogs::cbProposeDateJour,
     u"Proposer la date du jour à l'ouverture de la fenêtre de saisie"_s},
    {"mDialogs.cbSauvegardeAuto", mDialogs::cbSauvegardeAuto, u"Sauvegarde automatique toutes les 30 secondes"_s},
    {"mSaisie.emettreson", mSaisie::emettreson, u"Émettre un bip lors de son écriture"_s},
    {"Erreurs.erreur02", Erreurs::erreur02, u"Jour incorrect."_s},
    {"Erreurs.erreur03", Erreurs::erreur03, u"Mois incorrect."_s},
    {"Erreurs.erreur04", Erreurs::erreur04, u"Année incorrecte."_s},
    {"Erreurs.erreur05", Erreurs::erreur05, u"Aucune nature sélectionnée."_s},
    {"Erreurs.erreur06", Erreurs::erreur06, u"Le libellé est vide."_s},
    {"Erreurs.erreur07", Erreurs::erreur07, u"Sélectionner une catégorie."_s},
    {"Erreurs.erreur08", Erreurs::erreur08, u"Zones débit et crédit vides."_s},
    {"routines.Libelle03", routines::Libelle03, u"P.T.T.,Dépense ordinaire,Virement, , "_s},
    {"DetailStat.ComplementPdf", [] { return framework::GetLocalizedString(u"DetailStat.ComplementPdf"_s, {}); },
     u" \u2013 détail %1"_s},
};

// The keys of the help tags, of the box captions and of the error messages
// among the constants.
bool isHelpTag(QLatin1StringView key)
{
    // The name is the part after the first dot, and matching ignores case: "mSaisie.HelpMois"
    // gives "HelpMois", which matches. With no dot, indexOf returns -1, so the whole key is
    // tested.
    const QLatin1StringView name = key.sliced(key.indexOf(u'.') + 1);
    return name.startsWith("help"_L1, Qt::CaseInsensitive);
}

bool isErrorMessage(QLatin1StringView key)
{
    // Only keys of the Erreurs.erreurNN form count, so messages built by other Erreurs functions
    // are not included.
    return key.startsWith("Erreurs.erreur"_L1);
}

} // namespace

TEST_F(CatalogueTest, CorrectedTextsReadTheSameWithAndWithoutTheFrenchTable)
{
    // Both passes must give the same corrected wording, so the built-in text and the table were
    // both revised.
    for (const char* language : {"xx", "fr"}) {
        framework::LocalizedStrings::setLanguage(QString::fromLatin1(language));
        for (const CatalogueCase& entry : correctedTexts) {
            // The file name's complement has no built-in text of its own here.
            if (QLatin1StringView(entry.key) == "DetailStat.ComplementPdf" && QLatin1StringView(language) == "xx")
                continue;
            EXPECT_EQ(entry.constant(), entry.french) << entry.key << " in language " << language;
        }
    }
}

// One rule each: a help tag or an error message is a sentence and ends with
// a full stop (or the ellipsis of one that goes on); the captions of the
// boxes, checked in every window, end with none.
TEST_F(CatalogueTest, HelpTagsAndErrorMessagesEndWithAFullStop)
{
    // Both counters run across both language passes, which is why the bounds below are doubled.
    int helpTags = 0;
    int errors = 0;
    for (const char* language : {"xx", "fr"}) {
        framework::LocalizedStrings::setLanguage(QString::fromLatin1(language));
        for (const NamedConstant& entry : everyConstant) {
            const QLatin1StringView key(entry.key);
            if (!isHelpTag(key) && !isErrorMessage(key))
                continue;
            (isHelpTag(key) ? helpTags : errors) += 1;
            const QString text = entry.constant();
            // A help tag that continues may end with the ellipsis character U+2026 instead of a
            // full stop; three dots would fail here.
            EXPECT_TRUE(text.endsWith(u'.') || text.endsWith(u'\u2026')) << entry.key << " in language " << language;
        }
    }
    // At least 25 help tags per pass, so a key-naming change that dropped them from isHelpTag
    // would be noticed.
    EXPECT_GE(helpTags, 2 * 25);
    // Exactly the 13 Erreurs keys in everyConstant per pass; adding or removing one there requires
    // updating this count.
    EXPECT_EQ(errors, 2 * 13);
}

// The desktop shows the entry's texts in its menus, in the program's own
// typography: a no-break space before a high punctuation mark.
TEST_F(CatalogueTest, TheDesktopEntrysTextsFollowTheProgramsTypography)
{
    // The desktop entry template is found relative to the test data folder.
    QFile entry(QStringLiteral(TARVELIN_TEST_DATA "/../../resources/desktop/tarvelin.desktop.in"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QRegularExpression plainSpaceBefore(u" [?!;:]"_s);
    int shown = 0;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        // The key is the text before the first '='; localized keys such as Name[fr] would not
        // equal the three plain names checked below.
        const QString key = line.section(u'=', 0, 0);
        if (!QStringList{u"Name"_s, u"GenericName"_s, u"Comment"_s}.contains(key))
            continue;
        ++shown;
        // The whole line is searched, key included; the keys contain no blanks, so only the value
        // can match.
        EXPECT_FALSE(plainSpaceBefore.match(line).hasMatch()) << line.toStdString();
    }
    // Exactly three shown lines, so a missing or repeated Name, GenericName or Comment fails.
    EXPECT_EQ(shown, 3);
}
