// Writes of an account's document values from outside the account, one
// family at a time (PROBE_<family>). None of them may compile: the values
// change only through the account's methods, which decide whether the
// change marks the account modified. Compiled with no probe, as the build
// does, the file reads every value, which must compile.

#include "register/Compte.h"

void ProbeDocumentAccess(Compte& compte)
{
#if defined(PROBE_REGISTER)
    compte.ListOperation.AddRow();
#elif defined(PROBE_MODIFIED)
    compte.bmodif = true;
#elif defined(PROBE_AUTOMATIC_OPERATIONS)
    compte.FieldOpAutoMois().AddRow();
#elif defined(PROBE_AUTOMATIC_OPERATION_STORE)
    compte.Store(Compte::AutomaticOperations::Yearly).AddRow();
#elif defined(PROBE_FILE)
    compte.myFile() = QString();
#elif defined(PROBE_TITLE)
    compte.Title() = QString();
#elif defined(PROBE_DATE_ORDER)
    compte.TriListOperation() = 1;
#elif defined(PROBE_AUTOMATIC_DATE)
    compte.gDateAuto() = 0;
#elif defined(PROBE_ENTRY_DATE)
    compte.moissaisie() = QString();
#elif defined(PROBE_CHEQUE)
    compte.numerocheque() = QString();
#elif defined(PROBE_BUDGET)
    compte.ListeBudget().append(QString());
#elif defined(PROBE_DESCRIPTIONS)
    compte.Descriptions().Change(QString(), 1);
#elif defined(PROBE_ENTRY_PLACES)
    compte.SaisieAutoMensLeft() = 0;
#elif defined(PROBE_EDITED_ROW)
    compte.NumOpEdit() = 0;
#elif defined(PROBE_BALANCES)
    compte.FieldSoldeInit() = QString();
#elif defined(PROBE_FRAME)
    compte.WindowFrame().left = 0;
#elif defined(PROBE)
#error unknown probe
#else
    const Compte& values = compte;
    (void)values.ListOperation.ListCount();
    (void)bool(values.bmodif);
    (void)values.FieldOpAutoMois().ListCount();
    (void)values.Store(Compte::AutomaticOperations::Yearly).ListCount();
    (void)values.myFile().size();
    (void)values.Title().size();
    (void)values.TriListOperation();
    (void)values.gDateAuto();
    (void)values.moissaisie().size();
    (void)values.numerocheque().size();
    (void)values.ListeBudget().size();
    (void)values.Descriptions().Texts();
    (void)values.SaisieAutoMensLeft();
    (void)values.NumOpEdit();
    (void)values.FieldSoldeInit().size();
    (void)values.WindowFrame().left;
#endif
}
