#pragma once

#include <QString>

namespace framework {
class ListBoxModel;
}

// What the statistics window does with its list besides showing it: the
// comparison of two rows for a sort, the text of the copy command, and the
// test that a row names a category.
namespace ListeResultat {

// Amount columns compare as numbers (an empty cell counts as 0); equal
// amounts give -1, never 0. False for the name and budget columns, which
// the list compares as text.
bool CompareRows(const framework::ListBoxModel& liste, int row1, int row2, int column, int& result);

// The selected rows among positions 0 to the category count (the category
// rows and the other-codes row as the computation leaves them), each as
// name TAB debit TAB credit CR; "" when none is selected.
QString TexteCopie(const framework::ListBoxModel& liste);

// True when name is one of the categories of the settings, case ignored.
bool EstCategorie(const QString& name);

} // namespace ListeResultat
