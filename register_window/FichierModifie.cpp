/*
 * Builds the overwrite sheet, whose two buttons answer "Save" or "Cancel". The question carries
 * the file name, so each Demande sets it again before showing the shared instance.
 */
#include "register_window/FichierModifie.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "text/mDialogs.h"

using framework::PushButton;

// The question starts empty because only Demande knows the file name.
FichierModifie::FichierModifie() : FeuilleConfirmation(440, 142, QRect(70, 20, 357, 64), QString())
{
    _CreateControls0();
}

FichierModifie* FichierModifie::Shared()
{
    return framework::SharedWindow<FichierModifie>::Get();
}

QString FichierModifie::Demande(framework::Window* parent, const QString& fileName)
{
    // Set on every call, because the shared instance keeps the previous file's question otherwise.
    PoseQuestion(mDialogs::efFichierModifieAilleurs().arg(fileName));
    return FeuilleConfirmation::Demande(parent);
}

void FichierModifie::_CreateControls0()
{
    save_ = new PushButton(Content(), QRect(203, 104, 111, 20), mDialogs::bEnregistrer());
    connect(save_, &PushButton::clicked, this, &FichierModifie::Save_Action);

    cancel_ = new PushButton(Content(), QRect(322, 104, 105, 20), mDialogs::bAnnuler());
    // With Cancel as both default and cancel button, Return and Escape both answer "Cancel"; only
    // a click or its access letter saves.
    cancel_->SetDefault(true);
    cancel_->SetCancel(true);
    connect(cancel_, &PushButton::clicked, this, &FichierModifie::Cancel_Action);

    framework::AccessLetter::Give(*save_, u'e');
    framework::AccessLetter::Give(*cancel_, u'a');
}

PushButton* FichierModifie::Save() const
{
    return save_;
}

PushButton* FichierModifie::Cancel() const
{
    return cancel_;
}

void FichierModifie::Save_Action()
{
    Repond(Enregistrer);
}

void FichierModifie::Cancel_Action()
{
    Repond(Annuler);
}
