#include "text/ErreursTexts.h"

#include "framework/core/LocalizedStrings.h"

using namespace Qt::StringLiterals;

namespace Erreurs {

QString erreur01()
{
    return framework::GetLocalizedString(u"Erreurs.erreur01"_s, u"Les dates de debut et fin de recherche sont illogiques"_s);
}

QString erreur02()
{
    return framework::GetLocalizedString(u"Erreurs.erreur02"_s, u"Jour incorrect"_s);
}

QString erreur03()
{
    return framework::GetLocalizedString(u"Erreurs.erreur03"_s, u"Mois incorrect"_s);
}

QString erreur04()
{
    return framework::GetLocalizedString(u"Erreurs.erreur04"_s, u"Annee incorrecte"_s);
}

QString erreur05()
{
    return framework::GetLocalizedString(u"Erreurs.erreur05"_s, u"Aucune nature selectionnee"_s);
}

QString erreur06()
{
    return framework::GetLocalizedString(u"Erreurs.erreur06"_s, u"Le libelle est vide"_s);
}

QString erreur07()
{
    return framework::GetLocalizedString(u"Erreurs.erreur07"_s, u"Selectionner une categorie"_s);
}

QString erreur08()
{
    return framework::GetLocalizedString(u"Erreurs.erreur08"_s, u"Zones debit et credit vides"_s);
}

QString erreur09()
{
    return framework::GetLocalizedString(u"Erreurs.erreur09"_s, u"Une erreur s'est produite."_s);
}

QString erreur10()
{
    return framework::GetLocalizedString(u"Erreurs.erreur10"_s, u"Valeur numerique incorrecte."_s);
}

QString erreur11()
{
    return framework::GetLocalizedString(u"Erreurs.erreur11"_s, u"L'enregistrement du fichier n'a pu se realiser."_s);
}

QString erreur13()
{
    return framework::GetLocalizedString(u"Erreurs.erreur13"_s, u"Cette ligne ne peut etre supprimee, elle est necessaire au bon fonctionnement d'Tarvelin."_s);
}

QString erreur14()
{
    return framework::GetLocalizedString(u"Erreurs.erreur14"_s, u"Cette ligne ne peut etre modifiee, elle est necessaire au bon fonctionnement d'Tarvelin."_s);
}

} // namespace Erreurs
