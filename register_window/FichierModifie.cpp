#include "register_window/FichierModifie.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "text/mDialogs.h"

using framework::PushButton;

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
    PoseQuestion(mDialogs::efFichierModifieAilleurs().arg(fileName));
    return FeuilleConfirmation::Demande(parent);
}

void FichierModifie::_CreateControls0()
{
    save = new PushButton(Content(), QRect(203, 104, 111, 20), mDialogs::bEnregistrer());
    connect(save, &PushButton::clicked, this, &FichierModifie::Save_Action);

    cancel = new PushButton(Content(), QRect(322, 104, 105, 20), mDialogs::bAnnuler());
    cancel->SetDefault(true);
    cancel->SetCancel(true);
    connect(cancel, &PushButton::clicked, this, &FichierModifie::Cancel_Action);

    framework::AccessLetter::Give(*save, u'e');
    framework::AccessLetter::Give(*cancel, u'a');
}

PushButton* FichierModifie::Save() const
{
    return save;
}

PushButton* FichierModifie::Cancel() const
{
    return cancel;
}

void FichierModifie::Save_Action()
{
    Repond(Enregistrer);
}

void FichierModifie::Cancel_Action()
{
    Repond(Annuler);
}
