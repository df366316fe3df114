/*
 * Keeps each row's number and its waiting bit in step as the list gives, inserts, removes, resizes
 * and reorders rows: every change to numbers_ is made at the same row on waiting_, so Number(row)
 * and Waits(row) keep speaking of the same row.
 */
#include "framework/core/WaitingNumbers.h"

#include "framework/core/ParallelGather.h"
#include "framework/core/SpareRoom.h"

#include <algorithm>

namespace framework {

WaitingNumbers::WaitingNumbers(int column, qsizetype rows) : column_(column)
{
    Resize(rows);
}

void WaitingNumbers::Give(qsizetype firstRow, std::span<const double> numbers, Formatter formatter)
{
    formatter_ = std::move(formatter);
    std::copy(numbers.begin(), numbers.end(), numbers_.begin() + firstRow);
    waiting_.Fill(firstRow, firstRow + qsizetype(numbers.size()), true);
}

void WaitingNumbers::Insert(qsizetype row)
{
    numbers_.insert(numbers_.begin() + row, 0);
    waiting_.Insert(row, false);
}

void WaitingNumbers::Remove(qsizetype row)
{
    numbers_.erase(numbers_.begin() + row);
    waiting_.Remove(row);
}

void WaitingNumbers::Resize(qsizetype rows)
{
    ReserveWithSpare(numbers_, size_t(rows));
    numbers_.resize(size_t(rows), 0);
    waiting_.Resize(rows);
}

void WaitingNumbers::Reorder(const std::vector<int>& order, Numbers& room)
{
    // Numbers no row waits on are never read again.
    if (waiting_.FindFirst() < 0) {
        // With no row waiting, the numbers are only cut or grown to the new count, not gathered:
        // no row will read them, so any new ones may stay unwritten.
        numbers_.resize(order.size());
        waiting_.Resize(qsizetype(order.size()));
        return;
    }
    // A room too small is dropped before reserving, so its old numbers are not copied into new
    // memory that the gather overwrites anyway.
    if (room.capacity() < order.size()) {
        room = Numbers();
        ReserveWithSpare(room, order.size());
    }
    room.resize(order.size());
    ParallelGather(order, numbers_.data(), room.data());
    numbers_.swap(room);
    waiting_.Reorder(order);
}

} // namespace framework
