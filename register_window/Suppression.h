#pragma once

#include "register_window/FeuilleConfirmation.h"

namespace framework {
class PushButton;
}

// The delete confirmation sheet, asked before operations are deleted. One
// instance for the whole program; its buttons answer "Delete" (the button
// named Save, "Supprimer") or "Cancel" and hide it. Return presses
// "Supprimer", Escape "Annuler". It plays no sound of its own: the callers
// play the alert first.
//
//     if (Suppression::Shared()->Demande(this).compare(Suppression::Supprimer, Qt::CaseInsensitive) == 0)
class Suppression : public FeuilleConfirmation
{
    Q_OBJECT
public:
    static inline const QString Supprimer = QStringLiteral("Delete");

    Suppression();

    // The shared instance: created on first use and again after it was closed.
    static Suppression* Shared();

    framework::PushButton* Cancel() const;
    framework::PushButton* Save() const;

private:
    void _CreateControls0();
    void Save_Action();
    void Cancel_Action();

    framework::PushButton* cancel_ = nullptr;
    framework::PushButton* save_ = nullptr;
};
