#pragma once

#include <QMetaObject>
#include <optional>
#include <utility>
#include <vector>

namespace framework {
class ListBoxModel;
}

// Where each row of a register sorted by another column stood in the date
// order it was sorted from, followed through the rows removed since. Going
// back to the date order (the bank balance does, after a row deleted while
// sorted by description) then places every row in one pass, without reading
// a million dates again nor comparing rows some twenty times each.
//
// It holds only while the rows' date keys stay as they were: rows inserted,
// a date or rank cell written, a reset, or rows reordered by anyone but the
// owner's sorts make it forget. Rows of one key keep no order of their own:
// the order given tells where they stand side by side, for the owner to put
// them in their present order, as a stable sort does.
class DateOrderMemory
{
public:
    // The columns whose cells make a row's date key.
    DateOrderMemory(framework::ListBoxModel& list, int dateColumn, int rankColumn);
    ~DateOrderMemory();
    DateOrderMemory(const DateOrderMemory&) = delete;
    DateOrderMemory& operator=(const DateOrderMemory&) = delete;

    // What is remembered of the date order.
    struct Places
    {
        // places[row]: the row's place in the date order; the rows removed
        // since leave gaps.
        std::vector<int> places;
        // The places whose row has the key of the row at the place before.
        std::vector<int> tied;
        // One past the highest place: the rows the list had when it left
        // the date order.
        int count = 0;
        // The places of the rows removed since, in the order they went.
        std::vector<int> removed;
    };
    // The present rows in the date order, and where rows of one key stand
    // side by side: ties[i] is [first, end) in rows.
    struct Order
    {
        std::vector<int> rows;
        std::vector<std::pair<int, int>> ties;
    };

    // The list was in date order, its rows' keys ascending with the places
    // tied (ascending) sharing the key of the place before, and its sort
    // just moved its rows by order (ListBoxModel::Sort's, empty when no row
    // moved).
    void LeftDateOrder(const std::vector<int>& order, std::vector<int> tied);
    // What is remembered, taken before a sort that does not go back to the
    // date order (the sort's reordering would make it forgotten); Resorted
    // gives it back once the sort moved the rows by order.
    Places Take();
    void Resorted(Places remembered, const std::vector<int>& order);
    // The present rows in the remembered date order, the selected ones left
    // out when withoutSelection (a deletion that goes back to date order):
    // nothing when the order is unknown.
    std::optional<Order> DateOrder(bool withoutSelection = false) const;
    void Forget();

private:
    void rowsRemoved(int first, int last);
    void columnWritten(int column);
    // The rows byPlace holds (the others holding -1), in its order.
    static std::vector<int> closedUp(const std::vector<int>& byPlace);
    // DateOrder's rows when no place is tied and few places are empty: each
    // row goes straight to its place less the empty places before it.
    // Nothing when more places are empty than that pays for.
    std::optional<std::vector<int>> placedPastGaps(bool leaveOut) const;
    // The runs of rows of one key in the order byPlace (rows by place, -1
    // for a place whose row was removed) gives once closed up.
    std::vector<std::pair<int, int>> tiesIn(const std::vector<int>& byPlace) const;

    framework::ListBoxModel& list_;
    const int dateColumn_;
    const int rankColumn_;
    std::vector<QMetaObject::Connection> connections_;
    Places remembered_;
};
