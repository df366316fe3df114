#include "exchange/ExchangeMessages.h"

#include "framework/core/LocalizedStrings.h"

using namespace Qt::StringLiterals;

namespace ExchangeMessages {

QString LigneIncorrecte(qint64 line)
{
    return framework::GetLocalizedString(
               u"Echange.LigneIncorrecte"_s,
               u"Importation impossible\u00A0: la ligne %1 du fichier contient un montant incorrect. "
               u"Aucune opération n'a été ajoutée."_s)
        .arg(line);
}

QString FichierTropGrand(const QString& fileName)
{
    return framework::GetLocalizedString(u"Echange.FichierTropGrand"_s,
                                         u"Importation impossible\u00A0: le fichier «\u00A0%1\u00A0» est trop grand "
                                         u"(plus d'un million de lignes ou de 64\u00A0Mo)."_s)
        .arg(fileName);
}

QString PasUnFichierTexte(const QString& fileName)
{
    return framework::GetLocalizedString(
               u"Echange.PasUnFichierTexte"_s,
               u"Importation impossible\u00A0: le fichier «\u00A0%1\u00A0» n'est pas un fichier texte."_s)
        .arg(fileName);
}

QString NomNonReconnu(const QString& fileName)
{
    return framework::GetLocalizedString(u"Echange.NomNonReconnu"_s,
                                         u"Importation impossible\u00A0: le nom du fichier «\u00A0%1\u00A0» ne se "
                                         u"termine ni par .txt ni par .csv."_s)
        .arg(fileName);
}

QString FichierDUnCompteOuvert(const QString& fileName)
{
    return framework::GetLocalizedString(u"Echange.FichierDUnCompteOuvert"_s,
                                         u"Exportation impossible\u00A0: le fichier «\u00A0%1\u00A0» est celui d'un "
                                         u"compte ouvert. Rien n'a été écrit\u00A0; choisissez un autre nom."_s)
        .arg(fileName);
}

QString ImportationLigne(qint64 line, qint64 lines)
{
    return framework::GetLocalizedString(u"Echange.ImportationLigne"_s, u"Importation\u2026 ligne %1 sur %2"_s)
        .arg(line)
        .arg(lines);
}

QString ImportationAjout()
{
    return framework::GetLocalizedString(u"Echange.ImportationAjout"_s,
                                         u"Importation\u2026 ajout des opérations au registre"_s);
}

} // namespace ExchangeMessages
