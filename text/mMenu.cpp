/*
 * Supplies the menu captions. Each function makes one call to framework::GetLocalizedString with
 * the key "mMenu.<function name>" and a French fallback, with no caching and no shared state. In
 * the fallbacks, following Qt's menu convention, an ampersand marks the next letter as the
 * keyboard mnemonic and is not itself shown. A caption that must show a literal ampersand needs it
 * doubled as "&&".
 */
#include "text/mMenu.h"

#include "framework/core/LocalizedStrings.h"

using namespace Qt::StringLiterals;

namespace mMenu {

QString mFichier()
{
    // In "&Fichier" the & precedes F, so the menu shows "Fichier" with F underlined, and on
    // platforms that support mnemonics Alt+F opens it.
    return framework::GetLocalizedString(u"mMenu.mFichier"_s, u"&Fichier"_s);
}

QString mOuvrir()
{
    // A trailing ellipsis, as in "&Ouvrir…", follows the convention for commands that ask for more
    // input before acting. Captions such as mSauvegarder, which carry none, act at once.
    return framework::GetLocalizedString(u"mMenu.mOuvrir"_s, u"&Ouvrir…"_s);
}

QString mImporter()
{
    return framework::GetLocalizedString(u"mMenu.mImporter"_s, u"&Importer…"_s);
}

QString mExporter()
{
    return framework::GetLocalizedString(u"mMenu.mExporter"_s, u"&Exporter…"_s);
}

QString mSauvegarder()
{
    return framework::GetLocalizedString(u"mMenu.mSauvegarder"_s, u"&Sauvegarder"_s);
}

QString mSauvegarderSous()
{
    return framework::GetLocalizedString(u"mMenu.mSauvegarderSous"_s, u"Sauvegarder so&us…"_s);
}

QString mImprimer()
{
    return framework::GetLocalizedString(u"mMenu.mImprimer"_s, u"Im&primer…"_s);
}

QString mQuitter()
{
    return framework::GetLocalizedString(u"mMenu.mQuitter"_s, u"&Quitter"_s);
}

QString mApropos()
{
    // The mnemonic may sit inside a word: in "À p&ropos" it falls on r, and the leading À stays
    // unmarked.
    return framework::GetLocalizedString(u"mMenu.mApropos"_s, u"À p&ropos de Tarvelin…"_s);
}

QString mEdition()
{
    return framework::GetLocalizedString(u"mMenu.mEdition"_s, u"&Édition"_s);
}

QString mAnnuler()
{
    return framework::GetLocalizedString(u"mMenu.mAnnuler"_s, u"&Annuler"_s);
}

QString mCouper()
{
    return framework::GetLocalizedString(u"mMenu.mCouper"_s, u"Co&uper"_s);
}

QString mCopier()
{
    return framework::GetLocalizedString(u"mMenu.mCopier"_s, u"&Copier"_s);
}

QString mColler()
{
    return framework::GetLocalizedString(u"mMenu.mColler"_s, u"C&oller"_s);
}

QString mEffacer()
{
    return framework::GetLocalizedString(u"mMenu.mEffacer"_s, u"&Effacer"_s);
}

QString mChercher()
{
    return framework::GetLocalizedString(u"mMenu.mChercher"_s, u"C&hercher…"_s);
}

QString mChercherEncore()
{
    return framework::GetLocalizedString(u"mMenu.mChercherEncore"_s, u"Chercher e&ncore"_s);
}

QString mCalcul()
{
    return framework::GetLocalizedString(u"mMenu.mCalcul"_s, u"&Calcul"_s);
}

QString mSoldeBanque()
{
    return framework::GetLocalizedString(u"mMenu.mSoldeBanque"_s, u"Solde &banque"_s);
}

QString mSoldeProgressif()
{
    return framework::GetLocalizedString(u"mMenu.mSoldeProgressif"_s, u"Solde &progressif"_s);
}

QString mStatistiques()
{
    return framework::GetLocalizedString(u"mMenu.mStatistiques"_s, u"&Statistiques…"_s);
}

QString mOptions()
{
    return framework::GetLocalizedString(u"mMenu.mOptions"_s, u"&Options"_s);
}

QString mOperationsAutoMensuelles()
{
    return framework::GetLocalizedString(u"mMenu.mOperationsAutoMensuelles"_s, u"Opérations auto &mensuelles"_s);
}

QString mOperationsAutoAnnuelles()
{
    return framework::GetLocalizedString(u"mMenu.mOperationsAutoAnnuelles"_s, u"Opérations auto &annuelles"_s);
}

QString mPreferences()
{
    return framework::GetLocalizedString(u"mMenu.mPreferences"_s, u"&Préférences…"_s);
}

QString mNouveau()
{
    return framework::GetLocalizedString(u"mMenu.mNouveau"_s, u"&Nouveau"_s);
}

QString mImprimerSelect()
{
    // Translators should place each & on a different letter among the items of one menu, so that
    // each letter reaches a single item.
    return framework::GetLocalizedString(u"mMenu.mImprimerSelect"_s, u"Imprimer la sé&lection…"_s);
}

QString mFermer()
{
    return framework::GetLocalizedString(u"mMenu.mFermer"_s, u"&Fermer"_s);
}

QString mFormatImpression()
{
    return framework::GetLocalizedString(u"mMenu.mFormatImpression"_s, u"Forma&t d'impression…"_s);
}

QString mModifier()
{
    // This caption has no ampersand and so gets no mnemonic, unlike every other caption in this
    // namespace.
    return framework::GetLocalizedString(u"mMenu.mModifier"_s, u"Modifier"_s);
}

QString mExporterSelect()
{
    return framework::GetLocalizedString(u"mMenu.mExporterSelect"_s, u"&Exporter la sélection…"_s);
}

QString mBudget()
{
    return framework::GetLocalizedString(u"mMenu.mBudget"_s, u"B&udget"_s);
}

} // namespace mMenu
