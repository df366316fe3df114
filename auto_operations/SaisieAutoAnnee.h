#pragma once

#include "auto_operations/SaisieOpAuto.h"

#include <array>

class WAutoAnnee;

namespace framework {
class CheckBox;
}

// The entry window of yearly automatic operations: one shared floating
// window in which the user types a new yearly line or modifies one row of
// the yearly list window: a day, the months in which it falls due (twelve
// boxes), the nature, description, category, amounts, and a box that makes
// the writing of the line into the register ring (MarqueBip).
//
// Its place is one pair of process-wide settings (gSaisieAutoAnLeft,
// gSaisieAutoAnTop), read when the window is made and written whenever it
// is moved or closed.
class SaisieAutoAnnee : public SaisieOpAuto
{
    Q_OBJECT

public:
    SaisieAutoAnnee();

    // The shared instance: created on first use and again after it was
    // closed; created hidden.
    static SaisieAutoAnnee* Shared();
    // The shared instance when one exists, else nullptr.
    static SaisieAutoAnnee* Existing();

    // Binds the window to list and row (-1: a new line) and loads the line:
    // the beep box from its mark, the month boxes from the well-formed
    // pairs of its months text. The window stays where it is.
    void Get(WAutoAnnee& list, int row, const oLigne& ligne);

    // The list window that opened the window last, nullptr once gone.
    WAutoAnnee* pCompte() const;

    // Hidden and disabled: the months text of the line, and its year.
    framework::TextField* FieldMois() const;
    framework::TextField* FieldAnnee() const;
    // Month m (1 to 12): its box and its label.
    framework::CheckBox* cb(int month) const;
    framework::Label* EtiquetteMois(int month) const;
    framework::CheckBox* cbBeep() const;

    void PushButton1_Action() override;
    void Event_Open() override;
    void Event_Moved() override;
    void Event_Close() override;

    // The months ticked, as two-digit numbers in ascending order.
    QString MoisCoches() const;

protected:
    void ecritDansLaListe(int row, oLigne& ligne) override;

private:
    void creeMois();
    void retientPosition();

    framework::TextField* fieldMois_ = nullptr;
    framework::TextField* fieldAnnee_ = nullptr;
    std::array<framework::Label*, 12> etiquettesMois_{};
    std::array<framework::CheckBox*, 12> cbMois_{};
    framework::CheckBox* cbBeep_ = nullptr;
};
