/*
 * Remembers each row's place in the date order a register left, so that going back to that order
 * needs no key comparisons. LeftDateOrder records the places from the sort's move order, and Take
 * and Resorted carry them through other sorts. The model's signals keep the places in step:
 * removed rows leave gaps listed in removed, and any other change the connections watch clears
 * everything. DateOrder then rebuilds the rows by place, either straight past a short sorted list
 * of gaps or by filling a place-indexed vector and closing it up, and tiesIn marks the runs of
 * rows with equal keys.
 */
#include "register/DateOrderMemory.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/ParallelChunks.h"

#include <algorithm>
#include <numeric>

DateOrderMemory::DateOrderMemory(framework::ListBoxModel& list, int dateColumn, int rankColumn)
    : list_(list), dateColumn_(dateColumn), rankColumn_(rankColumn)
{
    using Model = framework::ListBoxModel;
    // Each lambda captures this, so the destructor must cut every connection. Removals and writes
    // to the key columns are followed precisely; any signal that may add or move rows makes the
    // object forget.
    connections_ = {
        QObject::connect(&list, &Model::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) { rowsRemoved(first, last); }),
        QObject::connect(&list, &Model::columnWritten, [this](int column) { columnWritten(column); }),
        QObject::connect(&list, &Model::rowsInserted, [this] { Forget(); }),
        QObject::connect(&list, &Model::layoutChanged, [this] { Forget(); }),
        QObject::connect(&list, &Model::modelReset, [this] { Forget(); }),
        QObject::connect(&list, &Model::rowsMoved, [this] { Forget(); }),
        QObject::connect(&list, &Model::columnsInserted, [this] { Forget(); }),
        QObject::connect(&list, &Model::columnsRemoved, [this] { Forget(); }),
    };
}

DateOrderMemory::~DateOrderMemory()
{
    // The connections call lambdas holding this, so without these disconnects the list could call
    // into a destroyed object.
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
}

void DateOrderMemory::LeftDateOrder(const std::vector<int>& order, std::vector<int> tied)
{
    // Reset first, so removed places left from an earlier stay in another order do not carry over.
    remembered_ = {};
    remembered_.count = list_.ListCount();
    remembered_.tied = std::move(tied);
    if (!order.empty()) {
        // The list was in date order before the sort, so a row's old index was its place:
        // order[row], the old row now at row, is that row's place.
        remembered_.places = order;
        return;
    }
    remembered_.places.resize(size_t(list_.ListCount()));
    // No row moved, so each row still stands at its own place: 0, 1, 2 and so on.
    std::iota(remembered_.places.begin(), remembered_.places.end(), 0);
}

DateOrderMemory::Places DateOrderMemory::Take()
{
    // Leaves nothing remembered, so the Forget that the sort's own signals trigger clears nothing
    // that Resorted will need.
    return std::exchange(remembered_, {});
}

void DateOrderMemory::Resorted(Places remembered, const std::vector<int>& order)
{
    const std::vector<int>& places = remembered.places;
    // A removal or insertion between Take and Resorted leaves places matching no row, so they are
    // dropped.
    if (places.size() != size_t(list_.ListCount()))
        return;
    if (order.empty()) {
        remembered_ = std::move(remembered);
        return;
    }
    if (order.size() != places.size())
        return;
    remembered_.tied = std::move(remembered.tied);
    remembered_.count = remembered.count;
    remembered_.removed = std::move(remembered.removed);
    remembered_.places.resize(order.size());
    // Each row takes the place of the old row it came from: places {2,0,1} moved by order {1,2,0}
    // become {0,1,2}.
    for (size_t row = 0; row < order.size(); ++row)
        remembered_.places[row] = places[size_t(order[row])];
}

