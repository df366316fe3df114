/*
 * Computes a register row's background and text colours from its debit, credit and mark cells and
 * the global colour settings, blending the settings in channel by channel.
 */
#include "register_window/CouleursLignes.h"

#include "framework/core/ListBoxModel.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"

namespace CouleursLignes {

// Example: a channel of 200 with a setting of 230 gives 175, while a setting of 255 keeps 200.
framework::Color Melange(framework::Color couleur, framework::Color reglage)
{
    // The colour clamps each channel into 0-255.
    return framework::Color(couleur.red() + reglage.red() - 255, couleur.green() + reglage.green() - 255,
                            couleur.blue() + reglage.blue() - 255);
}

std::optional<framework::Color> Fond(const framework::ListBoxModel& liste, int row)
{
    if (row < 0 || row >= liste.ListCount() || liste.Selected(row))
        return std::nullopt;
    framework::Color couleur = framework::Color::White();
    const double debit = routines::Util2Dble(liste.CellRef(row, Compte::ColDebit));
    const double credit = routines::Util2Dble(liste.CellRef(row, Compte::ColCredit));
    // A row with both amounts, or neither, stays white before blending.
    if (debit != 0 && credit == 0)
        couleur = routines::gColorDebit;
    else if (debit == 0 && credit != 0)
        couleur = routines::gColorCredit;
    // The stripe is blended first, then the pointed colour over the result.
    if (row % 2 == 0)
        couleur = Melange(couleur, routines::gColorPaires);
    if (Compte::EstPointee(liste.CellRef(row, Compte::ColPointage)))
        couleur = Melange(couleur, routines::gColorPointees);
    return couleur;
}

std::optional<framework::Color> Texte(const framework::ListBoxModel& liste, int row)
{
    // Compares the whole mark cell exactly with Compte::MarquePointee, unlike Fond, which asks
    // Compte::EstPointee.
    if (liste.CellRef(row, Compte::ColPointage) == Compte::MarquePointee)
        return routines::gColorPointage;
    return std::nullopt;
}

QColor VersQColor(framework::Color couleur)
{
    return QColor(couleur.red(), couleur.green(), couleur.blue());
}

} // namespace CouleursLignes
