// The automatic operations of a Compte: the months due and their lines.

#include "framework/core/Clock.h"
#include "framework/core/NumberText.h"
#include "register/Compte.h"
#include "register/NombreEntier.h"
#include "text/Erreurs.h"

namespace {

// A month key is the year times 100 plus the month, as 202403 for March 2024. Month 0 passes so
// that the key before a January (202401 - 1 = 202400) still counts as a month key.
bool estCleMois(qint64 cle)
{
    const qint64 annee = cle / 100;
    const qint64 mois = cle % 100;
    return annee >= 1900 && annee <= 2100 && mois >= 0 && mois <= 12;
}

// The month keys after cle up to last included that are months.
int nombreMoisApres(qint64 cle, qint64 last)
{
    // Every integer after cle is tried, and only those ending in 01 to 12 count. From 202311 to
    // 202402 these are 202312, 202401 and 202402, which gives 3. The 202313 to 202400 in between
    // are skipped.
    int count = 0;
    for (qint64 next = cle + 1; next <= last; ++next)
        count += next % 100 >= 1 && next % 100 <= 12 ? 1 : 0;
    return count;
}

int joursDuMois(qint64 mois, qint64 annee)
{
    static constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // This is the Gregorian rule: 2024 and 2000 are leap years, 1900 is not. mois must be 1 to 12,
    // which the caller checks.
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    return mois == 2 && bissextile ? 29 : jours[mois - 1];
}

// A day the month does not have (the 31st in April) falls on its last day.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a date as the document writes it
QString jourDansLeMois(const QString& jour, const QString& mois, const QString& annee)
{
    // "31", "04", "2024" gives "30", and "29", "02", "2023" gives "28". A month outside 1 to 12
    // leaves the day as it was given.
    const qint64 numeroMois = nombreEntier(mois);
    if (numeroMois < 1 || numeroMois > 12)
        return jour;
    const int dernier = joursDuMois(numeroMois, nombreEntier(annee));
    return nombreEntier(jour) > dernier ? QString::number(dernier) : jour;
}

} // namespace

void Compte::AjouteOpAuto()
{
    AjouteOpAuto(CleMois(framework::Clock::Today()));
}

void Compte::AjouteOpAuto(qint64 cleMoisCourant, const AvancementOpAuto& avancement)
{
    // Kept to put back if the progress callback cancels, and to let signaleDernierMoisEcrit tell
    // whether the month moved.
    const qint32 dateAutoAvant = dateAuto_;
    // A key that is no month would make the loop write every month since
    // year 1: only the current month is then due.
    if (!estCleMois(dateAuto_))
        dateAuto_ = framework::ToInt32(double(cleMoisCourant - 1));
    // This is the total handed to the progress callback and the basis of the reservation.
    const int moisDus = nombreMoisApres(dateAuto_, cleMoisCourant);
    int moisFaits = 0;
    std::vector<oLigne> lignes;
    if (moisDus > 0)
        lignes.reserve(size_t(moisDus) * size_t(opAutoMois_.ListCount() + opAutoAnnee_.ListCount()));
    // The key moves one integer at a time. With dateAuto_ at 202311 and the current key 202402, it
    // writes December, January and February, each month's yearly lines before its monthly ones.
    while (dateAuto_ < cleMoisCourant) {
        ++dateAuto_;
        const QString cle = QString::number(dateAuto_);
        const QString mois = cle.right(2);
        const QString annee = cle.left(4);
        // This compares text: the last two characters of a key with a four-digit year are always
        // digits.
        if (mois >= QLatin1String("01") && mois <= QLatin1String("12")) {
            lignesOpAutoAnnee(mois, annee, lignes);
            lignesOpAutoMois(mois, annee, lignes);
            // On cancel, nothing gathered is written and the key goes back to where it was.
            if (avancement && !avancement(++moisFaits, moisDus)) {
                dateAuto_ = dateAutoAvant;
                return;
            }
        }
    }
    // Every due month goes in with one EcritOperations call, after the loop.
    EcritOperations(std::move(lignes));
    signaleDernierMoisEcrit(dateAutoAvant);
}

