#pragma once

#include <QtGlobal>

class Fenetre1;

// The writing of every due month of automatic operations that the prompt's
// "OK" asks for. Long work shows its progress over the register window: the
// months made with "Annuler", which stops with nothing written and the last
// month written as it was, then their writing into the register, which
// cannot stop, without it.
class RattrapageOpAutos
{
public:
    // About half a second or more of work here: this many operations due,
    // or a register of this many rows, which every writing goes through.
    static constexpr qint64 OperationsSansProgression = 20'000;
    static constexpr qint64 RangeesSansProgression = 300'000;

    // False when the user stopped it.
    static bool Ecrit(Fenetre1& registre);
};
