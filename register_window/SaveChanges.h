#pragma once

#include "register_window/FeuilleConfirmation.h"

namespace framework {
class PushButton;
}

// The save-changes sheet, asked by a register window closing with unsaved
// changes. One instance for the whole program; its buttons answer "Save",
// "NoSave" or "Cancel" and hide it. Return presses "Enregistrer", Escape
// "Annuler".
//
//     const QString answer = SaveChanges::Shared()->Demande(this);
class SaveChanges : public FeuilleConfirmation
{
    Q_OBJECT
public:
    static inline const QString Enregistrer = QStringLiteral("Save");
    static inline const QString NePasEnregistrer = QStringLiteral("NoSave");

    SaveChanges();

    // The shared instance: created on first use (which plays the alert
    // sound) and again after it was closed.
    static SaveChanges* Shared();

    framework::PushButton* NoSave() const;
    framework::PushButton* Cancel() const;
    framework::PushButton* Save() const;

    void Event_Open() override;

private:
    void _CreateControls0();
    void Save_Action();
    void NoSave_Action();
    void Cancel_Action();

    framework::PushButton* noSave_ = nullptr;
    framework::PushButton* cancel_ = nullptr;
    framework::PushButton* save_ = nullptr;
};
