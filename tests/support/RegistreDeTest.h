#pragma once

#include "framework/core/ListBoxModel.h"
#include "register/Compte.h"

// The account as a test sets it up or disturbs it: rows no entry would
// write (out of date order, ranks or texts chosen), cells a user cannot
// type, rows taken away behind a window's back, the rows a view would
// report shown, and document values set without the rules of the methods
// that change them (whether the account is marked modified). Only tests
// hold this door to the whole account; the program changes it through
// Compte's methods.
class RegistreDeTest
{
public:
    static framework::ListBoxModel& Liste(Compte& compte) { return compte.operations_; }
    static framework::ListBoxModel& FieldOpAutoMois(Compte& compte) { return compte.opAutoMois_; }
    static framework::ListBoxModel& FieldOpAutoAnnee(Compte& compte) { return compte.opAutoAnnee_; }
    static QString& myFile(Compte& compte) { return compte.myFile_; }
    static QString& Title(Compte& compte) { return compte.title_; }
    static qint32& TriListOperation(Compte& compte) { return compte.triListOperation_; }
    static qint32& gDateAuto(Compte& compte) { return compte.dateAuto_; }
    static QString& numerocheque(Compte& compte) { return compte.numeroCheque_; }
    static QString& joursaisie(Compte& compte) { return compte.jourSaisie_; }
    static QString& moissaisie(Compte& compte) { return compte.moisSaisie_; }
    static QString& anneesaisie(Compte& compte) { return compte.anneeSaisie_; }
    static qint32& NbBudget(Compte& compte) { return compte.nbBudget_; }
    static QStringList& ListeBudget(Compte& compte) { return compte.listeBudget_; }
    static DescriptionIndex& Descriptions(Compte& compte) { return compte.descriptions_; }
    static qint32& SaisieLeft(Compte& compte) { return compte.saisieLeft_; }
    static qint32& SaisieTop(Compte& compte) { return compte.saisieTop_; }
    static qint32& NumOpEdit(Compte& compte) { return compte.numOpEdit_; }
    static qint32& SaisieAutoMensLeft(Compte& compte) { return compte.saisieAutoMensLeft_; }
    static qint32& SaisieAutoMensTop(Compte& compte) { return compte.saisieAutoMensTop_; }
    static QString& FieldSoldeInit(Compte& compte) { return compte.soldeInit_; }
    static QString& FieldSoldeBanque(Compte& compte) { return compte.soldeBanque_; }
    static Compte::Frame& Frame(Compte& compte) { return compte.frame_; }
};
