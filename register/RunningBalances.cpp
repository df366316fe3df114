#include "register/RunningBalances.h"

#include "framework/core/ListBoxModel.h"
#include "framework/core/ParallelChunks.h"
#include "text/AmountText.h"

#include <algorithm>

RunningBalances::RunningBalances(framework::ListBoxModel& list, Columns columns, CountedMark counted)
    : list_(list), columns_(columns), counted_(std::move(counted))
{
    using Model = framework::ListBoxModel;
    connections_ = {
        QObject::connect(&list, &Model::rowsInserted,
                         [this](const QModelIndex&, int first, int last) { rowsInserted(first, last); }),
        QObject::connect(&list, &Model::rowsRemoved,
                         [this](const QModelIndex&, int first, int last) { rowsRemoved(first, last); }),
        QObject::connect(&list, &Model::dataChanged,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             cellsChanged(topLeft.row(), bottomRight.row(), topLeft.column(), bottomRight.column());
                         }),
        QObject::connect(&list, &Model::layoutChanged, [this] { forgetAll(); }),
        QObject::connect(&list, &Model::modelReset, [this] { forgetAll(); }),
        QObject::connect(&list, &Model::rowsMoved, [this] { forgetAll(); }),
        QObject::connect(&list, &Model::columnsInserted, [this] { forgetAll(); }),
        QObject::connect(&list, &Model::columnsRemoved, [this] { forgetAll(); }),
    };
    forgetAll();
}

RunningBalances::~RunningBalances()
{
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
}

void RunningBalances::Update(const QString& initialBalance)
{
    prepare();
    if (initialBalance != initialBalance_) {
        initialBalance_ = initialBalance;
        freshRows_ = 0;
    }
    const size_t count = amounts_.size();
    const size_t first = freshRows_;
    Q_ASSERT(first <= count);
    Q_ASSERT(count == size_t(list_.ListCount()) && first <= balances_.size());
    readAmounts(first, count);
    balances_.resize(count);
    double balance = first > 0 ? balances_[first - 1] : routines::Util2Dble(initialBalance_, separators_);
    for (size_t row = first; row < count; ++row) {
        const Amounts& amounts = amounts_[row];
        balance = (balance - amounts.debit) + amounts.credit;
        balances_[row] = balance;
    }
    writeBalances(first, count);
    freshRows_ = followsChanges() ? count : 0;
}

void RunningBalances::readAmounts(size_t first, size_t end)
{
    const qsizetype rows = qsizetype(end - first);
    framework::ParallelChunks::Run(rows, framework::ParallelChunks::ChunkCount(rows),
                                   [this, first](qsizetype from, qsizetype to, int) {
                                       for (qsizetype row = from; row < to; ++row)
                                           amountsOf(int(first + size_t(row)));
                                   });
}

void RunningBalances::writeBalances(size_t first, size_t end)
{
    // Written by blocks: the views are told a few times only, and the new
    // texts of a whole register never live beside all the old ones.
    constexpr size_t kBlock = 65536;
    for (size_t block = first; block < end; block += kBlock) {
        const size_t rows = std::min(kBlock, end - block);
        QStringList texts;
        texts.reserve(qsizetype(rows));
        for (size_t row = block; row < block + rows; ++row)
            texts.append(routines::Dble2Util(balances_[row], separators_));
        list_.SetColumnCells(columns_.balance, int(block), texts);
    }
}

double RunningBalances::CountedSum(const QString& initialBalance)
{
    prepare();
    if (initialBalance != countedInitial_) {
        countedInitial_ = initialBalance;
        freshCounted_ = 0;
    }
    const size_t count = amounts_.size();
    Q_ASSERT(freshCounted_ <= count);
    Q_ASSERT(count == size_t(list_.ListCount()) && freshCounted_ <= countedSums_.size());
    readAmounts(freshCounted_, count);
    countedSums_.resize(count);
    double sum =
        freshCounted_ > 0 ? countedSums_[freshCounted_ - 1] : routines::Util2Dble(countedInitial_, separators_);
    for (size_t row = freshCounted_; row < count; ++row) {
        const Amounts& amounts = amountsOf(int(row));
        if (amounts.counted)
            sum = (sum - amounts.debit) + amounts.credit;
        countedSums_[row] = sum;
    }
    freshCounted_ = followsChanges() ? count : 0;
    return sum;
}

void RunningBalances::prepare()
{
    framework::NumberSeparators separators = framework::NumberSeparators::System();
    if (separators.decimalPoint != separators_.decimalPoint
        || separators.groupSeparator != separators_.groupSeparator) {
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

const RunningBalances::Amounts& RunningBalances::amountsOf(int row)
{
    Amounts& amounts = amounts_[size_t(row)];
    if (!amounts.read) {
        amounts.debit = routines::Util2Dble(list_.CellRef(row, columns_.debit), separators_);
        amounts.credit = routines::Util2Dble(list_.CellRef(row, columns_.credit), separators_);
        amounts.counted = counted_(list_.CellRef(row, columns_.mark));
        amounts.read = followsChanges();
    }
    return amounts;
}

void RunningBalances::rowsInserted(int first, int last)
{
    if (first < 0 || last < first || size_t(first) > amounts_.size()) {
        forgetAll();
        return;
    }
    amounts_.insert(amounts_.begin() + first, size_t(last - first + 1), Amounts{});
    staleFrom(first);
}

void RunningBalances::rowsRemoved(int first, int last)
{
    if (first < 0 || last < first || size_t(last) >= amounts_.size()) {
        forgetAll();
        return;
    }
    amounts_.erase(amounts_.begin() + first, amounts_.begin() + last + 1);
    staleFrom(first);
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
    if (amountChanged) {
        for (int row = firstRow; row <= lastRow; ++row)
            amounts_[size_t(row)].read = false;
    }
    staleFrom(firstRow);
}

void RunningBalances::forgetAll()
{
    amounts_.assign(size_t(list_.ListCount()), Amounts{});
    freshRows_ = 0;
    freshCounted_ = 0;
}

void RunningBalances::staleFrom(int row)
{
    freshRows_ = std::min(freshRows_, size_t(row));
    freshCounted_ = std::min(freshCounted_, size_t(row));
}
