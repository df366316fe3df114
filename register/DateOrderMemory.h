#pragma once

#include <QMetaObject>
#include <vector>

namespace framework {
class ListBoxModel;
}

// Where each row of a register sorted by another column stood in the date
// order it was sorted from, followed through the rows removed since. Going
// back to the date order (the bank balance does, after a row deleted while
// sorted by description) then places every row in one pass instead of
// comparing a million rows some twenty times each. Rows inserted, a reset,
// or rows reordered by anyone but the owner's sorts make it forget. What it
// gives is a candidate only, for the owner to check against the date keys.
class DateOrderMemory
{
public:
    explicit DateOrderMemory(framework::ListBoxModel& list);
    ~DateOrderMemory();
    DateOrderMemory(const DateOrderMemory&) = delete;
    DateOrderMemory& operator=(const DateOrderMemory&) = delete;

    // The list was in date order and its sort just moved its rows by
    // order (ListBoxModel::Sort's, empty when no row moved).
    void LeftDateOrder(const std::vector<int>& order);
    // The places remembered, taken before a sort that does not go back to
    // the date order (the sort's reordering would make them forgotten);
    // Resorted gives them back once the sort moved the rows by order.
    std::vector<int> Take();
    void Resorted(std::vector<int> places, const std::vector<int>& order);
    // The present rows in the remembered date order: empty when unknown.
    std::vector<int> DateOrder() const;
    void Forget();

private:
    void rowsRemoved(int first, int last);

    framework::ListBoxModel& list_;
    std::vector<QMetaObject::Connection> connections_;
    // places_[row]: the row's place in the date order; the rows removed
    // since leave gaps.
    std::vector<int> places_;
};
