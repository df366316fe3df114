/*
 * Keeps each row's debit, credit and counted flag parsed from a list model, plus the running
 * balances and counted sums, and recomputes only from the first stale row. The list's signals mark
 * rows unread in the range [unreadFirst_, unreadEnd_) and lower the fresh marks; Update and
 * CountedSum then read the unread rows in parallel chunks, sum from the fresh marks on and write
 * the balances back as numbers. Changes that cannot be followed row by row fall back to forgetAll,
 * which makes every row unread and every sum stale.
 */
#include "register/RunningBalances.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/ParallelChunks.h"
#include "framework/core/ParallelGather.h"
#include "framework/core/SpareRoom.h"
#include "text/AmountText.h"

#include <algorithm>
#include <span>
#include <utility>

RunningBalances::RunningBalances(framework::ListBoxModel& list, Columns columns, CountedMark counted, AmountOf amountOf)
    : list_(list), columns_(columns), counted_(std::move(counted)), amountOf_(std::move(amountOf))
{
    using Model = framework::ListBoxModel;
    // The connections have no receiver object, so the lambdas capturing this stay connected until
    // the destructor drops them. Resets, moves and column changes are not followed row by row and
    // forget everything.
    connections_ = {
        QObject::connect(&list, &Model::rowsInserted,
                         [this](const QModelIndex&, int first, int last) { rowsInserted(first, last); }),
        QObject::connect(&list, &Model::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) { rowsRemoved(first, last); }),
        QObject::connect(&list, &Model::dataChanged,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             cellsChanged(topLeft.row(), bottomRight.row(), topLeft.column(), bottomRight.column());
                         }),
        QObject::connect(&list, &Model::rowsReordered,
                         [this](const std::vector<int>& order, int rowsBefore) { rowsReordered(order, rowsBefore); }),
        QObject::connect(&list, &Model::layoutChanged, [this] { layoutChanged(); }),
        QObject::connect(&list, &Model::modelReset, [this] { forgetAll(); }),
        QObject::connect(&list, &Model::rowsMoved, [this] { forgetAll(); }),
        QObject::connect(&list, &Model::columnsInserted, [this] { forgetAll(); }),
        QObject::connect(&list, &Model::columnsRemoved, [this] { forgetAll(); }),
    };
    // Sizes amounts_ to the list's rows, all unread, so the first pass reads every row.
    forgetAll();
}

RunningBalances::~RunningBalances()
{
    // The lambdas capture this, so without this step a signal sent after destruction would call
    // into a freed object.
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
}

void RunningBalances::Update(const QString& initialBalance)
{
    // prepare may forget everything, which sets both fresh marks to 0, so it must run before they
    // are read.
    prepare();
    adoptInitial(initialBalance, initialBalance_, freshRows_);
    adoptInitial(initialBalance, countedInitial_, freshCounted_);
    const size_t count = amounts_.size();
    const size_t first = freshRows_;
    Q_ASSERT(first <= count && freshCounted_ <= count);
    Q_ASSERT(count == size_t(list_.ListCount()));
    readUnreadAmounts();
    framework::ReserveWithSpare(balances_, count);
    framework::ReserveWithSpare(countedSums_, count);
    balances_.resize(count);
    countedSums_.resize(count);
    // Both sums must reach the same row before they run together. Example: freshRows_ 10,
    // freshCounted_ 40, 100 rows: balances alone over 10..40, then both sums over 40..100.
    const size_t both = std::max(first, freshCounted_);
    // Later passes only widen the balance range; a pass from row 0 is the one place it starts
    // anew.
    if (first == 0)
        ranges_.balance = {};
    sum(first, both, true, false);
    sum(freshCounted_, both, false, true);
    sumBoth(both, count);
    writeBalances(first, count);
    // When a column is missing, changes are not signalled, so nothing is kept fresh and the next
    // pass starts over.
    freshRows_ = followsChanges() ? count : 0;
    freshCounted_ = freshRows_;
}

void RunningBalances::adoptInitial(const QString& initialBalance, QString& from, size_t& freshRows)
{
    // An unchanged initial balance keeps the sums; a different one makes every row stale, since
    // each sum carries it.
    if (initialBalance != from) {
        from = initialBalance;
        freshRows = 0;
    }
}

