/*
 * Builds the delete confirmation sheet, with a fixed question and two buttons answering "Delete"
 * or "Cancel". Callers compare the result of Demande with Supprimer.
 */
#include "register_window/Suppression.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "text/mDialogs.h"

using framework::PushButton;

// The question is fixed, so the shared instance needs no per-call setup.
Suppression::Suppression() : FeuilleConfirmation(349, 109, QRect(70, 20, 257, 30), mDialogs::efVoulezVousSupprimer())
{
    _CreateControls0();
}

Suppression* Suppression::Shared()
{
    return framework::SharedWindow<Suppression>::Get();
}

void Suppression::_CreateControls0()
{
    cancel_ = new PushButton(Content(), QRect(104, 74, 105, 20), mDialogs::bAnnuler());
    cancel_->SetCancel(true);
    connect(cancel_, &PushButton::clicked, this, &Suppression::Cancel_Action);

    // The member is named save_, but this button answers Supprimer, not "Save".
    save_ = new PushButton(Content(), QRect(216, 74, 111, 20), mDialogs::bSupprimerDg());
    // Return confirms the deletion and Escape cancels it.
    save_->SetDefault(true);
    connect(save_, &PushButton::clicked, this, &Suppression::Save_Action);

    framework::AccessLetter::Give(*cancel_, u'a');
    framework::AccessLetter::Give(*save_, u's');
}

PushButton* Suppression::Cancel() const
{
    return cancel_;
}

PushButton* Suppression::Save() const
{
    return save_;
}

void Suppression::Save_Action()
{
    // Callers act only on this exact word, so any other answer leaves the operations in place.
    Repond(Supprimer);
}

void Suppression::Cancel_Action()
{
    Repond(Annuler);
}
