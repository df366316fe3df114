/*
 * Turns a failed write into words the user can act on. A system errno, or failing that the Qt
 * device's own error, is mapped to a Cause, and the cause to a localized clause. That clause ends
 * a sentence naming the file by its native path, or the sentence stops short when the cause is
 * Unknown.
 */
#include "framework/core/WriteFailure.h"

#include "framework/core/LocalizedStrings.h"

#include <QDir>
#include <cerrno>

using namespace Qt::StringLiterals;

namespace framework {

WriteFailure::Cause WriteFailure::FromErrno(int error)
{
    // Several errno values share a cause: ENOSPC and EDQUOT both give DiskFull, EACCES and EPERM
    // both NoPermission; any value not listed, 0 included, gives Unknown.
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Cause::DiskFull;
    case EFBIG:
        return Cause::FileTooLarge;
    case ENOENT:
    case ENOTDIR:
        return Cause::FolderMissing;
    case EACCES:
    case EPERM:
        return Cause::NoPermission;
    case EROFS:
        return Cause::ReadOnlyDisk;
    case EIO:
        return Cause::DeviceError;
    case EISDIR:
        return Cause::FolderInTheWay;
    default:
        return Cause::Unknown;
    }
}

WriteFailure::Cause WriteFailure::FromDevice(const QFileDevice& device, int error)
{
    // A known errno wins: error = ENOSPC gives DiskFull whatever device.error() says, while error
    // = 0 with a PermissionsError gives NoPermission.
    const Cause cause = FromErrno(error);
    if (cause != Cause::Unknown)
        return cause;
    // Qt refuses some files itself, before any system call.
    return device.error() == QFileDevice::PermissionsError ? Cause::NoPermission : Cause::Unknown;
}

QString WriteFailure::Reason(Cause cause)
{
    // Unknown falls through to the empty string after the switch, which Message takes as its cue
    // for the sentence without a reason.
    switch (cause) {
    case Cause::Unknown:
        break;
    case Cause::DiskFull:
        return GetLocalizedString(u"Erreurs.ecritureDisquePlein"_s, u"le disque est plein"_s);
    case Cause::FileTooLarge:
        return GetLocalizedString(u"Erreurs.ecritureTropVolumineux"_s,
                                  u"le fichier dépasse la taille qu'un fichier peut avoir à cet endroit"_s);
    case Cause::FolderMissing:
        return GetLocalizedString(u"Erreurs.ecritureDossierAbsent"_s, u"son dossier n'existe pas ou plus"_s);
    case Cause::NoPermission:
        return GetLocalizedString(u"Erreurs.ecritureInterdite"_s, u"vous n'avez pas la permission d'y écrire"_s);
    case Cause::ReadOnlyDisk:
        return GetLocalizedString(u"Erreurs.ecritureLectureSeule"_s, u"le disque est en lecture seule"_s);
    case Cause::DeviceError:
        return GetLocalizedString(u"Erreurs.ecritureErreurDisque"_s, u"le disque a signalé une erreur"_s);
    case Cause::FolderInTheWay:
        return GetLocalizedString(u"Erreurs.ecritureDossierDeCeNom"_s, u"un dossier porte ce nom"_s);
    }
    return {};
}

QString WriteFailure::Message(const QString& path, Cause cause)
{
    // The path as the system writes it, with backslashes on Windows.
    const QString file = QDir::toNativeSeparators(path);
    const QString reason = Reason(cause);
    if (reason.isEmpty())
        return GetLocalizedString(u"Erreurs.ecritureImpossible"_s,
                                  u"L'enregistrement du fichier «\u00A0%1\u00A0» n'a pu se réaliser."_s)
            .arg(file);
    return GetLocalizedString(u"Erreurs.ecritureImpossiblePour"_s,
                              u"L'enregistrement du fichier «\u00A0%1\u00A0» n'a pu se réaliser\u00A0: %2."_s)
        .arg(file, reason);
}

} // namespace framework
