#pragma once

#include "register_window/FeuilleConfirmation.h"

namespace framework {
class PushButton;
}

// The sheet asked before a save writes over an account file changed on disk
// since the window read it or last wrote it. One instance for the whole
// program; its buttons answer "Save" ("Enregistrer") or "Cancel" and hide
// it. Return and Escape both press "Annuler": what was changed elsewhere is
// never lost by a key pressed out of habit. It plays no sound of its own:
// the callers play the alert first.
//
//     if (FichierModifie::Shared()->Demande(this, nom).compare(FichierModifie::Enregistrer, ...) == 0)
class FichierModifie : public FeuilleConfirmation
{
    Q_OBJECT
public:
    static inline const QString Enregistrer = QStringLiteral("Save");

    FichierModifie();

    // The shared instance: created on first use and again after it was closed.
    static FichierModifie* Shared();

    // Asks about the file named fileName over parent.
    QString Demande(framework::Window* parent, const QString& fileName);

    framework::PushButton* Save() const;
    framework::PushButton* Cancel() const;

private:
    void _CreateControls0();
    void Save_Action();
    void Cancel_Action();

    framework::PushButton* save_ = nullptr;
    framework::PushButton* cancel_ = nullptr;
};
