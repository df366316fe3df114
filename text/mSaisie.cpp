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
    return framework::GetLocalizedString(u"mSaisie.efAnnee"_s, u"Annee"_s);
}

QString efNcheque()
{
    return framework::GetLocalizedString(u"mSaisie.efNcheque"_s, u"N cheque"_s);
}

QString efDebit()
{
    return framework::GetLocalizedString(u"mSaisie.efDebit"_s, u"Debit"_s);
}

QString efCredit()
{
    return framework::GetLocalizedString(u"mSaisie.efCredit"_s, u"Credit"_s);
}

QString bEcritureOpeAuto()
{
    return framework::GetLocalizedString(u"mSaisie.bEcritureOpeAuto"_s, u"Ecriture des operations automatiques du mois"_s);
}

QString helpJour()
{
    return framework::GetLocalizedString(u"mSaisie.helpJour"_s, u"Utiliser les Flèches pour incrémenter"_s);
}

QString HelpMois()
{
    return framework::GetLocalizedString(u"mSaisie.HelpMois"_s, u"Utiliser les flèches pour incémenter."_s);
}

QString HelpAnnee()
{
    return framework::GetLocalizedString(u"mSaisie.HelpAnnee"_s, u"Utiliser les flèches pour incémenter."_s);
}

QString HelpMenuType()
{
    return framework::GetLocalizedString(u"mSaisie.HelpMenuType"_s, u"Selectionnez la ligne que vous souhaitez..."_s);
}

QString helpMenuLibelle()
{
    return framework::GetLocalizedString(u"mSaisie.helpMenuLibelle"_s, u"Selectionnez l'item que vous souhaitez..."_s);
}

QString helpFieldCheque()
{
    return framework::GetLocalizedString(u"mSaisie.helpFieldCheque"_s, u"Numero du prochain cheque."_s);
}

QString HelpFieldLibelle()
{
    return framework::GetLocalizedString(u"mSaisie.HelpFieldLibelle"_s, u"Saisissez votre libelle ou selectionnez..."_s);
}

QString helpMenuCategorie()
{
    return framework::GetLocalizedString(u"mSaisie.helpMenuCategorie"_s, u"Selectionnez l'item que vous souhaitez..."_s);
}

QString helpFieldDebit()
{
    return framework::GetLocalizedString(u"mSaisie.helpFieldDebit"_s, u"Indiquez ici la valeur du debit."_s);
}

QString helpFieldCredit()
{
    return framework::GetLocalizedString(u"mSaisie.helpFieldCredit"_s, u"Indiquez ici la valeur du credit."_s);
}

QString HelpOpMens()
{
    return framework::GetLocalizedString(u"mSaisie.HelpOpMens"_s, u"Les operations autos mensuelles et annuelles..."_s);
}

QString TitreWAutoMois()
{
    return framework::GetLocalizedString(u"mSaisie.TitreWAutoMois"_s, u"Operations automatiques mensuelles"_s);
}

QString TitreWAutoAnnee()
{
    return framework::GetLocalizedString(u"mSaisie.TitreWAutoAnnee"_s, u"Operations automatiques annuelles"_s);
}

QString TitreSaisieOpMensuelles()
{
    return framework::GetLocalizedString(u"mSaisie.TitreSaisieOpMensuelles"_s, u"Saisie / Modif. Operations Automatiques Mensuelles"_s);
}

QString TitreSaisieOpAnnuelles()
{
    return framework::GetLocalizedString(u"mSaisie.TitreSaisieOpAnnuelles"_s, u"Saisie / Modif. Operations Automatiques annuelles"_s);
}

QString emettreson()
{
    return framework::GetLocalizedString(u"mSaisie.emettreson"_s, u"Emettre un beep lors de son ecriture."_s);
}

QString HelpcbBeep()
{
    return framework::GetLocalizedString(u"mSaisie.HelpcbBeep"_s, u"Vous serez avertis par un beep quand cette opération s'écrira."_s);
}

QString efPointage()
{
    return framework::GetLocalizedString(u"mSaisie.efPointage"_s, u"Pointage"_s);
}

QString efM1()
{
    return framework::GetLocalizedString(u"mSaisie.efM1"_s, u"Janvier"_s);
}

QString TitreSaisieOp()
{
    return framework::GetLocalizedString(u"mSaisie.TitreSaisieOp"_s, u"Saisie / Modifications"_s);
}

QString TitreChercher()
{
    return framework::GetLocalizedString(u"mSaisie.TitreChercher"_s, u"Chercher"_s);
}

QString Aujourdhui()
{
    return framework::GetLocalizedString(u"mSaisie.Aujourdhui"_s, u"Aujourd'hui"_s);
}

} // namespace mSaisie
