/*
 * Builds the save-changes sheet with three buttons answering "NoSave", "Cancel" or "Save". Unlike
 * the other confirmation sheets, it plays the alert sound itself when opened. The question is
 * fixed, so the shared instance is shown through the inherited Demande with no per-call setup.
 */
#include "register_window/SaveChanges.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "settings/Settings.h"
#include "text/Erreurs.h"
#include "text/mDialogs.h"

using framework::PushButton;

// The question never changes, so it is set once here.
SaveChanges::SaveChanges() : FeuilleConfirmation(418, 142, QRect(70, 20, 303, 30), mDialogs::efEnregistrerModif())
{
    _CreateControls0();
}

SaveChanges* SaveChanges::Shared()
{
    return framework::SharedWindow<SaveChanges>::Get();
}

void SaveChanges::_CreateControls0()
{
    noSave_ = new PushButton(Content(), QRect(13, 80, 135, 20), mDialogs::bNePasEnregistrer());
    // Only this button gets the 12-point system font.
    noSave_->setFont(framework::Fonts::System(12));
    connect(noSave_, &PushButton::clicked, this, &SaveChanges::NoSave_Action);

    cancel_ = new PushButton(Content(), QRect(154, 80, 121, 20), mDialogs::bAnnuler());
    // Escape answers "Cancel".
    cancel_->SetCancel(true);
    connect(cancel_, &PushButton::clicked, this, &SaveChanges::Cancel_Action);

    save_ = new PushButton(Content(), QRect(287, 80, 105, 20), mDialogs::bEnregistrer());
    // Return answers "Save", the opposite of FichierModifie, where Return cancels.
    save_->SetDefault(true);
    connect(save_, &PushButton::clicked, this, &SaveChanges::Save_Action);

    // Each button gets its own access letter, n, a and e, so none of the three shortcuts collide.
    framework::AccessLetter::Give(*noSave_, u'n');
    framework::AccessLetter::Give(*cancel_, u'a');
    framework::AccessLetter::Give(*save_, u'e');
}

PushButton* SaveChanges::NoSave() const
{
    return noSave_;
}

PushButton* SaveChanges::Cancel() const
{
    return cancel_;
}

PushButton* SaveChanges::Save() const
{
    return save_;
}

// Callers do not play the alert before asking, because the sheet does it here.
void SaveChanges::Event_Open()
{
    Erreurs::JoueSon(routines::gSonorisation.value(routines::SonAlerte));
}

void SaveChanges::Save_Action()
{
    Repond(Enregistrer);
}

void SaveChanges::NoSave_Action()
{
    // "NoSave" lets the window close and discard its changes.
    Repond(NePasEnregistrer);
}

void SaveChanges::Cancel_Action()
{
    Repond(Annuler);
}