std::optional<DateOrderMemory::Order> DateOrderMemory::DateOrder(bool withoutSelection) const
{
    const std::vector<int>& places = remembered_.places;
    if (places.empty() || places.size() != size_t(list_.ListCount()))
        return std::nullopt;
    const bool leaveOut = withoutSelection && list_.SelCount() > 0;
    // Without ties the search past the gaps may serve. It returns nothing past its gap limit or on
    // a bad place, and the pass below is tried instead.
    if (remembered_.tied.empty()) {
        if (std::optional<std::vector<int>> rows = placedPastGaps(leaveOut))
            return Order{std::move(*rows), {}};
    }
    // The rows by place, the places of the removed rows and of the rows
    // left out holding -1, then closed up; chunks side by side, as a
    // million rows pass through each.
    std::vector<int> byPlace(size_t(remembered_.count), -1);
    const qsizetype count = qsizetype(places.size());
    const int chunks = framework::ParallelChunks::ChunkCount(count);
    std::vector<quint8> outside(size_t(chunks), 0);
    framework::ParallelChunks::Run(count, chunks, [&](qsizetype first, qsizetype end, int chunk) {
        for (qsizetype row = first; row < end; ++row) {
            const int place = places[size_t(row)];
            // A place outside the date order stops this chunk. There is one flag per chunk, so no
            // two chunks write one byte, and any raised flag makes the whole result nothing.
            if (place < 0 || place >= remembered_.count) {
                outside[size_t(chunk)] = 1;
                return;
            }
            byPlace[size_t(place)] = leaveOut && list_.Selected(int(row)) ? -1 : int(row);
        }
    });
    if (std::find(outside.begin(), outside.end(), 1) != outside.end())
        return std::nullopt;
    Order order;
    order.rows = closedUp(byPlace);
    // Two rows of one place would have left a row out.
    if (order.rows.size() != places.size() - size_t(leaveOut ? list_.SelCount() : 0))
        return std::nullopt;
    // Ties are read from byPlace rather than from rows, because removed or left-out places between
    // two rows may link them.
    order.ties = tiesIn(byPlace);
    return order;
}

std::optional<std::vector<int>> DateOrderMemory::placedPastGaps(bool leaveOut) const
{
    // Past a few hundred empty places, each row's search among them costs
    // more than a pass closing the places up.
    constexpr size_t kMostGaps = 256;
    const std::vector<int>& places = remembered_.places;
    const int selected = leaveOut ? list_.SelCount() : 0;
    if (remembered_.removed.size() + size_t(selected) > kMostGaps)
        return std::nullopt;
    std::vector<int> gaps = remembered_.removed;
    // Scans from the current index forward and stops once SelCount selected rows are seen; their
    // places become gaps alongside the removed ones.
    for (int row = std::max(list_.ListIndex(), 0), left = selected; left > 0 && row < list_.ListCount(); ++row) {
        if (list_.Selected(row)) {
            gaps.push_back(places[size_t(row)]);
            --left;
        }
    }
    std::sort(gaps.begin(), gaps.end());
    // A gap listed twice, or one outside 0..count-1, would shift every place after it, so nothing
    // is returned.
    if (std::adjacent_find(gaps.begin(), gaps.end()) != gaps.end()
        || (!gaps.empty() && (gaps.front() < 0 || gaps.back() >= remembered_.count)))
        return std::nullopt;
    // The places the rows kept hold are every place but the gaps: their sum
    // tells a place held twice, or one outside.
    qint64 expected = qint64(remembered_.count) * (remembered_.count - 1) / 2;
    for (const int gap : gaps)
        expected -= gap;
    std::vector<int> rows(places.size() - size_t(selected));
    const qsizetype count = qsizetype(places.size());
    const int chunks = framework::ParallelChunks::ChunkCount(count);
    std::vector<qint64> sums(size_t(chunks), 0);
    std::vector<quint8> outside(size_t(chunks), 0);
    framework::ParallelChunks::Run(count, chunks, [&](qsizetype first, qsizetype end, int chunk) {
        qint64 sum = 0;
        for (qsizetype row = first; row < end; ++row) {
            if (leaveOut && list_.Selected(int(row)))
                continue;
            const int place = places[size_t(row)];
            const auto before = std::lower_bound(gaps.begin(), gaps.end(), place);
            // The row goes to its place less the gaps below it: with count 5 and gaps {1,3}, place
            // 4 has two gaps before it and lands at 2.
            const qsizetype at = place - (before - gaps.begin());
            if (at < 0 || at >= qsizetype(rows.size()) || (before != gaps.end() && *before == place)) {
                outside[size_t(chunk)] = 1;
                return;
            }
            rows[size_t(at)] = int(row);
            sum += place;
        }
        sums[size_t(chunk)] = sum;
    });
    // Both the per-chunk flags and the total of the chunks' place sums must agree before the rows
    // are returned.
    if (std::find(outside.begin(), outside.end(), 1) != outside.end()
        || std::accumulate(sums.begin(), sums.end(), qint64(0)) != expected)
        return std::nullopt;
    return rows;
}

