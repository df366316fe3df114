#pragma once

#include "auto_operations/ListeOpAutos.h"

struct Fenetre1Services;

// The yearly automatic operations of one account: one shared window for
// every register window, bound to the one that opened it last. Each row
// shows its day and twelve month marks (DateMarquee) built from its chosen
// months (MoisChoisis); rows stand in the order of their key, first chosen
// month * 100 + day, as every opening inserts them again. Adding and
// modifying go through the yearly entry window (SaisieAutoAnnee), which
// calls back AjouteOperation or EcritOperation, then CopyOpAuto.
class WAutoAnnee : public ListeOpAutos
{
    Q_OBJECT

public:
    static constexpr int Hauteur = 342;

    WAutoAnnee();

    // The shared instance: created on first use and again after it was
    // closed; created hidden.
    static WAutoAnnee* Shared();
    static WAutoAnnee* Existing();

    // Binds the window to registre (a register window and the account it owns)
    // and inserts every row of its yearly store again, in key order.
    void get(Fenetre1& registre);

    // A new line placed in key order.
    void AjouteOperation(oLigne& ligne);
    // Row rewritten in place: mark, DateMarquee, nature, description,
    // category, amounts and MoisChoisis; nothing for a row outside the list.
    void EcritOperation(int row, const oLigne& ligne);
    // Where a line of that day and first month goes, counted from 0.
    qint32 CalIndex(const QString& jour, const QString& mois) const;
    // Creates a row at index (kept within the list) and writes the line.
    void classement(qint32 index, const oLigne& ligne);
    // Writes the list back and hides the entry window.
    void CopyOpAuto() override;

    // The day, a space and the twelve month marks: the month's letter of
    // kLettresMois when moisChoisis names it, "." otherwise.
    static QString DateMarquee(const QString& jour, const QString& moisChoisis);
    // The date as a screen reader says it: the day and the chosen months
    // by name, as the marks read ("5 janvier, mars et juin").
    static QString DateDite(const QString& date, const QString& moisChoisis);

    // Gives the register windows the opening of this window.
    static void Installe(Fenetre1Services& services);

protected:
    Compte::AutomaticOperations store() const override;
    int colonnesCopiees() const override;
    oLigne ligneDe(int row) const override;
    void ouvreSaisie(int row, const oLigne& ligne) override;
    SaisieOpAuto* saisieExistante() const override;
    QString demandeSuppression() override;

private:
    // First chosen month * 100 + day of a row.
    qint32 cle(int row) const;
};
