#pragma once

#include <QString>
#include <QStringList>

// What an account asks of the window showing it (Compte::SetHost). Each
// answer here is what an account shown by no window gets: nothing is asked,
// nothing chosen, and nothing written that would need an answer.
class CompteHost
{
public:
    CompteHost() = default;
    virtual ~CompteHost() = default;
    CompteHost(const CompteHost&) = delete;
    CompteHost& operator=(const CompteHost&) = delete;

    // The window asks "should the due months be written?" without waiting;
    // its OK calls Compte::AjouteOpAuto() then Compte::CalcSolde().
    virtual void promptDueAutomaticOperations() {}
    // Compte::FieldSoldeBanque() was recomputed.
    virtual void balanceFieldsChanged() {}
    // Compte::bmodif turned.
    virtual void modifiedChanged() {}
    // Compte::gDateAuto() moved: another month is the last one written.
    virtual void lastMonthWrittenChanged() {}
    // The file chosen to save the document in, proposedName offered; "" when
    // the user cancelled.
    virtual QString askSaveFileName(const QString& proposedName) { return {}; }
    // The account's file changed on disk since the account read it or last
    // wrote it: true to write over it all the same.
    virtual bool confirmOverwriteChangedFile() { return false; }
    // The files of the other accounts open alongside this one.
    virtual QStringList otherAccountFiles() const { return {}; }
};
