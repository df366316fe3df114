#pragma once

#include <QString>

// Names of the menu bar's menus and items. A chosen item reaches the
// handlers registered under its name, and windows enable items by name, so
// the bar, every window and the tests must spell each name the same way:
// they all use these. The names are the program's own and never shown; the
// captions are in mMenu.
namespace MenuItems {

// Menus.
inline const QString MenuFichier = QStringLiteral("UntitledMenu5");
inline const QString MenuEdition = QStringLiteral("UntitledMenu2");
inline const QString MenuCalcul = QStringLiteral("UntitledMenu0");
inline const QString MenuOptions = QStringLiteral("Options");

// Fichier.
inline const QString FileNew = QStringLiteral("FileNew");
inline const QString FileOuvrir = QStringLiteral("FileOuvrir");
inline const QString FileFermer = QStringLiteral("FileFermer");
inline const QString FileImport = QStringLiteral("FileImport");
inline const QString FileExporter = QStringLiteral("FileExporter");
inline const QString FileSave = QStringLiteral("FileSave");
inline const QString SaveAs = QStringLiteral("SaveAs");
inline const QString FilePrintSetup = QStringLiteral("FilePrintSetup");
inline const QString FilePrint = QStringLiteral("FilePrint");
inline const QString FilePrintSelect = QStringLiteral("FilePrintSelect");
inline const QString FileQuit = QStringLiteral("FileQuit");

// Edition.
inline const QString EditUndo = QStringLiteral("EditUndo");
inline const QString EditCut = QStringLiteral("EditCut");
inline const QString EditCopy = QStringLiteral("EditCopy");
inline const QString EditPaste = QStringLiteral("EditPaste");
inline const QString EditClear = QStringLiteral("EditClear");
inline const QString EditionChercher = QStringLiteral("EditionChercher");
inline const QString EditionChercherencore = QStringLiteral("EditionChercherencore");

// Calcul.
inline const QString CalculSoldeBanque = QStringLiteral("CalculSoldeBanque");
inline const QString CalculSoldes = QStringLiteral("CalculSoldes");
inline const QString CalculBudget = QStringLiteral("CalculBudget");
inline const QString CalculStatistiques = QStringLiteral("CalculStatistiques");

// Options.
inline const QString OpAutoMois = QStringLiteral("OpAutoMois");
inline const QString OpAutoAnnee = QStringLiteral("OpAutoAnnee");
inline const QString OptPrefs = QStringLiteral("OptPrefs");
inline const QString AProposTarvelin = QStringLiteral("apropostarvelin");

} // namespace MenuItems
