#pragma once

#include "framework/core/NumberText.h"
#include "framework/core/UninitializedVector.h"

#include <QMetaObject>
#include <QString>
#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace framework {
class ListBoxModel;
}

// The running balances of a register, and the sum of its counted rows (the
// pointed ones for the bank balance), kept between passes so that a pass
// reads and writes only the rows changed since the previous one: a register
// of 100,000 rows gets one operation inserted in its middle many times a
// session, and every pass over all of it parsed 200,000 amounts.
//
// It follows the list's signals. A row inserted, removed or whose mark,
// debit, credit or balance cell changed makes the sums from that row on
// stale; a sort or a reset makes all of them stale. The amounts read from the
// rows stay with their rows, through a sort too. A pass gives exactly the
// texts and the numbers a pass over the whole register gives: the same sums
// in the same order.
//
// Even so a pass is linear in the rows after the first change (each sum
// depends on the one before): an operation inserted before a million others
// costs a million additions. So the balances go to the list as numbers,
// whose texts are made only for the rows shown, printed or saved, and the
// two sums run side by side in one loop.
class RunningBalances
{
public:
    struct Columns
    {
        int mark;
        int debit;
        int credit;
        int balance;
    };
    // The lowest and the highest of one kind of amount.
    struct Range
    {
        double lowest = 0;
        double highest = 0;

        void Take(double amount)
        {
            lowest = std::min(lowest, amount);
            highest = std::max(highest, amount);
        }
    };
    struct Ranges
    {
        Range debit;
        Range credit;
        Range balance;
    };
    using CountedMark = std::function<bool(const QString& mark)>;
    // The amount of a debit or credit cell as Util2Dble reads its text with
    // separators; called for rows apart on several threads at once.
    using AmountOf = std::function<double(int row, int column, const framework::NumberSeparators& separators)>;

    RunningBalances(framework::ListBoxModel& list, Columns columns, CountedMark counted, AmountOf amountOf);
    ~RunningBalances();
    RunningBalances(const RunningBalances&) = delete;
    RunningBalances& operator=(const RunningBalances&) = delete;

    // Writes every row's running balance (display form), starting from the
    // initial balance (display or plain form). The counted sums from that
    // initial balance are brought up to date on the way.
    void Update(const QString& initialBalance);
    // The initial balance plus the credits minus the debits of the counted
    // rows, in register order.
    double CountedSum(const QString& initialBalance);
    // The amounts of the rows from first on, as read from their debit and
    // credit cells with separators, by who just wrote those cells: taken
    // rather than read again while they are unread and the separators the
    // system's. flags[i] & counted tells whether row first + i is counted,
    // as its mark cell would: its mark need not be read back.
    void TakeAmounts(int first, std::span<const double> debits, std::span<const double> credits,
                     std::span<const quint8> flags, quint8 counted, const framework::NumberSeparators& separators);

    // The separators the balance texts are made with, those of the last
    // pass that wrote balances: the list makes every balance waiting as a
    // number with the formatter it was last given.
    const framework::NumberSeparators& Separators() const { return writtenSeparators_; }

    // Every debit, credit and running balance of the last Update lies
    // within these (0 too), gathered as the amounts are read and the
    // balances summed, so that a view can size its amount columns without
    // reading a million rows. Only reading every row again narrows the
    // amounts' ranges, and a pass from the first row the balances', so an
    // amount changed or removed since may leave them wider than needed.
    const Ranges& AmountRanges() const { return ranges_; }

private:
    // Made as Amounts{} (zeros, unread): left unwritten when a reorder
    // makes room to move them into.
    struct Amounts
    {
        double debit;
        double credit;
        bool counted;
        bool read;
    };

    // Drops what the separators or the list's shape no longer vouch for.
    void prepare();
    // Makes every sum from initialBalance stale when it differs from the
    // one they were made from.
    static void adoptInitial(const QString& initialBalance, QString& from, size_t& freshRows);
    // True while every change of the amount and balance cells is signalled:
    // a cell beyond the list's columns changes silently.
    bool followsChanges() const;
    // Reads the amounts of a row not read yet. Rows apart may be read at
    // the same time.
    void readAmounts(int row);
    // The amounts of every row not read yet, side by side.
    void readUnreadAmounts();
    // The sums of the rows from..end, the running balances when balances
    // is true, the counted sums when counted is true.
    void sum(size_t from, size_t end, bool balances, bool counted);
    // Both sums over the rows from..end.
    void sumBoth(size_t from, size_t end);
    // Writes the balance texts of the rows first to end (excluded).
    void writeBalances(size_t first, size_t end);
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowsReordered(const std::vector<int>& order, int rowsBefore);
    // Forgets every row, unless the change is a reorder just followed.
    void layoutChanged();
    void cellsChanged(int firstRow, int lastRow, int firstColumn, int lastColumn);
    void forgetAll();
    void staleFrom(int row);
    void unreadRows(size_t first, size_t end);

    framework::ListBoxModel& list_;
    const Columns columns_;
    const CountedMark counted_;
    const AmountOf amountOf_;
    std::vector<QMetaObject::Connection> connections_;
    framework::NumberSeparators separators_;
    framework::NumberSeparators writtenSeparators_;
    framework::UninitializedVector<Amounts> amounts_;
    // Where the amounts were before the last reorder, kept for the next:
    // gathering into fresh room has the system hand out and clear 24 bytes
    // a row first, which took longer than the gathering itself.
    framework::UninitializedVector<Amounts> room_;
    // Every row whose amounts are not read lies in [unreadFirst_, unreadEnd_).
    size_t unreadFirst_ = 0;
    size_t unreadEnd_ = 0;
    // balances_[row] for rows below freshRows_, from initialBalance_;
    // countedSums_[row] for rows below freshCounted_, from countedInitial_.
    std::vector<double> balances_;
    QString initialBalance_;
    size_t freshRows_ = 0;
    std::vector<double> countedSums_;
    QString countedInitial_;
    size_t freshCounted_ = 0;
    Ranges ranges_;
    // Set by a reorder followed, until its layoutChanged.
    bool reorderFollowed_ = false;
};
