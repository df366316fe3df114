/*
 * Supplies the texts of the entry windows. Each function makes one framework::GetLocalizedString
 * call keyed "mSaisie.<function name>" with a French fallback, and nothing is cached, so calling a
 * function twice performs the lookup twice. Each key repeats its function's name with the same
 * capitalisation, so helpJour and HelpMois keep their differing case in the translation tables
 * too. Several functions share a fallback but not a key, which lets a translation word them
 * differently.
 */
#include "text/mSaisie.h"

#include "framework/core/LocalizedStrings.h"

using namespace Qt::StringLiterals;

namespace mSaisie {

QString efJour()
{
    return framework::GetLocalizedString(u"mSaisie.efJour"_s, u"Jour"_s);
}

QString efMois()
{
    return framework::GetLocalizedString(u"mSaisie.efMois"_s, u"Mois"_s);
}

QString efAnnee()
{
    return framework::GetLocalizedString(u"mSaisie.efAnnee"_s, u"Année"_s);
}

QString efNcheque()
{
    return framework::GetLocalizedString(u"mSaisie.efNcheque"_s, u"N° chèque"_s);
}

QString efDebit()
{
    return framework::GetLocalizedString(u"mSaisie.efDebit"_s, u"Débit"_s);
}

QString efCredit()
{
    return framework::GetLocalizedString(u"mSaisie.efCredit"_s, u"Crédit"_s);
}

QString bEcritureOpeAuto()
{
    return framework::GetLocalizedString(u"mSaisie.bEcritureOpeAuto"_s,
                                         u"Écriture des opérations automatiques du mois"_s);
}

// helpJour, HelpMois and HelpAnnee return the same French sentence. Their three keys stay distinct
// so that another language can word the day, month and year hints separately.
QString helpJour()
{
    return framework::GetLocalizedString(u"mSaisie.helpJour"_s, u"Utiliser les flèches pour incrémenter."_s);
}

QString HelpMois()
{
    return framework::GetLocalizedString(u"mSaisie.HelpMois"_s, u"Utiliser les flèches pour incrémenter."_s);
}

QString HelpAnnee()
{
    return framework::GetLocalizedString(u"mSaisie.HelpAnnee"_s, u"Utiliser les flèches pour incrémenter."_s);
}

QString HelpMenuType()
{
    return framework::GetLocalizedString(u"mSaisie.HelpMenuType"_s, u"Sélectionnez la ligne que vous souhaitez…"_s);
}

QString helpMenuLibelle()
{
    return framework::GetLocalizedString(u"mSaisie.helpMenuLibelle"_s, u"Sélectionnez l'élément que vous souhaitez…"_s);
}

QString helpFieldCheque()
{
    return framework::GetLocalizedString(u"mSaisie.helpFieldCheque"_s, u"Numéro du prochain chèque."_s);
}

QString HelpFieldLibelle()
{
    return framework::GetLocalizedString(u"mSaisie.HelpFieldLibelle"_s, u"Saisissez votre libellé ou sélectionnez…"_s);
}

// This function shares its French fallback with helpMenuLibelle, ending in an ellipsis character,
// but each has its own key.
QString helpMenuCategorie()
{
    return framework::GetLocalizedString(u"mSaisie.helpMenuCategorie"_s,
                                         u"Sélectionnez l'élément que vous souhaitez…"_s);
}

QString helpFieldDebit()
{
    return framework::GetLocalizedString(u"mSaisie.helpFieldDebit"_s, u"Indiquez ici la valeur du débit."_s);
}

QString helpFieldCredit()
{
    return framework::GetLocalizedString(u"mSaisie.helpFieldCredit"_s, u"Indiquez ici la valeur du crédit."_s);
}

QString HelpOpMens()
{
    return framework::GetLocalizedString(u"mSaisie.HelpOpMens"_s, u"Les opérations auto mensuelles et annuelles…"_s);
}

QString TitreWAutoMois()
{
    return framework::GetLocalizedString(u"mSaisie.TitreWAutoMois"_s, u"Opérations automatiques mensuelles"_s);
}

QString TitreWAutoAnnee()
{
    return framework::GetLocalizedString(u"mSaisie.TitreWAutoAnnee"_s, u"Opérations automatiques annuelles"_s);
}

// The two Saisie titles put "Saisie / Modif." in front of the matching TitreWAutoMois and
// TitreWAutoAnnee texts. The slash and the spaces around it are part of the fallback and appear in
// the title as written.
QString TitreSaisieOpMensuelles()
{
    return framework::GetLocalizedString(u"mSaisie.TitreSaisieOpMensuelles"_s,
                                         u"Saisie / Modif. opérations automatiques mensuelles"_s);
}

QString TitreSaisieOpAnnuelles()
{
    return framework::GetLocalizedString(u"mSaisie.TitreSaisieOpAnnuelles"_s,
                                         u"Saisie / Modif. opérations automatiques annuelles"_s);
}

QString emettreson()
{
    return framework::GetLocalizedString(u"mSaisie.emettreson"_s, u"Émettre un bip lors de son écriture"_s);
}

QString HelpcbBeep()
{
    return framework::GetLocalizedString(u"mSaisie.HelpcbBeep"_s,
                                         u"Vous serez averti par un bip quand cette opération s'écrira."_s);
}

// This is the same French word as mFenetre1::bPointage, but it sits under an mSaisie key, so the
// two can be translated differently.
QString efPointage()
{
    return framework::GetLocalizedString(u"mSaisie.efPointage"_s, u"Pointage"_s);
}

// Returns the first month's name only; no other month has a function in this namespace.
QString efM1()
{
    return framework::GetLocalizedString(u"mSaisie.efM1"_s, u"Janvier"_s);
}

QString TitreSaisieOp()
{
    return framework::GetLocalizedString(u"mSaisie.TitreSaisieOp"_s, u"Saisie / Modifications"_s);
}

// Shares its word with mFenetre1::bChercher. As a window title it carries no ampersand, unlike the
// menu caption mMenu::mChercher.
QString TitreChercher()
{
    return framework::GetLocalizedString(u"mSaisie.TitreChercher"_s, u"Chercher"_s);
}

QString Aujourdhui()
{
    return framework::GetLocalizedString(u"mSaisie.Aujourdhui"_s, u"Aujourd'hui"_s);
}

QString efNature()
{
    return framework::GetLocalizedString(u"mSaisie.efNature"_s, u"Nature"_s);
}

QString efCategorie()
{
    return framework::GetLocalizedString(u"mSaisie.efCategorie"_s, u"Catégorie"_s);
}

QString efLibelle()
{
    return framework::GetLocalizedString(u"mSaisie.efLibelle"_s, u"Libellé"_s);
}

QString efDescription()
{
    return framework::GetLocalizedString(u"mSaisie.efDescription"_s, u"Description"_s);
}

// The six arrow names come in next and previous pairs for the day, the month and the year, each
// under its own key. This lets a language inflect them separately, as the French fallbacks do by
// using the feminine suivante and précédente with Année.
QString JourSuivant()
{
    return framework::GetLocalizedString(u"mSaisie.JourSuivant"_s, u"Jour suivant"_s);
}

QString JourPrecedent()
{
    return framework::GetLocalizedString(u"mSaisie.JourPrecedent"_s, u"Jour précédent"_s);
}

QString MoisSuivant()
{
    return framework::GetLocalizedString(u"mSaisie.MoisSuivant"_s, u"Mois suivant"_s);
}

QString MoisPrecedent()
{
    return framework::GetLocalizedString(u"mSaisie.MoisPrecedent"_s, u"Mois précédent"_s);
}

QString AnneeSuivante()
{
    return framework::GetLocalizedString(u"mSaisie.AnneeSuivante"_s, u"Année suivante"_s);
}

QString AnneePrecedente()
{
    return framework::GetLocalizedString(u"mSaisie.AnneePrecedente"_s, u"Année précédente"_s);
}

} // namespace mSaisie
