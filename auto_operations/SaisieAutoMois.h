#pragma once

#include "auto_operations/SaisieOpAuto.h"

class WAutoMois;

// The entry window of monthly automatic operations: one shared floating
// window in which the user types a new monthly line or modifies one row of
// the monthly list window. "OK" hands the line to the list window, which
// places it and writes its list back into the account. The window opens
// where the user last left it for the account served (SaisieAutoMensLeft,
// SaisieAutoMensTop of the account, saved with it).
class SaisieAutoMois : public SaisieOpAuto
{
    Q_OBJECT

public:
    SaisieAutoMois();

    // The shared instance: created on first use and again after it was
    // closed; created hidden.
    static SaisieAutoMois* Shared();
    // The shared instance when one exists, else nullptr.
    static SaisieAutoMois* Existing();

    // Binds the window to list and row (-1: a new line), places it where the
    // account served remembers it and loads the line.
    void Get(WAutoMois& list, int row, const oLigne& ligne);

    // The list window that opened the window last, nullptr once gone.
    WAutoMois* pCompte() const;

    // Hidden: carries the line's mark through unchanged.
    framework::TextField* FieldPointage() const;

    void PushButton1_Action() override;
    void Event_Moved() override;

protected:
    void ecritDansLaListe(int row, oLigne& ligne) override;

private:
    framework::TextField* fieldPointage_ = nullptr;
};
