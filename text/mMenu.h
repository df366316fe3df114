#pragma once

#include <QString>

// Captions of the menu bar and of the contextual menus.
// Each text is looked up under "mMenu.<name>" in the table of the user
// interface language, the French text serving when there is no translation.
namespace mMenu {

QString mFichier();
QString mOuvrir();
QString mImporter();
QString mExporter();
QString mSauvegarder();
QString mSauvegarderSous();
QString mImprimer();
QString mQuitter();
QString mApropos();
QString mEdition();
QString mAnnuler();
QString mCouper();
QString mCopier();
QString mColler();
QString mEffacer();
QString mChercher();
QString mChercherEncore();
QString mCalcul();
QString mSoldeBanque();
QString mSoldeProgressif();
QString mStatistiques();
QString mOptions();
QString mOperationsAutoMensuelles();
QString mOperationsAutoAnnuelles();
QString mPreferences();
QString mNouveau();
QString mImprimerSelect();
QString mFermer();
QString mFormatImpression();
QString mModifier();
QString mExporterSelect();
QString mBudget();

} // namespace mMenu