void Compte::EcritOpAutoMois(const QString& mois, const QString& annee)
{
    std::vector<oLigne> lignes;
    lignesOpAutoMois(mois, annee, lignes);
    EcritOperations(std::move(lignes));
}

void Compte::EcritOpAutoAnnee(const QString& mois, const QString& annee)
{
    std::vector<oLigne> lignes;
    lignesOpAutoAnnee(mois, annee, lignes);
    EcritOperations(std::move(lignes));
    // Unlike EcritOpAutoMois, this one recomputes the running balances itself.
    CalcSolde();
}

void Compte::lignesOpAutoMois(const QString& mois, const QString& annee, std::vector<oLigne>& lignes) const
{
    const int count = opAutoMois_.ListCount();
    for (int row = 0; row < count; ++row) {
        oLigne ligne = OpAutoDeLigne(opAutoMois_, row);
        // A new line starts unmarked, whatever its template held.
        ligne.pointage = QString();
        // The day is the template's first two characters, pulled back to the month's last day when
        // the month is shorter.
        ligne.jour = jourDansLeMois(ligne.jour.left(2), mois, annee);
        ligne.mois = mois;
        ligne.annee = annee;
        lignes.push_back(std::move(ligne));
    }
}

void Compte::lignesOpAutoAnnee(const QString& mois, const QString& annee, std::vector<oLigne>& lignes) const
{
    // moisChoisis chains two-character months, as "0306" for March and June. Each piece is
    // compared by value, so a month listed twice gives two lines.
    const double moisVoulu = framework::Val(mois);
    const int count = opAutoAnnee_.ListCount();
    for (int row = 0; row < count; ++row) {
        oLigne ligne = OpAutoDeLigne(opAutoAnnee_, row);
        ligne.pointage = QString();
        ligne.annee = annee;
        const QString& moisChoisis = opAutoAnnee_.CellRef(row, ColAutoMoisChoisis);
        for (qsizetype at = 0; at < moisChoisis.size(); at += 2) {
            const QString piece = moisChoisis.mid(at, 2);
            if (framework::Val(piece) != moisVoulu)
                continue;
            ligne.mois = piece;
            ligne.jour = jourDansLeMois(opAutoAnnee_.CellRef(row, ColAutoJour).left(2), piece, annee);
            // The sound plays once for each line produced from a row with this mark.
            if (opAutoAnnee_.CellRef(row, ColAutoMarque) == MarqueBip)
                Erreurs::JoueSon(QStringLiteral("Blow"));
            // This is a copy, since ligne is reused for the row's next matching month.
            lignes.push_back(ligne);
        }
    }
}

void Compte::CorrigeDateAuto(qint64 cleMoisCourant)
{
    const qint32 before = dateAuto_;
    const qint32 moisPrecedent = framework::ToInt32(double(cleMoisCourant - 1));
    if (!estCleMois(dateAuto_))
        dateAuto_ = moisPrecedent;
    // With nothing to write, a key left far behind would make the first
    // automatic operation added years later be written for every month since.
    if (opAutoMois_.ListCount() == 0 && opAutoAnnee_.ListCount() == 0 && dateAuto_ < moisPrecedent)
        dateAuto_ = moisPrecedent;
    signaleDernierMoisEcrit(before);
}

void Compte::RattrapeOpAutos(qint64 cleMoisCourant)
{
    CorrigeDateAuto(cleMoisCourant);
    if (opAutoMois_.ListCount() == 0 && opAutoAnnee_.ListCount() == 0)
        return;
    // This is a difference of keys. Two or more makes the window ask before writing, and 1 writes
    // at once.
    const qint64 retard = cleMoisCourant - dateAuto_;
    if (retard >= 2)
        host().promptDueAutomaticOperations();
    else if (retard == 1)
        AjouteOpAuto(cleMoisCourant);
    // Runs whether or not anything was written, including while the window's question is still
    // open.
    CalcSolde();
}
