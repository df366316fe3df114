#pragma once

#include <QString>
#include <functional>

class Fenetre1;

namespace framework {
class Window;
}

// The windows that serve a register window but live in the modules built on
// it (entry window, automatic operations, statistics and budget, exchange
// files and printing) hand their entry points here when the application
// starts. A register window calls them from its buttons and menu commands;
// one that is not installed does nothing.
struct Fenetre1Services
{
    // A new entry window bound to the register window (wSaisie.Set done).
    std::function<framework::Window*(Fenetre1&)> NouveauWSaisie;
    // Loads the entry window: row -1 for a new operation (one begun there
    // keeps what was typed), else the row to edit.
    std::function<void(framework::Window& saisie, int row)> wSaisieGet;

    // Shows the shared list window and binds it (WAutoMois.Get, WAutoAnnee.get).
    std::function<void(Fenetre1&)> OpAutoMois;
    std::function<void(Fenetre1&)> OpAutoAnnee;
    // Asks whether to write the due automatic operations (EcritOpAutosDial).
    std::function<void(Fenetre1&)> EcritOpAutos;
    // Shows the statistics period sheet over the window and binds it.
    std::function<void(Fenetre1&)> Statistiques;
    // Shows the budget editor and binds it (WBudget.Init).
    std::function<void(Fenetre1&)> Budget;

    // Exchange files and printing, with the rows as the print and export
    // commands give them (first from 1; a negative last is minus a count of
    // selected rows).
    std::function<void(Fenetre1&)> Importer;
    std::function<void(Fenetre1&)> Exporter;
    std::function<void(Fenetre1&, int first, int last)> Imprimer;
    std::function<void(Fenetre1&)> FormatImpression;

    // Tests: the answer of the save-changes question over the window,
    // "Save", "NoSave" or "Cancel", in place of the SaveChanges sheet.
    std::function<QString(Fenetre1&)> SaveChanges;
    // Tests: the answer of the question asked before a save writes over a
    // file changed on disk, "Save" or "Cancel", in place of the
    // FichierModifie sheet.
    std::function<QString(Fenetre1&)> FichierModifie;

    // The one set of services of the program.
    static Fenetre1Services& Installed();
};
