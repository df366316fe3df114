#pragma once

#include "framework/core/RowBits.h"
#include "framework/core/UninitializedVector.h"

#include <QString>
#include <QtGlobal>
#include <functional>
#include <span>
#include <vector>

namespace framework {

// The cells of one list column given as numbers, whose texts are made only
// when read: a pass over every row of a register (running balances, the
// amounts of a document read) then makes no text for the rows never shown,
// printed or saved. Per row: its number and whether its text is still to
// be made; the rows move as the list's rows move.
class WaitingNumbers
{
public:
    // Makes the text of a number.
    using Formatter = std::function<QString(double number)>;

    WaitingNumbers(int column, qsizetype rows);

    int Column() const { return column_; }
    // row is within the list.
    bool Waits(qsizetype row) const { return waiting_.Test(row); }
    double Number(qsizetype row) const { return numbers_[size_t(row)]; }
    QString TextOf(qsizetype row) const { return formatter_(numbers_[size_t(row)]); }
    // The row's text is made: its number no longer stands for it.
    void Made(qsizetype row) { waiting_.Set(row, false); }
    // No row waits any more: every row holds its text.
    void NoneWaits() { waiting_.ClearAll(); }

    // The rows from firstRow on wait for the texts formatter makes of
    // numbers; the rows waiting before take that formatter too.
    void Give(qsizetype firstRow, std::span<const double> numbers, Formatter formatter);

    // Rows as the list changes them; new rows hold their texts.
    void Insert(qsizetype row);
    void Remove(qsizetype row);
    void Resize(qsizetype rows);
    using Numbers = UninitializedVector<double>;
    // Row i then holds what row order[i] held; the rows order leaves out are
    // dropped. The numbers are gathered into room, which then holds them as
    // they were (see TextColumn::Reorder).
    void Reorder(const std::vector<int>& order, Numbers& room);

private:
    int column_;
    Formatter formatter_;
    Numbers numbers_;
    RowBits waiting_;
};

} // namespace framework
