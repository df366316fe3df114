/*
 * Builds the messages that say why a file was refused, was too large, held too many rows or could
 * not be written. Each text is looked up by key with a French fallback, then takes the path
 * through named and any size or count through grouped, so paths read the system's way and numbers
 * are grouped with no-break spaces. The no-break spaces inside the guillemets and before ":" and
 * ";" keep French punctuation on the line of the word it follows.
 */
#include "text/ErreursFichiers.h"

#include "framework/core/LocalizedStrings.h"
#include "framework/core/WriteFailure.h"

#include <QDir>
#include <cstring>

using namespace Qt::StringLiterals;

namespace Erreurs {

namespace {

using Outcome = framework::CheckedFile::Outcome;

// Digits in groups of three, joined by no-break spaces: "2 000 000".
QString grouped(qint64 value)
{
    QString digits = QString::number(value);
    // Inserts from the right, every three digits, and stops before the first digit: 2000000 takes
    // a space at 4, then at 1, giving "2 000 000"; 999 takes none.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QChar(0x00A0));
    return digits;
}

// The size as a French reader expects it: "1 Go", "64 Mo", "512 ko".
QString sizeText(qint64 bytes)
{
    constexpr qint64 kilo = 1024;
    for (const auto& [unit, name] :
         {std::pair{kilo * kilo * kilo, u"Go"_s}, std::pair{kilo * kilo, u"Mo"_s}, std::pair{kilo, u"ko"_s}}) {
        // The largest unit that divides the size exactly wins: 67108864 gives "64 Mo", while 1536,
        // which is no whole number of ko, falls through to "1 536 octets".
        if (bytes >= unit && bytes % unit == 0)
            return grouped(bytes / unit) + QChar(0x00A0) + name;
    }
    return grouped(bytes) + QChar(0x00A0) + u"octets"_s;
}

QString named(const QString& path)
{
    // On Windows the slashes become backslashes, so the path reads as the user's system writes it.
    return QDir::toNativeSeparators(path);
}

} // namespace

QString fichierRefuse(const QString& path, Outcome outcome, qint64 maximumSize)
{
    // Read, Unreadable and Stopped leave the switch for the generic "cannot be read" text at the
    // end.
    switch (outcome) {
    case Outcome::Read:
        break;
    case Outcome::Missing:
        return framework::GetLocalizedString(u"Erreurs.fichierIntrouvable"_s,
                                             u"Le fichier «\u00A0%1\u00A0» est introuvable."_s)
            .arg(named(path));
    case Outcome::Folder:
        return framework::GetLocalizedString(u"Erreurs.fichierDossier"_s,
                                             u"«\u00A0%1\u00A0» est un dossier et non un fichier."_s)
            .arg(named(path));
    case Outcome::NotRegular:
        return framework::GetLocalizedString(u"Erreurs.fichierPasOrdinaire"_s,
                                             u"Le fichier «\u00A0%1\u00A0» n'est pas un fichier ordinaire."_s)
            .arg(named(path));
    case Outcome::TooLarge:
        // One arg call with both values fills %1 and %2 in a single pass, so a "%2" inside the
        // path is not replaced by the size.
        return framework::GetLocalizedString(
                   u"Erreurs.fichierTropVolumineux"_s,
                   u"Le fichier «\u00A0%1\u00A0» est trop volumineux\u00A0: sa taille dépasse %2."_s)
            .arg(named(path), sizeText(maximumSize));
    case Outcome::Unreadable:
    case Outcome::Stopped:
        break;
    }
    return framework::GetLocalizedString(u"Erreurs.fichierIllisible"_s,
                                         u"Le fichier «\u00A0%1\u00A0» ne peut pas être lu."_s)
        .arg(named(path));
}

QString tropDeLignes(const QString& path, qint64 maximumRows)
{
    // The row limit is grouped like a size, so a limit of 2000000 shows as "2 000 000".
    return framework::GetLocalizedString(
               u"Erreurs.fichierTropDeLignes"_s,
               u"Le fichier «\u00A0%1\u00A0» ne peut pas être ouvert\u00A0: il compte plus de %2 opérations."_s)
        .arg(named(path), grouped(maximumRows));
}

QString fichierDUnAutreCompte(const QString& fileName)
{
    // The name goes in as given, not through named.
    return framework::GetLocalizedString(
               u"Erreurs.fichierDUnAutreCompte"_s,
               u"Enregistrement impossible\u00A0: le fichier «\u00A0%1\u00A0» est celui "
               u"d'un autre compte ouvert. Rien n'a été écrit\u00A0; choisissez un autre nom."_s)
        .arg(fileName);
}

QString pasDesPreferences(const QString& path)
{
    return framework::GetLocalizedString(u"Erreurs.pasDesPreferences"_s,
                                         u"Le fichier «\u00A0%1\u00A0» n'est pas un fichier de préférences."_s)
        .arg(named(path));
}

QString impressionNonEcrite(const QString& path, int errorNumber)
{
    QString reason = framework::WriteFailure::Reason(framework::WriteFailure::FromErrno(errorNumber));
    // A cause the program has no words of its own for is told in the system's.
    if (reason.isEmpty() && errorNumber != 0)
        reason = QString::fromLocal8Bit(std::strerror(errorNumber));
    // With neither the program's reason nor the system's, the text without ": %2" is used, so the
    // sentence never ends in an empty colon.
    if (reason.isEmpty())
        return framework::GetLocalizedString(u"Erreurs.impressionNonEcriteSansRaison"_s,
                                             u"L'impression n'a pu être écrite dans le fichier «\u00A0%1\u00A0»."_s)
            .arg(named(path));
    return framework::GetLocalizedString(
               u"Erreurs.impressionNonEcrite"_s,
               u"L'impression n'a pu être écrite dans le fichier «\u00A0%1\u00A0»\u00A0: %2."_s)
        .arg(named(path), reason);
}

QString preferencesParDefaut()
{
    return framework::GetLocalizedString(
        u"Erreurs.preferencesParDefaut"_s,
        u"Les réglages par défaut servent pour cette session\u00A0; le fichier reste tel quel."_s);
}

} // namespace Erreurs
