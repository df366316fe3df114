/*
 * Supplies the register window's texts: each function makes one call to
 * framework::GetLocalizedString, passing the key "mFenetre1.<function name>" and a French
 * fallback. Nothing is cached, so every call performs the lookup again. Each key repeats its
 * function's name exactly, so renaming one without the other detaches the function from its
 * existing translations. The functions share no state and may be called in any order.
 */
#include "text/mFenetre1.h"

#include "framework/core/LocalizedStrings.h"

using namespace Qt::StringLiterals;

namespace mFenetre1 {

// Both literals use the _s operator from Qt::StringLiterals, which builds the QString from a
// UTF-16 literal at compile time instead of converting a char string at run time.
QString soldebanque()
{
    return framework::GetLocalizedString(u"mFenetre1.soldebanque"_s, u"Solde banque"_s);
}

QString SoldeInit()
{
    return framework::GetLocalizedString(u"mFenetre1.SoldeInit"_s, u"Solde init."_s);
}

QString efListeOperations()
{
    return framework::GetLocalizedString(u"mFenetre1.efListeOperations"_s, u"Liste des opérations"_s);
}

QString bSaisie()
{
    return framework::GetLocalizedString(u"mFenetre1.bSaisie"_s, u"Saisie"_s);
}

QString bModifNom()
{
    return framework::GetLocalizedString(u"mFenetre1.bModifNom"_s, u"Modif."_s);
}

QString bSupprimer()
{
    return framework::GetLocalizedString(u"mFenetre1.bSupprimer"_s, u"Supprimer"_s);
}

QString bPointage()
{
    return framework::GetLocalizedString(u"mFenetre1.bPointage"_s, u"Pointage"_s);
}

QString bChercher()
{
    return framework::GetLocalizedString(u"mFenetre1.bChercher"_s, u"Chercher"_s);
}

// The fallback holds eight column headers, from P to Solde, separated by seven tab characters. A
// translation must keep those seven tabs: splitting on tabs yields one header per column, and a
// lost tab merges two headers into one.
QString efentete()
{
    return framework::GetLocalizedString(u"mFenetre1.efentete"_s,
                                         u"P\tDate\tType\tDescription\tCatégorie\tDébit\tCrédit\tSolde"_s);
}

QString helpSoldeBanque()
{
    return framework::GetLocalizedString(u"mFenetre1.helpSoldeBanque"_s, u"Tarvelin calcule ce solde…"_s);
}

QString helpBSaisie()
{
    return framework::GetLocalizedString(u"mFenetre1.helpBSaisie"_s,
                                         u"Ajoute une fenêtre pour saisir de nouvelles opérations."_s);
}

QString helpbModif()
{
    return framework::GetLocalizedString(u"mFenetre1.helpbModif"_s,
                                         u"Permet l'édition d'une opération sélectionnée."_s);
}

QString helpbSupprimer()
{
    return framework::GetLocalizedString(u"mFenetre1.helpbSupprimer"_s,
                                         u"Permet de supprimer une ou des opération(s) sélectionnée(s)."_s);
}

QString helpbPointage()
{
    return framework::GetLocalizedString(u"mFenetre1.helpbPointage"_s, u"Pointe l'opération en ajoutant une croix…"_s);
}

QString helpbChercher()
{
    return framework::GetLocalizedString(u"mFenetre1.helpbChercher"_s,
                                         u"Permet de réaliser une recherche dans toutes les opérations."_s);
}

QString HelpSoldeInit()
{
    return framework::GetLocalizedString(u"mFenetre1.HelpSoldeInit"_s,
                                         u"Solde avant de saisir la première opération."_s);
}

QString bPrint()
{
    return framework::GetLocalizedString(u"mFenetre1.bPrint"_s, u"Imprimer"_s);
}

QString bPrintSelection()
{
    return framework::GetLocalizedString(u"mFenetre1.bPrintSelection"_s, u"Imprimer la sélection…"_s);
}

QString HelpbPrint()
{
    return framework::GetLocalizedString(u"mFenetre1.HelpbPrint"_s,
                                         u"Imprime la totalité du fichier ou une sélection de lignes."_s);
}

QString bDePointage()
{
    return framework::GetLocalizedString(u"mFenetre1.bDePointage"_s, u"Dépointage"_s);
}

QString Budget()
{
    return framework::GetLocalizedString(u"mFenetre1.Budget"_s, u"Budget"_s);
}

// Three tab-separated headers, the category followed by the monthly and yearly amounts, so a
// translation must keep exactly two tabs.
QString efentetebudget()
{
    return framework::GetLocalizedString(u"mFenetre1.efentetebudget"_s, u"Catégorie\tMensuel\tAnnuel"_s);
}

// %1 is a QString placeholder, so a caller writing TitreFenetre().arg(u"Courant"_s) gets "Courant
// — " followed by the program name. A translation must keep the %1 somewhere, or arg has nothing
// to replace.
QString TitreFenetre()
{
    return framework::GetLocalizedString(u"mFenetre1.TitreFenetre"_s, u"%1 — Tarvelin"_s);
}

} // namespace mFenetre1
