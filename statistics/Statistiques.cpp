/*
 * Connects the register windows to the statistics and budget windows, each one shared instance
 * used for every account.
 */
#include "statistics/Statistiques.h"

#include "register_window/Fenetre1.h"
#include "register_window/Fenetre1Services.h"
#include "statistics/DialStat.h"
#include "statistics/WBudget.h"
#include "statistics/WStatResult.h"

namespace Statistiques {

void DrawStatistiques(Fenetre1& compte)
{
    StatistiquesCategories statistiques;
    framework::ListBoxModel liste(StatistiquesCategories::NbColonnes);
    // Calcule fills a local list; a stopped run returns before Get, so the shared window keeps
    // what it showed before.
    const StatistiquesCategories::Issue issue = WStatResult::Calcule(compte, statistiques, liste);
    if (issue == StatistiquesCategories::Issue::Arretee)
        return;
    WStatResult::Shared()->Get(compte, statistiques, issue, liste);
    WStatResult::Shared()->Show();
}

void OuvreDialStat(Fenetre1& compte)
{
    // The sheet is shown over the register window before Get binds it to that account.
    DialStat::Shared()->ShowWithin(&compte);
    DialStat::Shared()->Get(compte);
}

void OuvreBudget(Fenetre1& compte)
{
    WBudget::Shared()->Show();
    WBudget::Shared()->Init(compte);
}

void InstalleServices(Fenetre1Services& services)
{
    // Only these two commands are handed out; DrawStatistiques is not set here.
    services.Statistiques = OuvreDialStat;
    services.Budget = OuvreBudget;
}

} // namespace Statistiques
