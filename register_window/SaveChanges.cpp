#include "register_window/SaveChanges.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "settings/Settings.h"
#include "text/Erreurs.h"
#include "text/mDialogs.h"

using framework::PushButton;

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
    noSave = new PushButton(Content(), QRect(13, 80, 135, 20), mDialogs::bNePasEnregistrer());
    noSave->setFont(framework::Fonts::System(12));
    connect(noSave, &PushButton::clicked, this, &SaveChanges::NoSave_Action);

    cancel = new PushButton(Content(), QRect(154, 80, 121, 20), mDialogs::bAnnuler());
    cancel->SetCancel(true);
    connect(cancel, &PushButton::clicked, this, &SaveChanges::Cancel_Action);

    save = new PushButton(Content(), QRect(287, 80, 105, 20), mDialogs::bEnregistrer());
    save->SetDefault(true);
    connect(save, &PushButton::clicked, this, &SaveChanges::Save_Action);

    framework::AccessLetter::Give(*noSave, u'n');
    framework::AccessLetter::Give(*cancel, u'a');
    framework::AccessLetter::Give(*save, u'e');
}

PushButton* SaveChanges::NoSave() const
{
    return noSave;
}

PushButton* SaveChanges::Cancel() const
{
    return cancel;
}

PushButton* SaveChanges::Save() const
{
    return save;
}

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
    Repond(NePasEnregistrer);
}

void SaveChanges::Cancel_Action()
{
    Repond(Annuler);
}