void RunningBalances::sum(size_t from, size_t end, bool balances, bool counted)
{
    if (from >= end)
        return;
    double balance = balances ? (from > 0 ? balances_[from - 1] : routines::Util2Dble(initialBalance_, separators_))
                              : 0;
    double countedSum = counted
                            ? (from > 0 ? countedSums_[from - 1] : routines::Util2Dble(countedInitial_, separators_))
                            : 0;
    const Amounts* amounts = amounts_.data();
    // The range follows beside the balance, which waits on the one before
    // it: it costs the loop next to nothing.
    double lowest = ranges_.balance.lowest;
    double highest = ranges_.balance.highest;
    if (balances && counted) {
        for (size_t row = from; row < end; ++row) {
            balance = (balance - amounts[row].debit) + amounts[row].credit;
            balances_[row] = balance;
            lowest = std::min(lowest, balance);
            highest = std::max(highest, balance);
            if (amounts[row].counted)
                countedSum = (countedSum - amounts[row].debit) + amounts[row].credit;
            countedSums_[row] = countedSum;
        }
        ranges_.balance = {lowest, highest};
    } else if (balances) {
        for (size_t row = from; row < end; ++row) {
            balance = (balance - amounts[row].debit) + amounts[row].credit;
            balances_[row] = balance;
            lowest = std::min(lowest, balance);
            highest = std::max(highest, balance);
        }
        ranges_.balance = {lowest, highest};
    } else {
        for (size_t row = from; row < end; ++row) {
            if (amounts[row].counted)
                countedSum = (countedSum - amounts[row].debit) + amounts[row].credit;
            countedSums_[row] = countedSum;
        }
    }
}

void RunningBalances::sumBoth(size_t from, size_t end)
{
    // Each sum waits on the one before it, so the two run side by side: on
    // two threads over rows enough to be read in chunks, in one loop over
    // fewer, where handing one over would cost more than it saves.
    const qsizetype rows = from < end ? qsizetype(end - from) : 0;
    // With fewer than two chunks' worth of rows or a single thread, one loop does both sums.
    if (framework::ParallelChunks::ChunkCount(rows) < 2 || framework::ParallelChunks::ThreadCount() < 2) {
        sum(from, end, true, true);
        return;
    }
    // Part 0 writes only balances_ and the balance range, and part 1 writes only countedSums_, so
    // the two threads touch disjoint data.
    framework::ParallelChunks::Run(2, 2, [this, from, end](qsizetype part, qsizetype, int) {
        sum(from, end, part == 0, part == 1);
    });
}

void RunningBalances::readUnreadAmounts()
{
    const size_t first = std::min(unreadFirst_, amounts_.size());
    const size_t end = std::min(unreadEnd_, amounts_.size());
    if (first < end) {
        const qsizetype rows = qsizetype(end - first);
        const int chunks = framework::ParallelChunks::ChunkCount(rows);
        // Each chunk gathers the ranges of its own rows.
        std::vector<Ranges> ranges(size_t(std::max(chunks, 1)), ranges_);
        framework::ParallelChunks::Run(rows, chunks, [this, first, &ranges](qsizetype from, qsizetype to, int chunk) {
            Ranges& own = ranges[size_t(chunk)];
            for (qsizetype row = from; row < to; ++row) {
                const int at = int(first + size_t(row));
                // readAmounts skips rows already read, so a range holding read rows costs only
                // that check.
                readAmounts(at);
                own.debit.Take(amounts_[size_t(at)].debit);
                own.credit.Take(amounts_[size_t(at)].credit);
            }
        });
        for (const Ranges& chunk : ranges) {
            ranges_.debit.Take(chunk.debit.lowest);
            ranges_.debit.Take(chunk.debit.highest);
            ranges_.credit.Take(chunk.credit.lowest);
            ranges_.credit.Take(chunk.credit.highest);
        }
    }
    // Otherwise the rows were left marked unread, and the range stays so the next pass reads them
    // again.
    if (followsChanges())
        unreadFirst_ = unreadEnd_ = 0;
}

