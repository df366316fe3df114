#pragma once

#include "framework/core/ListBoxModel.h"
#include "register/Compte.h"

// The register as a test sets it up or disturbs it: rows no entry would
// write (out of date order, ranks or texts chosen), cells a user cannot
// type, rows taken away behind a window's back, and the rows a view would
// report shown. Only tests hold this door to the whole list; the program
// changes it through Compte's methods.
class RegistreDeTest
{
public:
    static framework::ListBoxModel& Liste(Compte& compte) { return compte.operations_; }
};
