#pragma once

class Fenetre1;
struct Fenetre1Services;

// The statistics and budget commands of the register windows.
namespace Statistiques {

// Runs the statistics of compte over the period of the settings in the
// shared statistics window and shows it, also when the period was empty;
// stopped by the user, shows nothing.
void DrawStatistiques(Fenetre1& compte);

// The statistics command: the period sheet over compte, bound to it. The
// register window has sorted its register by date and holds a row.
void OuvreDialStat(Fenetre1& compte);

// The budget command: the budget editor shown and bound to compte.
void OuvreBudget(Fenetre1& compte);

// Hands the two commands to the register windows.
void InstalleServices(Fenetre1Services& services);

} // namespace Statistiques