void RunningBalances::writeBalances(size_t first, size_t end)
{
    if (first >= end)
        return;
    // Given as numbers: an operation inserted before 100,000 others changes
    // every balance, and making their texts costs far more than the sums.
    list_.SetColumnNumbers(columns_.balance, int(first), std::span(balances_).subspan(first, end - first),
                           [separators = separators_](double balance) {
                               return routines::Dble2Util(balance, separators);
                           });
    writtenSeparators_ = separators_;
}

double RunningBalances::CountedSum(const QString& initialBalance)
{
    prepare();
    adoptInitial(initialBalance, countedInitial_, freshCounted_);
    const size_t count = amounts_.size();
    Q_ASSERT(freshCounted_ <= count);
    Q_ASSERT(count == size_t(list_.ListCount()));
    readUnreadAmounts();
    framework::ReserveWithSpare(countedSums_, count);
    countedSums_.resize(count);
    // Only the counted sums are brought up to date; freshRows_ and the balances are left for
    // Update.
    sum(freshCounted_, count, false, true);
    freshCounted_ = followsChanges() ? count : 0;
    return count > 0 ? countedSums_.back() : routines::Util2Dble(countedInitial_, separators_);
}

void RunningBalances::TakeAmounts(int first, std::span<const double> debits, std::span<const double> credits,
                                  std::span<const quint8> flags, quint8 counted,
                                  const framework::NumberSeparators& separators)
{
    prepare();
    // On any mismatch the rows stay unread and are read from their cells at the next pass. Amounts
    // made with separators other than the system's would differ from what reading gives.
    if (first < 0 || debits.size() != credits.size() || flags.size() != debits.size()
        || size_t(first) + debits.size() > amounts_.size() || separators != separators_ || !followsChanges())
        return;
    for (size_t at = 0; at < debits.size(); ++at) {
        const int row = first + int(at);
        Amounts& amounts = amounts_[size_t(row)];
        // A row already read keeps its amounts, so taking never replaces what reading found.
        if (amounts.read)
            continue;
        amounts.debit = debits[at];
        amounts.credit = credits[at];
        ranges_.debit.Take(amounts.debit);
        ranges_.credit.Take(amounts.credit);
        amounts.counted = (flags[at] & counted) != 0;
        amounts.read = true;
    }
    const size_t end = size_t(first) + debits.size();
    // The range is cleared only when the taken rows cover all of it. For example, unread [5, 20)
    // with first 5 and 15 amounts is cleared; otherwise reading skips the rows taken.
    if (unreadFirst_ >= size_t(first) && unreadEnd_ <= end)
        unreadFirst_ = unreadEnd_ = 0;
}

void RunningBalances::prepare()
{
    framework::NumberSeparators separators = framework::NumberSeparators::System();
    // Amounts parsed with the old separators are all stale, so everything is read again.
    if (separators != separators_) {
        separators_ = std::move(separators);
        forgetAll();
    } else if (!followsChanges() || amounts_.size() != size_t(list_.ListCount())) {
        forgetAll();
    }
}

bool RunningBalances::followsChanges() const
{
    return list_.ColumnCount() > std::max({columns_.mark, columns_.debit, columns_.credit, columns_.balance});
}

void RunningBalances::readAmounts(int row)
{
    Amounts& amounts = amounts_[size_t(row)];
    if (!amounts.read) {
        amounts.debit = amountOf_(row, columns_.debit, separators_);
        amounts.credit = amountOf_(row, columns_.credit, separators_);
        amounts.counted = counted_(list_.CellRef(row, columns_.mark));
        // A row is marked read only while changes are followed, so a row that is not followed is
        // read again at every pass. Each call touches only its own row, which lets chunks run side
        // by side.
        amounts.read = followsChanges();
    }
}

void RunningBalances::rowsInserted(int first, int last)
{
    // first may equal the size, which is an append; anything past it means the rows were not
    // followed.
    if (first < 0 || last < first || size_t(first) > amounts_.size()) {
        forgetAll();
        return;
    }
    const size_t added = size_t(last - first) + 1;
    // A register read fills its list at once: the rows come here, and the
    // first row typed after them must not move them.
    framework::ReserveWithSpare(amounts_, amounts_.size() + added);
    amounts_.insert(amounts_.begin() + first, added, Amounts{});
    // An unread range reaching past first shifts with the rows. Unread [3, 8) with 2 rows inserted
    // at 5 becomes [3, 10); with 2 rows inserted at 2 it becomes [5, 10).
    if (unreadEnd_ > size_t(first)) {
        unreadEnd_ += added;
        if (unreadFirst_ >= size_t(first))
            unreadFirst_ += added;
    }
    unreadRows(size_t(first), size_t(first) + added);
    staleFrom(first);
}

