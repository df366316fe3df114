#pragma once

#include <QString>

// Texts of the register window, shared with the automatic operations
// list windows, the budget editor, the preferences window and the printed page.
// Each text is looked up under "mFenetre1.<name>" in the table of the user
// interface language, the French text serving when there is no translation.
namespace mFenetre1 {

QString soldebanque();
QString SoldeInit();
QString efListeOperations();
QString bSaisie();
QString bModifNom();
QString bSupprimer();
QString bPointage();
QString bChercher();
QString efentete();
QString helpSoldeBanque();
QString helpBSaisie();
QString helpbModif();
QString helpbSupprimer();
QString helpbPointage();
QString helpbChercher();
QString HelpSoldeInit();
QString bPrint();
QString bPrintSelection();
QString HelpbPrint();
QString bDePointage();
QString Budget();
QString efentetebudget();
// The register window's title, %1 the account's name.
QString TitreFenetre();

} // namespace mFenetre1
