#pragma once

#include "register/Compte.h"

#include <vector>

namespace framework {
class ListBoxModel;
class TextColumn;
} // namespace framework

// The date sort keys of a register's rows (Compte::CleTriDate of their date
// and rank cells), read through the numbers of those cells' texts: a
// register repeats a few thousand dates and a handful of ranks, so each text
// is read once rather than once per row of a million. Reads only, so that
// the chunks of a pass may ask it at once; valid until the list changes.
class DateSortKeys
{
public:
    explicit DateSortKeys(const framework::ListBoxModel& list);

    Compte::CleTri Of(int row) const;

private:
    const framework::ListBoxModel& list_;
    // Null when a column's cells are not all stored as texts: each row is
    // then read by its cells.
    const framework::TextColumn* dates_;
    const framework::TextColumn* ranks_;
    std::vector<qint64> dateByNumber_;
    std::vector<qint64> rankByNumber_;
};
