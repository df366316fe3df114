#pragma once

#include <QString>

// Texts of the entry windows, shared with the automatic operations,
// statistics, find and preferences windows.
// Each text is looked up under "mSaisie.<name>" in the table of the user
// interface language, the French text serving when there is no translation.
namespace mSaisie {

QString efJour();
QString efMois();
QString efAnnee();
QString efNcheque();
QString efDebit();
QString efCredit();
QString bEcritureOpeAuto();
QString helpJour();
QString HelpMois();
QString HelpAnnee();
QString HelpMenuType();
QString helpMenuLibelle();
QString helpFieldCheque();
QString HelpFieldLibelle();
QString helpMenuCategorie();
QString helpFieldDebit();
QString helpFieldCredit();
QString HelpOpMens();
QString TitreWAutoMois();
QString TitreWAutoAnnee();
QString TitreSaisieOpMensuelles();
QString TitreSaisieOpAnnuelles();
QString emettreson();
QString HelpcbBeep();
QString efPointage();
QString efM1();
QString TitreSaisieOp();
QString TitreChercher();
QString Aujourdhui();
// The names screen readers give the entry windows' controls that show no
// label of their own, and their arrows.
QString efNature();
QString efCategorie();
QString efLibelle();
QString efDescription();
QString JourSuivant();
QString JourPrecedent();
QString MoisSuivant();
QString MoisPrecedent();
QString AnneeSuivante();
QString AnneePrecedente();

} // namespace mSaisie
