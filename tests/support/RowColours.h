#pragma once

#include "settings/Settings.h"

namespace test_support {

// Every row colour and both separators on, each colour apart from the
// others, so that a printout draws every kind of row and line it can.
inline void UseEveryRowColour()
{
    routines::gColorDebit = routines::Couleur(255, 200, 200);
    routines::gColorCredit = routines::Couleur(200, 255, 200);
    routines::gColorPaires = routines::Couleur(235, 235, 255);
    routines::gColorPointees = routines::Couleur(255, 255, 180);
    routines::gLignesHori = true;
    routines::gLignesVerti = true;
}

} // namespace test_support
