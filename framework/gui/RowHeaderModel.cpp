/*
 * Mirrors only the top-level row count of another model as a one-column table that holds no data,
 * for a list view's row header. Each insertion or removal in the followed model is replayed as the
 * same number of rows added or dropped at the end, its size carried from the about-to signal to
 * the done signal in pending_. Layout changes and resets take the count from the model itself.
 */
#include "framework/gui/RowHeaderModel.h"

namespace framework {

RowHeaderModel::RowHeaderModel(const QAbstractItemModel& rows, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows.rowCount())
{
    follow(rows);
}

void RowHeaderModel::follow(const QAbstractItemModel& rows)
{
    using Model = QAbstractItemModel;
    connect(&rows, &Model::rowsAboutToBeInserted, this, [this](const QModelIndex& parent, int first, int last) {
        // Child rows are not rows of the list and change no count.
        if (parent.isValid())
            return;
        // Wherever the list inserts, rows are added at the end: inserting rows 3..5 into 10 gives
        // pending_ 3 and rows 10..12.
        pending_ = last - first + 1;
        beginInsertRows(QModelIndex(), rows_, rows_ + pending_ - 1);
    });
    connect(&rows, &Model::rowsInserted, this, [this](const QModelIndex& parent) {
        if (parent.isValid())
            return;
        rows_ += pending_;
        endInsertRows();
    });
    connect(&rows, &Model::rowsAboutToBeRemoved, this, [this](const QModelIndex& parent, int first, int last) {
        if (parent.isValid())
            return;
        pending_ = last - first + 1;
        // Removal drops the last rows: removing rows 2..3 of 10 tells rows 8..9.
        beginRemoveRows(QModelIndex(), rows_ - pending_, rows_ - 1);
    });
    connect(&rows, &Model::rowsRemoved, this, [this](const QModelIndex& parent) {
        if (parent.isValid())
            return;
        rows_ -= pending_;
        endRemoveRows();
    });
    // A reorder may leave rows out.
    connect(&rows, &Model::layoutChanged, this, [this, &rows] {
        const int count = rows.rowCount();
        if (count < rows_) {
            beginRemoveRows(QModelIndex(), count, rows_ - 1);
            rows_ = count;
            endRemoveRows();
        } else if (count > rows_) {
            beginInsertRows(QModelIndex(), rows_, count - 1);
            rows_ = count;
            endInsertRows();
        }
    });
    connect(&rows, &Model::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&rows, &Model::modelReset, this, [this, &rows] {
        rows_ = rows.rowCount();
        endResetModel();
    });
}

int RowHeaderModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int RowHeaderModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant RowHeaderModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

} // namespace framework
