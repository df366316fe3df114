#pragma once

#include "settings/Settings.h"

#include <QStringList>

// Settings lists the tests know by heart, each set with its count as a
// preferences file gives them.
namespace test_support::known_settings {

inline void natures(const QStringList& names)
{
    routines::ListeNature = names;
    routines::nbNature = static_cast<qint32>(names.size());
}

inline void categories(const QStringList& names)
{
    routines::ListeCategories = names;
    routines::NbCategories = static_cast<qint32>(names.size());
}

inline void libelles(const QStringList& entries)
{
    routines::ListeLibelles = entries;
    routines::NbLibelles = static_cast<qint32>(entries.size());
}

inline const QStringList Natures{"Cheque", "Cpte depot", "Virement", "Carte", "Virt. Auto"};

// The colours of a program without a preferences file.
inline void couleursBlanches()
{
    for (routines::Couleur* couleur :
         {&routines::gColorCredit, &routines::gColorDebit, &routines::gColorPaires, &routines::gColorPointees})
        *couleur = routines::Couleur::White();
}

// The settings of the entry windows' tests: the default settings with five
// natures, four categories, four libelles (one without fields, one of an
// unknown category and nature) and a sound in six slots.
inline void saisie()
{
    routines::ResetSettings();
    natures(Natures);
    categories({"Alimentation", "Logement", "Salaire", "Loisirs"});
    libelles({"Loyer\tLogement\tVirement\t650.00\t ", "Paie\tSalaire\tVirement\t \t2100.50", "Sans champs",
              "Inconnu\tVoyage\tTroc\t0.00\t "});
    routines::gSonorisation = {"Glass", "Pop", "Tink", "Basso", "Ping", "Sosumi", ""};
}

} // namespace test_support::known_settings
