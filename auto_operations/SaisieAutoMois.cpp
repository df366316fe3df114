/*
 * Builds the monthly entry window on the shared SaisieOpAuto form. dessinSaisieMensuelle gives the
 * frames of the shared controls, and the constructor adds a hidden, disabled mark field that
 * carries the line's pointage from Get to "OK" unchanged. Get binds the window to a WAutoMois list
 * and row, places it where the list's account remembers it, and loads the line. "OK" checks the
 * day itself and leaves the other checks to acheveOK, which calls back ecritDansLaListe.
 * Event_Moved saves each new position into the account, so the next Get opens the window there.
 */
#include "auto_operations/SaisieAutoMois.h"

#include "auto_operations/WAutoMois.h"
#include "framework/gui/PopupMenu.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "framework/gui/TextField.h"
#include "framework/gui/UpDownArrows.h"
#include "register/Compte.h"
#include "register/oLigne.h"
#include "text/mSaisie.h"

using framework::TextField;

namespace {

SaisieOpAuto::Dessin dessinSaisieMensuelle()
{
    SaisieOpAuto::Dessin form;
    form.title = mSaisie::TitreSaisieOpMensuelles();
    form.fieldJour = QRect(13, 31, 27, 22);
    form.fieldLibelle = QRect(12, 93, 195, 25);
    form.fieldDebit = QRect(76, 172, 80, 25);
    form.fieldCredit = QRect(287, 172, 80, 25);
    form.staticText1 = QRect(6, 10, 48, 16);
    form.arrowsJour = QRect(41, 30, 13, 23);
    form.pushButton1 = QRect(322, 233, 71, 20);
    form.menuLibelle = QRect(12, 127, 195, 25);
    form.line1 = 83;
    form.menuCategorie = QRect(221, 95, 189, 25);
    form.line2 = 158;
    form.staticText5 = QRect(13, 175, 60, 16);
    form.staticText6 = QRect(216, 175, 60, 16);
    form.menuType = QRect(216, 30, 186, 25);
    form.pushButton2 = QRect(41, 63, 117, 20);
    return form;
}

} // namespace

SaisieAutoMois::SaisieAutoMois() : SaisieOpAuto(dessinSaisieMensuelle())
{
    // The field is hidden and disabled, so the user cannot edit it: Get writes the mark in and
    // PushButton1_Action reads it back.
    fieldPointage_ = new TextField(Content(), QRect(6, 238, 80, 22));
    fieldPointage_->setAccessibleName(mSaisie::efPointage());
    fieldPointage_->setVisible(false);
    fieldPointage_->setEnabled(false);
}

SaisieAutoMois* SaisieAutoMois::Shared()
{
    return framework::SharedWindow<SaisieAutoMois>::Get();
}

SaisieAutoMois* SaisieAutoMois::Existing()
{
    return framework::SharedWindow<SaisieAutoMois>::Existing();
}

WAutoMois* SaisieAutoMois::pCompte() const
{
    return qobject_cast<WAutoMois*>(liste());
}

TextField* SaisieAutoMois::FieldPointage() const
{
    return fieldPointage_;
}

void SaisieAutoMois::Get(WAutoMois& list, int row, const oLigne& ligne)
{
    lie(list, row);
    // The window is only placed when the list has an account; otherwise it stays where it last
    // was.
    if (Compte* account = list.compte())
        place(account->SaisieAutoMensLeft(), account->SaisieAutoMensTop());
    fieldPointage_->setText(ligne.pointage);
    chargeLigne(ligne);
    FieldJour()->setFocus();
    FieldJour()->selectAll();
}

void SaisieAutoMois::PushButton1_Action()
{
    oLigne ligne;
    ligne.pointage = fieldPointage_->text();
    if (!verifieJour(ligne))
        return;
    acheveOK(ligne);
}

void SaisieAutoMois::ecritDansLaListe(int row, oLigne& ligne)
{
    WAutoMois* list = pCompte();
    // In this window, EcritOperation adds a new line and RemplaceOperation overwrites the row
    // given; the yearly list names these the other way round.
    if (row < 0)
        list->EcritOperation(ligne);
    else
        list->RemplaceOperation(row, ligne);
}

void SaisieAutoMois::Event_Moved()
{
    WAutoMois* list = pCompte();
    // liste() is a QPointer, and qobject_cast of nullptr gives nullptr, so once the list window or
    // its account is gone, a move saves nothing.
    if (Compte* account = list ? list->compte() : nullptr) {
        account->KeepMonthlyEntryPlace(Left(), Top());
    }
}
