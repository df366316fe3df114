/*
 * Supplies the captions, prompts, column headers and help texts of the program's dialogs, one
 * function per text. Each looks its text up under "mDialogs.<name>" in the table of the interface
 * language at every call, the French text serving when there is none, and none of these functions
 * keeps its text. Several texts carry tabs, placeholders or padding, as noted at each.
 */
#include "text/mDialogs.h"

#include "framework/core/LocalizedStrings.h"

using namespace Qt::StringLiterals;

namespace mDialogs {

QString efEnregistrerModif()
{
    // The no-break space before "?" keeps the mark on the line of its word, as French typography
    // wants; the ":" texts below do the same.
    return framework::GetLocalizedString(u"mDialogs.efEnregistrerModif"_s,
                                         u"Enregistrer les modifications avant de fermer\u00A0?"_s);
}

QString bNePasEnregistrer()
{
    return framework::GetLocalizedString(u"mDialogs.bNePasEnregistrer"_s, u"Ne pas enregistrer"_s);
}

QString bEnregistrer()
{
    return framework::GetLocalizedString(u"mDialogs.bEnregistrer"_s, u"Enregistrer"_s);
}

QString bAnnuler()
{
    return framework::GetLocalizedString(u"mDialogs.bAnnuler"_s, u"Annuler"_s);
}

QString bSupprimerDg()
{
    return framework::GetLocalizedString(u"mDialogs.bSupprimerDg"_s, u"Supprimer"_s);
}

QString efVoulezVousSupprimer()
{
    // The French text covers one or several operations, so one text fits any count.
    return framework::GetLocalizedString(u"mDialogs.efVoulezVousSupprimer"_s,
                                         u"Voulez-vous supprimer une ou des opération(s)\u00A0?"_s);
}

QString efFichierModifieAilleurs()
{
    // The %1 is not filled here: the text needs an arg with the file name before it is shown.
    // Guillemets with no-break spaces frame the name, as in the file messages.
    return framework::GetLocalizedString(u"mDialogs.efFichierModifieAilleurs"_s,
                                         u"Le fichier «\u00A0%1\u00A0» a été modifié en dehors de cette fenêtre depuis "
                                         u"son ouverture. L'enregistrer quand même\u00A0?"_s);
}

QString efRechercher()
{
    return framework::GetLocalizedString(u"mDialogs.efRechercher"_s, u"Rechercher\u00A0:"_s);
}

QString efTexteRecherche()
{
    return framework::GetLocalizedString(u"mDialogs.efTexteRecherche"_s, u"Texte à rechercher"_s);
}

QString efCommentRecherche()
{
    // The shortcut is part of the text's words, so each translation repeats it.
    return framework::GetLocalizedString(u"mDialogs.efCommentRecherche"_s,
                                         u"Ctrl+G\u00A0: pour continuer la recherche."_s);
}

QString EcrireAutos()
{
    return framework::GetLocalizedString(u"mDialogs.EcrireAutos"_s,
                                         u"Voulez-vous écrire les opérations automatiques\u00A0?"_s);
}

QString efenteteOpAutoMois()
{
    // Eight columns split on TAB: a blank first, Date, Type and Description, a blank fifth, then
    // Débit, Crédit and Solde.
    return framework::GetLocalizedString(u"mDialogs.efenteteOpAutoMois"_s,
                                         u" \tDate\tType\tDescription\t \tDébit\tCrédit\tSolde"_s);
}

QString efenteteOpAutoAnnuelles()
{
    // The French text is the same as efenteteOpAutoMois but sits under its own key, so the monthly
    // and yearly headers can be translated apart.
    return framework::GetLocalizedString(u"mDialogs.efenteteOpAutoAnnuelles"_s,
                                         u" \tDate\tType\tDescription\t \tDébit\tCrédit\tSolde"_s);
}

QString efDebut()
{
    return framework::GetLocalizedString(u"mDialogs.efDebut"_s, u"Début"_s);
}

QString efFin()
{
    return framework::GetLocalizedString(u"mDialogs.efFin"_s, u"Fin"_s);
}

QString TitreStatistiques()
{
    // The title of the statistics window; TitreDetailStat titles its detail window.
    return framework::GetLocalizedString(u"mDialogs.TitreStatistiques"_s, u"Statistiques"_s);
}

QString efChoixGraphique()
{
    return framework::GetLocalizedString(u"mDialogs.efChoixGraphique"_s, u"Choix du graphique"_s);
}

QString NomGraphiqueDebits()
{
    return framework::GetLocalizedString(u"mDialogs.NomGraphiqueDebits"_s, u"Répartition des débits par catégorie"_s);
}

QString NomGraphiqueCredits()
{
    return framework::GetLocalizedString(u"mDialogs.NomGraphiqueCredits"_s, u"Répartition des crédits par catégorie"_s);
}

QString efEnteteStat()
{
    // Three columns split on TAB: the category, then debit and credit.
    return framework::GetLocalizedString(u"mDialogs.efEnteteStat"_s, u"Catégories\tDébit\tCrédit"_s);
}

QString AutresCodes()
{
    // Starts with a bullet and runs on into a line of dashes; that padding is part of the text, so
    // a translation sets its own length.
    return framework::GetLocalizedString(
        u"mDialogs.AutresCodes"_s, u"\u2022 Autres codes ---------------------------------------------------------"_s);
}

QString Total()
{
    // Two bullets, then a dotted leader that ends in a space; the padding belongs to the text.
    return framework::GetLocalizedString(
        u"mDialogs.Total"_s,
        u"\u2022\u2022Total . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . "_s);
}

QString efenteteDetailStat()
{
    return framework::GetLocalizedString(u"mDialogs.efenteteDetailStat"_s,
                                         u"Entête tableau détail catégorie statistique"_s);
}

QString TitreDetailStat()
{
    return framework::GetLocalizedString(u"mDialogs.TitreDetailStat"_s, u"Détail statistiques"_s);
}

QString efProposDesc()
{
    return framework::GetLocalizedString(u"mDialogs.efProposDesc"_s, u"Programme de gestion de compte bancaire."_s);
}

QString efTraducteur()
{
    // The French text is one space rather than empty, so without a translation the caption stays
    // blank.
    return framework::GetLocalizedString(u"mDialogs.efTraducteur"_s, u" "_s);
}

QString NomApropos()
{
    return framework::GetLocalizedString(u"mDialogs.NomApropos"_s, u"À propos de Tarvelin"_s);
}

QString efPreferences()
{
    return framework::GetLocalizedString(u"mDialogs.efPreferences"_s, u"Préférences"_s);
}

// The preference pages: natures, categories, libellés, miscellaneous settings and sounds.
QString efNatures()
{
    return framework::GetLocalizedString(u"mDialogs.efNatures"_s, u"Natures"_s);
}

QString efCategories()
{
    return framework::GetLocalizedString(u"mDialogs.efCategories"_s, u"Catégories"_s);
}

QString efLibelles()
{
    return framework::GetLocalizedString(u"mDialogs.efLibelles"_s, u"Libellés"_s);
}

QString efDivers()
{
    return framework::GetLocalizedString(u"mDialogs.efDivers"_s, u"Divers"_s);
}

QString efSonorisation()
{
    return framework::GetLocalizedString(u"mDialogs.efSonorisation"_s, u"Sonorisation"_s);
}

QString bCreer()
{
    return framework::GetLocalizedString(u"mDialogs.bCreer"_s, u"Créer"_s);
}

QString bValidationModif()
{
    // The caption of the button whose help text is helpBvalidation: it confirms the change to the
    // selected line.
    return framework::GetLocalizedString(u"mDialogs.bValidationModif"_s, u"Validation modif."_s);
}

QString helpBcreerNature()
{
    // The three Créer help texts share one shape: type the new entry, then click the button they
    // are attached to.
    return framework::GetLocalizedString(u"mDialogs.helpBcreerNature"_s,
                                         u"Saisissez un nouveau type de dépense, puis validez en cliquant ici."_s);
}

QString HelpBCreerCat()
{
    return framework::GetLocalizedString(u"mDialogs.HelpBCreerCat"_s,
                                         u"Saisissez une nouvelle catégorie, puis validez en cliquant ici."_s);
}

QString helpBcreerLibelle()
{
    return framework::GetLocalizedString(u"mDialogs.helpBcreerLibelle"_s,
                                         u"Saisissez un nouveau libellé, puis validez en cliquant ici."_s);
}

QString helpbsupprimerPrefs()
{
    return framework::GetLocalizedString(u"mDialogs.helpbsupprimerPrefs"_s,
                                         u"Permet de supprimer la ligne sélectionnée."_s);
}

QString helpBvalidation()
{
    return framework::GetLocalizedString(u"mDialogs.helpBvalidation"_s,
                                         u"Validation des modifications de la ligne sélectionnée."_s);
}

QString efEnteteLibellesPrefs()
{
    // Five headers split on TAB in the order of a libelle's fields; the trailing TAB leaves an
    // empty sixth part when the text is split with empty parts kept.
    return framework::GetLocalizedString(u"mDialogs.efEnteteLibellesPrefs"_s,
                                         u"Description\tCatégorie\tType\tDébit\tCrédit\t"_s);
}

QString efValidSaisie()
{
    return framework::GetLocalizedString(u"mDialogs.efValidSaisie"_s, u"Validation saisie"_s);
}

QString efOpenSaisie()
{
    return framework::GetLocalizedString(u"mDialogs.efOpenSaisie"_s, u"Ouverture fenêtre saisie"_s);
}

QString efModifOpe()
{
    return framework::GetLocalizedString(u"mDialogs.efModifOpe"_s, u"Modification opération"_s);
}

QString efSupOpe()
{
    return framework::GetLocalizedString(u"mDialogs.efSupOpe"_s, u"Suppression opération"_s);
}

QString efAlerte()
{
    return framework::GetLocalizedString(u"mDialogs.efAlerte"_s, u"Erreur et alerte"_s);
}

QString efMusiqueIntroNom()
{
    return framework::GetLocalizedString(u"mDialogs.efMusiqueIntroNom"_s, u"Joue lors de l'ouverture de Tarvelin"_s);
}

QString bChoisir()
{
    return framework::GetLocalizedString(u"mDialogs.bChoisir"_s, u"Choisir"_s);
}

QString efTitreSelectSon()
{
    return framework::GetLocalizedString(u"mDialogs.efTitreSelectSon"_s, u"Sélectionnez le fichier .mp3 à jouer"_s);
}

QString efAucunSon()
{
    return framework::GetLocalizedString(u"mDialogs.efAucunSon"_s, u"Aucun"_s);
}

QString efCouleurLignesCredits()
{
    // One caption here and one picker title below for each row colour: credits, debits, even rows
    // and reconciled rows.
    return framework::GetLocalizedString(u"mDialogs.efCouleurLignesCredits"_s, u"Couleur des lignes crédits"_s);
}

QString efCouleurLignesDebits()
{
    return framework::GetLocalizedString(u"mDialogs.efCouleurLignesDebits"_s, u"Couleur des lignes débits"_s);
}

QString efCouleurLignesPaires()
{
    return framework::GetLocalizedString(u"mDialogs.efCouleurLignesPaires"_s, u"Couleur des lignes paires"_s);
}

QString efCouleurLignesPointees()
{
    return framework::GetLocalizedString(u"mDialogs.efCouleurLignesPointees"_s, u"Couleur des lignes pointées"_s);
}

QString HelpSelectCouleur()
{
    return framework::GetLocalizedString(u"mDialogs.HelpSelectCouleur"_s,
                                         u"Cliquez pour ouvrir la fenêtre de sélection de la couleur."_s);
}

QString ChoisirCouleurCredit()
{
    return framework::GetLocalizedString(u"mDialogs.ChoisirCouleurCredit"_s,
                                         u"Choisir la couleur des lignes crédits"_s);
}

QString ChoisirCouleurDebit()
{
    return framework::GetLocalizedString(u"mDialogs.ChoisirCouleurDebit"_s, u"Choisir la couleur des lignes débits"_s);
}

QString ChoisirCouleurPaires()
{
    return framework::GetLocalizedString(u"mDialogs.ChoisirCouleurPaires"_s, u"Choisir la couleur des lignes paires"_s);
}

QString ChoisirCouleurPointees()
{
    return framework::GetLocalizedString(u"mDialogs.ChoisirCouleurPointees"_s,
                                         u"Choisir la couleur des lignes pointées"_s);
}

QString gbPositionListe()
{
    // The four choices that follow, each with a caption and a help text, name where the operations
    // list stands when an account opens.
    return framework::GetLocalizedString(u"mDialogs.gbPositionListe"_s,
                                         u"Position de la liste des opérations à l'ouverture de la fenêtre"_s);
}

QString rbDebutListeNom()
{
    return framework::GetLocalizedString(u"mDialogs.rbDebutListeNom"_s, u"Début de la liste"_s);
}

QString HelpDebutListe()
{
    return framework::GetLocalizedString(
        u"mDialogs.HelpDebutListe"_s,
        u"À l'ouverture d'un compte, la liste des opérations sera positionnée au début."_s);
}

QString rbFinListeNom()
{
    return framework::GetLocalizedString(u"mDialogs.rbFinListeNom"_s, u"Fin de la liste"_s);
}

QString HelpFinListe()
{
    return framework::GetLocalizedString(
        u"mDialogs.HelpFinListe"_s, u"À l'ouverture d'un compte, la liste des opérations sera positionnée à la fin."_s);
}

QString rbNonPointeeNom()
{
    return framework::GetLocalizedString(u"mDialogs.rbNonPointeeNom"_s, u"Première opération non pointée"_s);
}

QString HelpNonPointee()
{
    return framework::GetLocalizedString(
        u"mDialogs.HelpNonPointee"_s,
        u"À l'ouverture d'un compte, la liste des opérations sera positionnée à la première opération non pointée."_s);
}

QString rbDateJourNom()
{
    return framework::GetLocalizedString(u"mDialogs.rbDateJourNom"_s, u"Date du jour"_s);
}

QString HelpDateJour()
{
    return framework::GetLocalizedString(
        u"mDialogs.HelpDateJour"_s,
        u"À l'ouverture d'un compte, la liste des opérations sera positionnée à la date du jour."_s);
}

QString cbProposeDateJour()
{
    return framework::GetLocalizedString(u"mDialogs.cbProposeDateJour"_s,
                                         u"Proposer la date du jour à l'ouverture de la fenêtre de saisie"_s);
}

QString helpProposerDateJour()
{
    // Ends in the ellipsis character, one glyph rather than three dots.
    return framework::GetLocalizedString(u"mDialogs.helpProposerDateJour"_s,
                                         u"À l'ouverture de la fenêtre de saisie…"_s);
}

QString cbSauvegardeAuto()
{
    // The interval is part of the caption's words, so each translation repeats the figure.
    return framework::GetLocalizedString(u"mDialogs.cbSauvegardeAuto"_s,
                                         u"Sauvegarde automatique toutes les 30 secondes"_s);
}

QString helpSauvegardeAuto()
{
    return framework::GetLocalizedString(u"mDialogs.helpSauvegardeAuto"_s,
                                         u"Enregistre automatiquement le document dans son fichier."_s);
}

QString CbLignesHoriNom()
{
    // Each checkbox caption is followed by a help text saying what turning it on draws.
    return framework::GetLocalizedString(u"mDialogs.CbLignesHoriNom"_s,
                                         u"Lignes horizontales pour séparer les opérations"_s);
}

QString helpLignesHorizontales()
{
    return framework::GetLocalizedString(u"mDialogs.helpLignesHorizontales"_s,
                                         u"Des lignes horizontales seront dessinées pour séparer les opérations."_s);
}

QString CbLignesVertiNom()
{
    return framework::GetLocalizedString(u"mDialogs.CbLignesVertiNom"_s,
                                         u"Lignes verticales pour séparer les colonnes"_s);
}

QString helpLignesVerticales()
{
    return framework::GetLocalizedString(u"mDialogs.helpLignesVerticales"_s,
                                         u"Des lignes verticales seront dessinées pour séparer les colonnes."_s);
}

QString CbPrintColor()
{
    // Worded as a negative: the box says not to print the coloured backgrounds.
    return framework::GetLocalizedString(u"mDialogs.CbPrintColor"_s, u"Ne pas imprimer les fonds colorés"_s);
}

QString helpNoPrintColorLines()
{
    return framework::GetLocalizedString(u"mDialogs.helpNoPrintColorLines"_s,
                                         u"Les couleurs attribuées aux lignes ne seront pas imprimées."_s);
}

} // namespace mDialogs