std::vector<int> DateOrderMemory::closedUp(const std::vector<int>& byPlace)
{
    // Each chunk counts its rows, then writes them where the chunks before
    // it end.
    const qsizetype count = qsizetype(byPlace.size());
    const int chunks = framework::ParallelChunks::ChunkCount(count);
    std::vector<size_t> starts(size_t(chunks) + 1, 0);
    framework::ParallelChunks::Run(count, chunks, [&byPlace, &starts](qsizetype first, qsizetype end, int chunk) {
        // Chunk k's count is written at k+1, so after the partial sum starts[k] is where chunk k
        // begins and starts.back() is the total: counts 2 and 1 give starts {0,2,3}.
        starts[size_t(chunk) + 1] = size_t(
            std::count_if(byPlace.begin() + first, byPlace.begin() + end, [](int row) { return row >= 0; }));
    });
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<int> rows(starts.back());
    framework::ParallelChunks::Run(count, chunks, [&](qsizetype first, qsizetype end, int chunk) {
        std::copy_if(byPlace.begin() + first, byPlace.begin() + end, rows.begin() + qsizetype(starts[size_t(chunk)]),
                     [](int row) { return row >= 0; });
    });
    return rows;
}

std::vector<std::pair<int, int>> DateOrderMemory::tiesIn(const std::vector<int>& byPlace) const
{
    std::vector<std::pair<int, int>> ties;
    if (remembered_.tied.empty())
        return ties;
    std::vector<bool> tied(byPlace.size());
    for (const int place : remembered_.tied)
        if (place >= 0 && size_t(place) < tied.size())
            tied[size_t(place)] = true;
    // A row shares the key of the row before it when every place after that
    // row's, up to its own, shares the key of the place before: the places
    // of removed rows in between link them too.
    int position = -1;
    int runStart = -1;
    bool linked = false;
    for (size_t place = 0; place < byPlace.size(); ++place) {
        // linked stays true only while every place since the last present row is tied. With tied
        // {1,2}, byPlace {5,-1,7,9} gives the tie [0,2) over rows 5 and 7, linked through removed
        // place 1.
        linked = linked && tied[place];
        if (byPlace[place] < 0)
            continue;
        ++position;
        if (linked) {
            runStart = runStart < 0 ? position - 1 : runStart;
        } else if (runStart >= 0) {
            ties.emplace_back(runStart, position);
            runStart = -1;
        }
        // The next place links to this row only if that place is tied.
        linked = true;
    }
    if (runStart >= 0)
        ties.emplace_back(runStart, position + 1);
    return ties;
}

void DateOrderMemory::Forget()
{
    remembered_ = {};
}

void DateOrderMemory::rowsRemoved(int first, int last)
{
    std::vector<int>& places = remembered_.places;
    if (places.empty())
        return;
    // A range the places do not cover means they no longer match the list, so they are forgotten.
    if (first < 0 || last < first || size_t(last) >= places.size()) {
        Forget();
        return;
    }
    // Kept in the order the rows went; placedPastGaps treats these places as gaps.
    remembered_.removed.insert(remembered_.removed.end(), places.begin() + first, places.begin() + last + 1);
    places.erase(places.begin() + first, places.begin() + last + 1);
}

void DateOrderMemory::columnWritten(int column)
{
    // Only the key columns matter; writes to any other column leave every row's place valid.
    if (column == dateColumn_ || column == rankColumn_)
        Forget();
}
