#pragma once

#include <QString>

// Texts of the sheets, palettes, statistics windows, budget editor,
// about window and preferences window.
// Each text is looked up under "mDialogs.<name>" in the table of the user
// interface language, the French text serving when there is no translation.
namespace mDialogs {

QString efEnregistrerModif();
QString bNePasEnregistrer();
QString bEnregistrer();
QString bAnnuler();
QString bSupprimerDg();
QString efVoulezVousSupprimer();
// The question before a save writes over a file changed elsewhere; %1: the
// file's name.
QString efFichierModifieAilleurs();
QString efRechercher();
// The name screen readers give the find field.
QString efTexteRecherche();
QString efCommentRecherche();
QString EcrireAutos();
QString efenteteOpAutoMois();
QString efenteteOpAutoAnnuelles();
QString efDebut();
QString efFin();
QString TitreStatistiques();
QString efChoixGraphique();
// The names screen readers give the pie chart of the debits and of the
// credits.
QString NomGraphiqueDebits();
QString NomGraphiqueCredits();
QString efEnteteStat();
QString AutresCodes();
QString Total();
QString efenteteDetailStat();
QString TitreDetailStat();
QString efProposDesc();
QString efTraducteur();
// The name screen readers give the about window, whose title says nothing
// of it.
QString NomApropos();
QString efPreferences();
QString efNatures();
QString efCategories();
QString efLibelles();
QString efDivers();
QString efSonorisation();
QString bCreer();
QString bValidationModif();
QString helpBcreerNature();
QString HelpBCreerCat();
QString helpBcreerLibelle();
QString helpbsupprimerPrefs();
QString helpBvalidation();
QString efEnteteLibellesPrefs();
QString efValidSaisie();
QString efOpenSaisie();
QString efModifOpe();
QString efSupOpe();
QString efAlerte();
QString efMusiqueIntroNom();
QString bChoisir();
QString efTitreSelectSon();
// The sound pop-ups' row for no sound.
QString efAucunSon();
QString efCouleurLignesCredits();
QString efCouleurLignesDebits();
QString efCouleurLignesPaires();
QString efCouleurLignesPointees();
QString HelpSelectCouleur();
QString ChoisirCouleurCredit();
QString ChoisirCouleurDebit();
QString ChoisirCouleurPaires();
QString ChoisirCouleurPointees();
QString gbPositionListe();
QString rbDebutListeNom();
QString HelpDebutListe();
QString rbFinListeNom();
QString HelpFinListe();
QString rbNonPointeeNom();
QString HelpNonPointee();
QString rbDateJourNom();
QString HelpDateJour();
QString cbProposeDateJour();
QString helpProposerDateJour();
QString cbSauvegardeAuto();
QString helpSauvegardeAuto();
QString CbLignesHoriNom();
QString helpLignesHorizontales();
QString CbLignesVertiNom();
QString helpLignesVerticales();
QString CbPrintColor();
QString helpNoPrintColorLines();

} // namespace mDialogs
