#pragma once

#include "auto_operations/ListeOpAutos.h"

struct Fenetre1Services;

// The monthly automatic operations of one account, in a list ordered by day
// as lines are added: one shared window for every register window, bound to
// the one that opened it last. Adding and modifying go through the monthly
// entry window (SaisieAutoMois), which calls back EcritOperation or
// RemplaceOperation, then CopyOpAuto.
class WAutoMois : public ListeOpAutos
{
    Q_OBJECT

public:
    static constexpr int Hauteur = 378;
    // Columns copied between the list and the account's store (0 to 6).
    static constexpr int ColonnesCopiees = 7;

    WAutoMois();

    // The shared instance: created on first use and again after it was
    // closed; created hidden.
    static WAutoMois* Shared();
    static WAutoMois* Existing();

    // Binds the window to registre (a register window and the account it owns)
    // and fills the list with the rows of its monthly store, in store order.
    void Get(Fenetre1& registre);

    // A new line: the day zero-filled, placed by its day, then written back.
    void EcritOperation(oLigne& ligne);
    // Row rewritten in place (it keeps its place whatever its day), then
    // written back; nothing for a row outside the list.
    void RemplaceOperation(int row, oLigne& ligne);
    // Where a new line of that day goes, counted from 1: after the smaller
    // days, before the first row of the same day the bisection meets.
    qint32 CalIndex(const QString& jour) const;
    // Inserts the line at position (counted from 1, kept within the list).
    void Classement(qint32 position, const oLigne& ligne);

    // Gives the register windows the opening of this window.
    static void Installe(Fenetre1Services& services);

protected:
    Compte::AutomaticOperations store() const override;
    int colonnesCopiees() const override;
    oLigne ligneDe(int row) const override;
    void ouvreSaisie(int row, const oLigne& ligne) override;
    SaisieOpAuto* saisieExistante() const override;
    QString demandeSuppression() override;
};
