/*
 * Defines the process-wide settings and their start-up values. The globals have no initialisers of
 * their own. A flag in the anonymous namespace calls ResetSettings during this file's static
 * initialisation. The lists get blank entries with counts of zero, so each list's size stays at
 * least its count until the preferences are read.
 */
#include "settings/Settings.h"

namespace routines {

namespace {
// Enough empty entries for the default lists.
constexpr qsizetype categoriesAtStart = 11;
constexpr qsizetype libellesAtStart = 15;
constexpr qsizetype naturesAtStart = 11;

QStringList EmptyEntries(qsizetype count)
{
    return QStringList(count, QString());
}
} // namespace

// Every global gets its start-up value from ResetSettings(), run once
// before main() by the initialiser at the end of this file.
QStringList ListeCategories;
qint32 NbCategories;
QStringList ListeLibelles;
qint32 NbLibelles;
QStringList ListeNature;
qint32 nbNature;

Couleur gColorCredit;
Couleur gColorDebit;
Couleur gColorPaires;
Couleur gColorPointees;
Couleur gColorPointage;

bool gNoPrintColor;
bool gLignesHori;
bool gLignesVerti;
bool gDateJour;
bool gSauvegardeAuto;

qint32 gDebutOrFin;

QStringList gSonorisation;

qint32 gPrefsTop;
qint32 gPrefsLeft;
qint32 gPrefsWidth;
qint32 gPrefsHeight;

QString StatJourDebut;
QString StatMoisDebut;
QString statAnneeDebut;
QString StatJourFin;
QString statMoisFin;
QString statAnneeFin;
qint32 gSaisieAutoAnLeft;
qint32 gSaisieAutoAnTop;

void ResetSettings()
{
    // Eleven blank entries against a count of 0 keep the rule that a list holds at least count
    // entries.
    ListeCategories = EmptyEntries(categoriesAtStart);
    NbCategories = 0;
    ListeLibelles = EmptyEntries(libellesAtStart);
    NbLibelles = 0;
    ListeNature = EmptyEntries(naturesAtStart);
    nbNature = 0;
    // Black here; the first-run defaults use white instead.
    gColorCredit = gColorDebit = gColorPaires = gColorPointees = Couleur::Black();
    gColorPointage = Couleur(255, 0, 0);
    gNoPrintColor = gLignesHori = gLignesVerti = gDateJour = gSauvegardeAuto = false;
    gDebutOrFin = PositionDebutListe;
    // Seven empty names, not SonMuet, until the defaults or a file fill them.
    gSonorisation = EmptyEntries(NombreSons);
    gPrefsTop = 50;
    gPrefsLeft = 20;
    gPrefsWidth = 679;
    gPrefsHeight = 349;
    StatJourDebut.clear();
    StatMoisDebut.clear();
    statAnneeDebut.clear();
    StatJourFin.clear();
    statMoisFin.clear();
    statAnneeFin.clear();
    gSaisieAutoAnLeft = 0;
    gSaisieAutoAnTop = 0;
}

namespace {
// The comma expression runs ResetSettings for its effect and stores true. Nothing reads the flag.
[[maybe_unused]] const bool startUpValuesSet = (ResetSettings(), true);
} // namespace

} // namespace routines