void RunningBalances::rowsRemoved(int first, int last)
{
    if (first < 0 || last < first || size_t(last) >= amounts_.size()) {
        forgetAll();
        return;
    }
    amounts_.erase(amounts_.begin() + first, amounts_.begin() + last + 1);
    // Still holding every unread row, the rows after the removed ones moved up.
    const size_t removed = size_t(last - first) + 1;
    // Unread [2, 10) with rows 4..5 removed becomes [2, 8). Unread [6, 10) with rows 4..7 removed
    // becomes [4, 6), where rows 8 and 9 now sit.
    unreadFirst_ = std::min(unreadFirst_, size_t(first));
    if (unreadEnd_ > size_t(first))
        unreadEnd_ = std::max(size_t(first), unreadEnd_ > removed ? unreadEnd_ - removed : 0);
    staleFrom(first);
}

void RunningBalances::rowsReordered(const std::vector<int>& order, int rowsBefore)
{
    if (size_t(rowsBefore) != amounts_.size()) {
        forgetAll();
        return;
    }
    // The amounts move with their rows, those of the rows left out are
    // dropped; every sum after the first row moved changes, and the sums are
    // the cheap part.
    framework::UninitializedVector<Amounts> moved = std::move(room_);
    framework::ReserveWithSpare(moved, order.size());
    moved.resize(order.size());
    framework::ParallelGather(order, amounts_.data(), moved.data());
    room_ = std::move(amounts_);
    amounts_ = std::move(moved);
    // The unread rows may lie anywhere now; reading skips the rows read.
    if (unreadFirst_ < unreadEnd_)
        unreadRows(0, amounts_.size());
    staleFrom(0);
    // Tells the layoutChanged that follows this reorder not to forget everything; the exchange in
    // layoutChanged clears the flag again.
    reorderFollowed_ = true;
}

void RunningBalances::layoutChanged()
{
    if (!std::exchange(reorderFollowed_, false))
        forgetAll();
}

void RunningBalances::cellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    const auto within = [&](int column) { return column >= firstColumn && column <= lastColumn; };
    const bool amountChanged = within(columns_.mark) || within(columns_.debit) || within(columns_.credit);
    if (!amountChanged && !within(columns_.balance))
        return;
    if (firstRow < 0 || lastRow >= int(amounts_.size())) {
        forgetAll();
        return;
    }
    // A balance cell changed alone only makes the sums stale, so the next Update writes them
    // again. Amount or mark changes also make the rows unread.
    if (amountChanged) {
        for (int row = firstRow; row <= lastRow; ++row)
            amounts_[size_t(row)].read = false;
        unreadRows(size_t(firstRow), size_t(lastRow) + 1);
    }
    staleFrom(firstRow);
}

void RunningBalances::forgetAll()
{
    // The balance range is left as it is here, because the next Update starts from row 0 and
    // resets it.
    room_ = {};
    framework::ReserveWithSpare(amounts_, size_t(list_.ListCount()));
    amounts_.assign(size_t(list_.ListCount()), Amounts{});
    unreadFirst_ = 0;
    unreadEnd_ = amounts_.size();
    // Every row is read again: the amounts' ranges start anew.
    ranges_.debit = {};
    ranges_.credit = {};
    freshRows_ = 0;
    freshCounted_ = 0;
}

void RunningBalances::staleFrom(int row)
{
    freshRows_ = std::min(freshRows_, size_t(row));
    freshCounted_ = std::min(freshCounted_, size_t(row));
}

void RunningBalances::unreadRows(size_t first, size_t end)
{
    // An empty range is replaced. Otherwise the two ranges merge into their hull, which may take
    // in read rows that reading then skips.
    if (unreadFirst_ >= unreadEnd_) {
        unreadFirst_ = first;
        unreadEnd_ = end;
        return;
    }
    unreadFirst_ = std::min(unreadFirst_, first);
    unreadEnd_ = std::max(unreadEnd_, end);
}
