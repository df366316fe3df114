#pragma once

#include "framework/core/Color.h"
#include "register/RunningBalances.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace framework {
class ListBoxModel;
}

// The rows of the category detail list: the operations of one category
// between two register rows, in register order, then a separator row and a
// total row (the bullet rows, whose date cell begins with a bullet), with the
// category's own running balance, credits minus debits from zero.
namespace LignesDetail {

enum Colonne : int {
    ColPointage = 0,
    ColDate = 1,
    ColNature = 2,
    ColDescription = 3,
    ColDebit = 4,
    ColCredit = 5,
    ColCumul = 6,
};
inline constexpr int NbColonnes = 7;
inline constexpr const char16_t* Puce = u"\u2022";
inline constexpr const char16_t* Tirets = u"---------";

// The lowest and the highest amount of each amount column, gathered as the
// rows are written: a category of 125,000 operations is sized from them
// without measuring its cells.
struct Etendues
{
    RunningBalances::Range debit;
    RunningBalances::Range credit;
    RunningBalances::Range cumul;
};

// Empties liste, then lists the register rows first to last (counted from 1;
// rows the register does not have are not read) whose category equals
// categorie, case ignored, followed by the separator and total rows, and
// computes the running balance. Returns the ranges of what it wrote.
Etendues Remplit(const framework::ListBoxModel& registre, int first, int last, const QString& categorie,
                 framework::ListBoxModel& liste);

// The running balance of every row but the bullet rows, in list order;
// returns the balances' range.
RunningBalances::Range CalCumul(framework::ListBoxModel& liste);

// Texts as wide as every cell of the amount column can be: those of its
// lowest and highest amounts and the separator row's dashes.
QStringList PlusLarges(const Etendues& etendues, int column);

bool EstLignePuce(const framework::ListBoxModel& liste, int row);

// Dates compare by date key with the bullet rows after every operation;
// amounts compare as numbers (equal ones give -1). False for the other
// columns, which the list compares as text.
bool CompareRows(const framework::ListBoxModel& liste, int row1, int row2, int column, int& result);

// The background of a row on screen: the debit or credit colour when the
// row has only one of the two amounts, else white, darkened on even rows by
// the even-row colour. Nothing for a row the list does not have or a
// selected row, which shows the selection.
std::optional<framework::Color> Fond(const framework::ListBoxModel& liste, int row);

// The background of printed row number r (counted from 1) of the list's
// row r - 1: the same colours, paper tinting the even numbers, all white
// when the settings print no colours.
framework::Color FondImprime(const framework::ListBoxModel& liste, int r);

} // namespace LignesDetail
