/*
 * Supplies the texts of the error sheet, one function per message. Each is looked up again at
 * every call; none of these functions keeps its text.
 */
#include "text/ErreursTexts.h"

#include "framework/core/LocalizedStrings.h"

using namespace Qt::StringLiterals;

namespace Erreurs {

QString erreur01()
{
    // The French texts name the fault: here, search dates that contradict each other; in erreur02
    // to erreur04, a bad day, month or year.
    return framework::GetLocalizedString(u"Erreurs.erreur01"_s,
                                         u"Les dates de début et de fin de recherche sont illogiques."_s);
}

QString erreur02()
{
    return framework::GetLocalizedString(u"Erreurs.erreur02"_s, u"Jour incorrect."_s);
}

QString erreur03()
{
    return framework::GetLocalizedString(u"Erreurs.erreur03"_s, u"Mois incorrect."_s);
}

QString erreur04()
{
    return framework::GetLocalizedString(u"Erreurs.erreur04"_s, u"Année incorrecte."_s);
}

QString erreur05()
{
    return framework::GetLocalizedString(u"Erreurs.erreur05"_s, u"Aucune nature sélectionnée."_s);
}

QString erreur06()
{
    return framework::GetLocalizedString(u"Erreurs.erreur06"_s, u"Le libellé est vide."_s);
}

QString erreur07()
{
    return framework::GetLocalizedString(u"Erreurs.erreur07"_s, u"Sélectionner une catégorie."_s);
}

QString erreur08()
{
    // Both the debit and the credit field are empty; erreur10 is a numeric value that does not
    // read.
    return framework::GetLocalizedString(u"Erreurs.erreur08"_s, u"Zones débit et crédit vides."_s);
}

QString erreur09()
{
    return framework::GetLocalizedString(u"Erreurs.erreur09"_s, u"Une erreur s'est produite."_s);
}

QString erreur10()
{
    return framework::GetLocalizedString(u"Erreurs.erreur10"_s, u"Valeur numérique incorrecte."_s);
}

QString erreur11()
{
    return framework::GetLocalizedString(u"Erreurs.erreur11"_s, u"L'enregistrement du fichier n'a pu se réaliser."_s);
}

QString erreur13()
{
    // erreur13 and erreur14 refuse to delete or change a row the program itself needs. The
    // program's name is part of the French text, so each translation writes it again.
    return framework::GetLocalizedString(
        u"Erreurs.erreur13"_s,
        u"Cette ligne ne peut être supprimée, elle est nécessaire au bon fonctionnement de Tarvelin."_s);
}

QString erreur14()
{
    return framework::GetLocalizedString(
        u"Erreurs.erreur14"_s,
        u"Cette ligne ne peut être modifiée, elle est nécessaire au bon fonctionnement de Tarvelin."_s);
}

} // namespace Erreurs
