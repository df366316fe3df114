#include "framework/core/WriteFailure.h"

#include "framework/core/LocalizedStrings.h"

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace framework {

QString WriteFailureReason(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return GetLocalizedString(u"Erreurs.ecritureDisquePlein"_s, u"le disque est plein"_s);
    case EFBIG:
        return GetLocalizedString(u"Erreurs.ecritureTropGros"_s, u"le fichier dépasse la taille que le disque admet"_s);
    case ENOENT:
    case ENOTDIR:
        return GetLocalizedString(u"Erreurs.ecritureDossierAbsent"_s, u"son dossier n'existe plus"_s);
    case EACCES:
    case EPERM:
        return GetLocalizedString(u"Erreurs.ecritureNonPermise"_s, u"l'écriture n'y est pas permise"_s);
    case EROFS:
        return GetLocalizedString(u"Erreurs.ecritureLectureSeule"_s, u"le disque est en lecture seule"_s);
    default:
        break;
    }
    return GetLocalizedString(u"Erreurs.ecritureErreurSysteme"_s, u"erreur du système (%1)"_s)
        .arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
}

} // namespace framework
