#include "register_window/Suppression.h"

#include "framework/gui/AccessLetter.h"
#include "framework/gui/PushButton.h"
#include "framework/gui/SharedWindow.h"
#include "text/mDialogs.h"

using framework::PushButton;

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
    cancel = new PushButton(Content(), QRect(104, 74, 105, 20), mDialogs::bAnnuler());
    cancel->SetCancel(true);
    connect(cancel, &PushButton::clicked, this, &Suppression::Cancel_Action);

    save = new PushButton(Content(), QRect(216, 74, 111, 20), mDialogs::bSupprimerDg());
    save->SetDefault(true);
    connect(save, &PushButton::clicked, this, &Suppression::Save_Action);

    framework::AccessLetter::Give(*cancel, u'a');
    framework::AccessLetter::Give(*save, u's');
}

PushButton* Suppression::Cancel() const
{
    return cancel;
}

PushButton* Suppression::Save() const
{
    return save;
}

void Suppression::Save_Action()
{
    Repond(Supprimer);
}

void Suppression::Cancel_Action()
{
    Repond(Annuler);
}
