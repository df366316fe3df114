#pragma once

#include <QAbstractTableModel>

namespace framework {

// What a list view's row header is told of its list: how many rows it has,
// not where they were inserted or removed. The header keeps a record per
// row, and every row of a list view has the same height and none is hidden,
// so the records are all alike: told of a row at the top of a million, Qt's
// header moves them all, the first time into a block of pages the system
// hands out anew; told of it at the end, it adds one record there.
class RowHeaderModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RowHeaderModel(const QAbstractItemModel& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void follow(const QAbstractItemModel& rows);

    int rows_ = 0;
    // Rows the list is about to insert or remove, told at the end.
    int pending_ = 0;
};

} // namespace framework
