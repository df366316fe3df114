#pragma once

#include "framework/core/Color.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The program's process-wide settings. Every window reads them when it
// opens, paints or prints, so a change shows without any notification.
// They hold their start-up values until the preferences file is read at
// application open, and are written back to it at application close.
namespace routines {

using Couleur = framework::Color;

// The three shared lists. Only entries 0 to count - 1 are in use; the list
// always holds at least count entries.
extern QStringList ListeCategories;
extern qint32 NbCategories;
// A libelle: description, category, nature, debit and credit joined by TAB;
// amounts in file form, or " " when there is none.
extern QStringList ListeLibelles;
extern qint32 NbLibelles;
extern QStringList ListeNature;
extern qint32 nbNature;

// Row colours; white leaves a row as it is.
extern Couleur gColorCredit;
extern Couleur gColorDebit;
extern Couleur gColorPaires;
extern Couleur gColorPointees;
// Text colour of rows pointed in this session ("x"); never saved.
extern Couleur gColorPointage;

extern bool gNoPrintColor;
extern bool gLignesHori;
extern bool gLignesVerti;
extern bool gDateJour;
extern bool gSauvegardeAuto;

// Where a register list stands once its document is read. The preferences
// window stores one of the four positions below; a file may hold any value.
extern qint32 gDebutOrFin;
inline constexpr qint32 PositionDebutListe = 0;
inline constexpr qint32 PositionNonPointee = 100;
inline constexpr qint32 PositionDateJour = 1000;
inline constexpr qint32 PositionFinListe = 2147483647;

// Seven sound slots: 0-5 a sound name or SonMuet, 6 the path of the
// start-up music.
extern QStringList gSonorisation;
inline constexpr int SonValidSaisie = 0;
inline constexpr int SonOpenSaisie = 1;
inline constexpr int SonModifOpe = 2;
inline constexpr int SonSupOpe = 3;
inline constexpr int SonPointage = 4;
inline constexpr int SonAlerte = 5;
inline constexpr int MusiqueIntro = 6;
inline constexpr int NombreSons = 7;
inline constexpr const char* SonMuet = "---";

// Frame of the preferences window.
extern qint32 gPrefsTop;
extern qint32 gPrefsLeft;
extern qint32 gPrefsWidth;
extern qint32 gPrefsHeight;

// Values of the account document held once for the whole process: reading
// or creating any account replaces them for every open register window.
extern QString StatJourDebut;
extern QString StatMoisDebut;
extern QString statAnneeDebut;
extern QString StatJourFin;
extern QString statMoisFin;
extern QString statAnneeFin;
extern qint32 gSaisieAutoAnLeft;
extern qint32 gSaisieAutoAnTop;

// Puts every global back to its value at process start (tests).
void ResetSettings();

} // namespace routines
