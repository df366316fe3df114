/*
 * Holds a list box's rows as one TextColumn for each stored column plus one selection bit per row,
 * and shows the first columnCount_ columns to Qt views as a table model. Adding, inserting,
 * removing and reordering rows act on every stored column, the selection and each WaitingNumbers
 * together, so they keep the same row count. Numbers given to a column wait as numbers; CellRef
 * turns a number into text and keeps it when the text is needed, while Cell formats it without
 * storing it. A watcher, when set, is told the texts of one column with plus row counts as rows
 * arrive and minus counts as they leave. Selection changes go out as selectionChangedByModel and
 * the Change callback, and sorting asks CompareRows before falling back to a case-insensitive text
 * comparison.
 */
#include "framework/core/ListBoxModel.h"

#include "framework/core/ParallelChunks.h"

#include <QRegularExpression>
#include <algorithm>
#include <numeric>

namespace framework {
namespace {
// Returned by reference for a cell that does not exist, so the reference stays valid after the
// call.
const QString emptyText;
}

ListBoxModel::ListBoxModel(int columnCount, QObject* parent)
    : QAbstractTableModel(parent), columnCount_(std::max(columnCount, 0))
{
    // At least one stored column exists even when no columns are shown, so column 0 can take a
    // first cell.
    ensureColumns(std::max(columnCount_, 1));
}

ListBoxModel::~ListBoxModel() = default;

// ---- Rows ----

int ListBoxModel::ListCount() const
{
    // The selection holds one bit per row, so its size is the row count.
    return int(selected_.Size());
}

void ListBoxModel::AddRow(const QString& firstCell)
{
    InsertRow(ListCount(), firstCell);
}

void ListBoxModel::AddRowCells(const QStringList& cells)
{
    AddRowsCells({cells});
}

void ListBoxModel::AddRowsCells(const QList<QStringList>& rows)
{
    // The width starts at 1 when rows are given. That way rows with no cells still each add a row
    // with one empty cell.
    qsizetype width = rows.isEmpty() ? 0 : 1;
    for (const QStringList& cells : rows)
        width = std::max(width, cells.size());
    std::vector<TextColumn> columns(static_cast<size_t>(width));
    for (const QStringList& cells : rows) {
        // Short rows are padded with empty texts, so every built column has one entry per row.
        for (qsizetype column = 0; column < width; ++column)
            columns[size_t(column)].Append(column < cells.size() ? cells[column] : QString());
    }
    AddRowsByColumn(std::move(columns));
}

void ListBoxModel::AddRowsByColumn(QList<QStringList> columns)
{
    std::vector<TextColumn> made(size_t(columns.size()));
    for (qsizetype column = 0; column < columns.size(); ++column) {
        for (const QString& text : std::as_const(columns[column]))
            made[size_t(column)].Append(text);
        // Each list is freed once copied, so the texts are not held twice for the whole call.
        columns[column] = QStringList();
    }
    AddRowsByColumn(std::move(made));
}

void ListBoxModel::AddRowsByColumn(std::vector<TextColumn> columns)
{
    // The longest given column sets how many rows are added; Resize pads shorter columns and
    // stored columns that were not given.
    qsizetype added = 0;
    for (const TextColumn& cells : columns)
        added = std::max(added, cells.Size());
    if (added == 0)
        return;
    const int first = ListCount();
    // For example, 10 rows and a longest column of 3 announce rows 10 to 12.
    beginInsertRows(QModelIndex(), first, first + int(added) - 1);
    // When more columns are given than are stored, new stored columns are made, each constructed
    // with the current row count.
    ensureColumns(qsizetype(columns.size()));
    for (size_t column = 0; column < columns_.size(); ++column) {
        TextColumn& cells = columns_[column];
        if (column < columns.size())
            cells.Append(std::move(columns[column]));
        cells.Resize(first + added);
    }
    selected_.Resize(first + added);
    for (WaitingNumbers& numbers : numberColumns_)
        numbers.Resize(first + added);
    tellColumnTexts(watchedColumn_, first, first + added, 1);
    endInsertRows();
}

void ListBoxModel::Compact()
{
    for (TextColumn& cells : columns_)
        cells.Compact();
    textRoom_ = {};
    numberRoom_ = {};
}

void ListBoxModel::InsertRow(int row, const QString& firstCell)
{
    // An out-of-range row is clamped, so -1 inserts at the top and any row past the end appends.
    row = std::clamp(row, 0, ListCount());
    beginInsertRows(QModelIndex(), row, row);
    // Every stored column takes a cell, hidden ones too; only column 0 gets the given text.
    for (size_t column = 0; column < columns_.size(); ++column)
        columns_[column].Insert(row, column == 0 ? firstCell : QString());
    selected_.Insert(row, false);
    for (WaitingNumbers& numbers : numberColumns_)
        numbers.Insert(row);
    tellColumnTexts(watchedColumn_, row, row + 1, 1);
    endInsertRows();
}

void ListBoxModel::RemoveRow(int row)
{
    if (!validRow(row))
        return;
    // Read before the removal, since the row's bit is gone afterwards.
    const bool wasSelected = selected_.Test(row);
    beginRemoveRows(QModelIndex(), row, row);
    // The watcher is told the row's text leaves before the text is removed.
    tellColumnTexts(watchedColumn_, row, row + 1, -1);
    // Each column closes up on its own, side by side: at a million rows
    // each moves megabytes.
    const qsizetype columns = qsizetype(columns_.size());
    // The parts are the stored columns, then the selection, then each number column. With 3
    // columns and 1 number column, parts 0 to 2 are columns, 3 is the selection and 4 is the
    // number column.
    const qsizetype parts = columns + 1 + qsizetype(numberColumns_.size());
    // The parts run side by side only when ParallelChunks would split the row count into more than
    // one chunk, and then one part goes to each chunk.
    const int chunks = ParallelChunks::ChunkCount(ListCount()) > 1 ? int(parts) : 1;
    ParallelChunks::Run(parts, chunks, [&](qsizetype first, qsizetype end, int) {
        for (qsizetype part = first; part < end; ++part) {
            if (part < columns)
                columns_[size_t(part)].Remove(row);
            else if (part == columns)
                selected_.Remove(row);
            else
                numberColumns_[size_t(part - columns - 1)].Remove(row);
        }
    });
    endRemoveRows();
    // The scroll position may now point past the last row.
    clampScrollPosition();
    if (wasSelected) {
        // selectedCount_ is kept by hand and must drop with the removed selected row, or SelCount
        // and ListIndex would be wrong.
        --selectedCount_;
        raiseChange();
    }
}

void ListBoxModel::DeleteAllRows()
{
    // Taken before the reset clears the selection count.
    const bool hadSelection = selectedCount_ > 0;
    beginResetModel();
    // Every row's text is taken back from the watcher before the columns are cleared.
    tellColumnTexts(watchedColumn_, 0, ListCount(), -1);
    for (TextColumn& cells : columns_)
        cells.Clear();
    selected_.Resize(0);
    // Number columns are dropped outright; the next SetColumnNumbers makes them again, while the
    // stored text columns stay and are only cleared.
    numberColumns_.clear();
    textRoom_ = {};
    numberRoom_ = {};
    selectedCount_ = 0;
    endResetModel();
    clampScrollPosition();
    if (hadSelection)
        raiseChange();
}

// Stored columns only grow, and each new one is constructed with the current row count.
void ListBoxModel::ensureColumns(qsizetype count)
{
    while (qsizetype(columns_.size()) < count)
        columns_.emplace_back(ListCount());
}

// ---- Cells ----

QString ListBoxModel::Cell(int row, int column) const
{
    // A waiting number is formatted here on every call without being kept, unlike in CellRef.
    if (const WaitingNumbers* numbers = waitingNumbers(row, column))
        return numbers->TextOf(row);
    if (!validRow(row) || column < 0 || size_t(column) >= columns_.size())
        return QString();
    return columns_[size_t(column)].Text(row);
}

const QString& ListBoxModel::CellRef(int row, int column) const
{
    if (!validRow(row) || column < 0 || size_t(column) >= columns_.size())
        return emptyText;
    // Written to from a const method: columns_ is mutable, so CellRef can cache texts.
    TextColumn& cells = columns_[size_t(column)];
    // A cell whose number still waits gets its text made once and kept in the column, and the
    // number is marked made, so later calls only read the text. The assert forbids this write
    // inside a parallel pass.
    if (WaitingNumbers* numbers = waitingNumbers(row, column)) {
        Q_ASSERT_X(!ParallelChunks::InsideChunk(), "ListBoxModel::CellRef",
                   "a cell's text made and kept from inside a parallel pass");
        cells.SetText(row, numbers->TextOf(row));
        numbers->Made(row);
    }
    return cells.Text(row);
}

const QString& ListBoxModel::StoredCellRef(int row, int column) const
{
    if (!validRow(row) || column < 0 || size_t(column) >= columns_.size())
        return emptyText;
    // Unlike CellRef, this never makes text. A cell whose number still waits trips the assert and
    // reads as empty.
    if (waitingNumbers(row, column)) {
        Q_ASSERT_X(false, "ListBoxModel::StoredCellRef", "a cell still waiting as a number holds no text");
        return emptyText;
    }
    return columns_[size_t(column)].Text(row);
}

const TextColumn* ListBoxModel::StoredColumn(int column) const
{
    if (column < 0 || size_t(column) >= columns_.size())
        return nullptr;
    // No column is given while a number column exists for it, since some of its texts may not be
    // made yet.
    for (const WaitingNumbers& numbers : numberColumns_) {
        if (numbers.Column() == column)
            return nullptr;
    }
    return &columns_[size_t(column)];
}

std::optional<double> ListBoxModel::CellNumber(int row, int column) const
{
    const WaitingNumbers* numbers = waitingNumbers(row, column);
    if (!numbers)
        return std::nullopt;
    return numbers->Number(row);
}

void ListBoxModel::SetColumnNumbers(int column, int firstRow, std::span<const double> numbers,
                                    NumberFormatter formatter)
{
    // The numbers must fit within the existing rows: with 100 rows and firstRow 95, 5 numbers pass
    // and 6 are refused.
    if (column < 0 || firstRow < 0 || numbers.empty() || firstRow + qsizetype(numbers.size()) > selected_.Size())
        return;
    const auto given = std::find_if(numberColumns_.begin(), numberColumns_.end(),
                                    [column](const WaitingNumbers& waiting) { return waiting.Column() == column; });
    // All of a column's numbers are kept in one WaitingNumbers, found or made for it.
    WaitingNumbers& columnNumbers = given != numberColumns_.end() ? *given
                                                                  : numberColumns_.emplace_back(column, ListCount());
    // The stored text column is made too, so CellRef has a place to keep the numbers' texts.
    ensureColumns(column + 1);
    columnNumbers.Give(firstRow, numbers, std::move(formatter));
    emit columnWritten(column);
    // Hidden columns, at or past columnCount_, are not shown, so only columnWritten goes out for
    // them.
    if (column < columnCount_)
        emit dataChanged(index(firstRow, column), index(firstRow + int(numbers.size()) - 1, column), {Qt::DisplayRole});
}

void ListBoxModel::SetCell(int row, int column, const QString& text)
{
    // Nothing is announced when the write changes nothing.
    if (!writeCell(row, column, text))
        return;
    emit columnWritten(column);
    if (column < columnCount_) {
        const QModelIndex changed = index(row, column);
        emit dataChanged(changed, changed, {Qt::DisplayRole});
    }
}

void ListBoxModel::SetColumnCells(int column, int firstRow, const QStringList& texts)
{
    // One dataChanged covers the first to the last changed row, unchanged rows between them
    // included.
    int firstChanged = -1;
    int lastChanged = -1;
    for (qsizetype at = 0; at < texts.size(); ++at) {
        const int row = firstRow + int(at);
        if (!writeCell(row, column, texts.at(at)))
            continue;
        if (firstChanged < 0)
            firstChanged = row;
        lastChanged = row;
    }
    if (firstChanged < 0)
        return;
    emit columnWritten(column);
    if (column < columnCount_)
        emit dataChanged(index(firstChanged, column), index(lastChanged, column), {Qt::DisplayRole});
}

bool ListBoxModel::writeCell(int row, int column, const QString& text)
{
    if (!validRow(row) || column < 0)
        return false;
    // Writing an empty text to a column not yet stored changes nothing, since a missing column
    // already reads as empty; any other text makes the column.
    if (size_t(column) >= columns_.size()) {
        if (text.isEmpty())
            return false;
        ensureColumns(column + 1);
    }
    // Read through CellRef so that a waiting number is made into text first. The comparison and
    // the watcher then see the shown text, and the number no longer overrides the new text.
    const QString& cell = CellRef(row, column);
    if (cell == text)
        return false;
    // The watcher loses the old text and gains the new one, one row each.
    if (column == watchedColumn_) {
        watcher_(cell, -1);
        watcher_(text, 1);
    }
    columns_[size_t(column)].SetText(row, text);
    return true;
}

QStringList ListBoxModel::RowCells(int row) const
{
    if (!validRow(row))
        return QStringList();
    // Trailing empty cells are dropped: the cells "a", "", "b", "" give three.
    qsizetype width = qsizetype(columns_.size());
    while (width > 0 && CellRef(row, int(width - 1)).isEmpty())
        --width;
    QStringList cells;
    cells.reserve(width);
    for (qsizetype column = 0; column < width; ++column)
        cells.append(CellRef(row, int(column)));
    return cells;
}

void ListBoxModel::WatchColumnTexts(int column, ColumnTextsHandler handler)
{
    // A null handler or a negative column stops the watching.
    watchedColumn_ = handler && column >= 0 ? column : -1;
    watcher_ = std::move(handler);
    // The watched column is made if missing so tellColumnTexts can index it; with -1 this asks for
    // no columns and does nothing.
    ensureColumns(watchedColumn_ + 1);
    // The new watcher is told every existing row's text at once.
    tellColumnTexts(watchedColumn_, 0, ListCount(), 1);
}

// sign is +1 for texts arriving and -1 for texts leaving, and each text is told as sign times its
// row count.
void ListBoxModel::tellColumnTexts(int column, qsizetype first, qsizetype end, qsizetype sign) const
{
    if (column < 0 || !watcher_)
        return;
    const TextColumn& cells = columns_[size_t(column)];
    // Many rows, as a document read, are told a text at a time: a register
    // of a million rows holds a few hundred descriptions.
    constexpr qsizetype kCountedRows = 4096;
    // From 4096 rows up, the column counts its own texts; below that, runs of equal neighbouring
    // texts are joined.
    if (end - first >= kCountedRows) {
        cells.CountTexts(first, end,
                         [this, sign](const QString& text, qsizetype rows) { watcher_(text, sign * rows); });
        return;
    }
    // Rows repeating a text mostly share it: a run of them is told at once.
    qsizetype runStart = first;
    // The loop runs up to and including end so that the last run is told. For the texts a, a, b,
    // row 2 closes the run of a as 2 rows, and row 3 closes b as 1.
    for (qsizetype row = first + 1; row <= end; ++row) {
        // Either shared storage or an equal text extends the run.
        if (row < end && (cells.SharesText(row, runStart) || cells.Text(row) == cells.Text(runStart)))
            continue;
        if (runStart < end)
            watcher_(cells.Text(runStart), sign * (row - runStart));
        runStart = row;
    }
}

// ---- Columns and heading ----

int ListBoxModel::ColumnCount() const
{
    return columnCount_;
}

void ListBoxModel::SetColumnCount(int count)
{
    // A reset, since columns may appear in or vanish from the views.
    beginResetModel();
    columnCount_ = std::max(count, 0);
    ensureColumns(columnCount_);
    endResetModel();
}

QString ListBoxModel::Heading() const
{
    return heading_.join(QLatin1Char('\t'));
}

void ListBoxModel::SetHeading(const QString& tabJoined)
{
    // Kept as one string per column, split at tabs; the list may be longer or shorter than the
    // column count.
    heading_ = tabJoined.split(QLatin1Char('\t'));
    if (columnCount_ > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount_ - 1);
}

QString ListBoxModel::HeadingText(int column) const
{
    return column >= 0 && column < heading_.size() ? heading_[column] : QString();
}

void ListBoxModel::SetSpokenHeading(int column, const QString& name)
{
    // headerData gives this name for AccessibleTextRole in place of the shown heading.
    spokenHeadings_.insert(column, name);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString ListBoxModel::ColumnWidths() const
{
    return columnWidths_;
}

void ListBoxModel::SetColumnWidths(const QString& widths)
{
    columnWidths_ = widths;
}

// ---- Selection ----

int ListBoxModel::ListIndex() const
{
    // The first selected row, or -1 when no row is selected.
    if (selectedCount_ == 0)
        return -1;
    return int(selected_.FindFirst());
}

void ListBoxModel::SetListIndex(int row)
{
    // Clears the whole selection and then selects just this row. An invalid row such as -1 leaves
    // nothing selected, and Change is raised even when nothing changed.
    if (selectedCount_ > 0)
        selected_.ClearAll();
    selectedCount_ = 0;
    if (validRow(row)) {
        selected_.Set(row, true);
        selectedCount_ = 1;
    }
    raiseChange();
}

int ListBoxModel::SelCount() const
{
    return selectedCount_;
}

bool ListBoxModel::Selected(int row) const
{
    return validRow(row) && selected_.Test(row);
}

int ListBoxModel::NextSelected(int from, bool selected) const
{
    return int(selected_.FindNext(from, selected));
}

void ListBoxModel::SetSelected(int row, bool selected)
{
    // Setting a row to the state it already has raises nothing and keeps the count right.
    if (!validRow(row) || selected_.Test(row) == selected)
        return;
    selected_.Set(row, selected);
    selectedCount_ += selected ? 1 : -1;
    raiseChange();
}

void ListBoxModel::raiseChange()
{
    emit selectionChangedByModel();
    // Views hear the signal; Change is the owner's callback, called only when set.
    if (Change)
        Change();
}

// ---- Scrolling ----

int ListBoxModel::ScrollPosition() const
{
    return scrollPosition_;
}

void ListBoxModel::SetScrollPosition(int row)
{
    // Clamped to between 0 and the last row; with no rows the position is 0.
    const int clamped = std::clamp(row, 0, std::max(ListCount() - 1, 0));
    if (clamped == scrollPosition_)
        return;
    scrollPosition_ = clamped;
    emit scrollPositionChanged(scrollPosition_);
}

void ListBoxModel::clampScrollPosition()
{
    // Clamps the current position again after rows went away; a signal goes out only if it moves.
    SetScrollPosition(scrollPosition_);
}

int ListBoxModel::VisibleRowCount() const
{
    return visibleRowCount_;
}

void ListBoxModel::SetVisibleRowCount(int rows)
{
    visibleRowCount_ = std::max(rows, 0);
}

// ---- Sorting ----

int ListBoxModel::ColumnSortDirection(int column) const
{
    // A column whose direction was never set sorts ascending.
    if (column < 0 || size_t(column) >= sortDirections_.size())
        return SortAscending;
    return sortDirections_[size_t(column)];
}

void ListBoxModel::SetColumnSortDirection(int column, int direction)
{
    if (column < 0)
        return;
    if (size_t(column) >= sortDirections_.size())
        sortDirections_.resize(size_t(column) + 1, SortAscending);
    // Any negative direction means descending, and anything else ascending.
    sortDirections_[size_t(column)] = direction < 0 ? SortDescending : SortAscending;
}

int ListBoxModel::SortedColumn() const
{
    return sortedColumn_;
}

void ListBoxModel::SetSortedColumn(int column)
{
    // Only records the column; Sort and PressHeader do the sorting.
    sortedColumn_ = column;
}

bool ListBoxModel::sortsAfter(int a, int b, int column) const
{
    int result = 0;
    // CompareRows returns true when it decided the pair, setting result to 1 when a sorts after b;
    // otherwise the texts are compared without regard to case.
    if (CompareRows && CompareRows(a, b, column, result))
        return result == 1;
    return QString::compare(CellRef(a, column), CellRef(b, column), Qt::CaseInsensitive) > 0;
}

std::vector<int> ListBoxModel::Sort()
{
    const int column = sortedColumn_;
    // With no sorted column or fewer than two rows, nothing moves and the order is empty.
    if (column < 0 || selected_.Size() < 2)
        return {};
    // Comparisons may answer "after" or "not after" only (never "equal"), so
    // "a before b" is taken as "b after a": a strict weak order whenever the
    // comparison is consistent, and rows that tie keep their order.
    std::vector<int> order(size_t(selected_.Size()));
    std::iota(order.begin(), order.end(), 0);
    const bool descending = ColumnSortDirection(column) == SortDescending;
    const auto sortsBefore = [&](int a, int b) {
        // Ascending, a goes before b when b sorts after a; descending, when a sorts after b.
        return descending ? sortsAfter(a, b, column) : sortsAfter(b, a, column);
    };
    // A list saved in order comes back in order: nothing moves, and the views
    // need not lay it out again.
    if (std::is_sorted(order.begin(), order.end(), sortsBefore))
        return {};
    std::stable_sort(order.begin(), order.end(), sortsBefore);
    // The returned order maps each new position to the old row now there: order[0] is the old
    // index of the first row.
    Reorder(order);
    return order;
}

void ListBoxModel::Reorder(const std::vector<int>& order, std::initializer_list<int> emptied)
{
    const int rowsBefore = ListCount();
    // order lists, for each new position, the old row placed there. It may be shorter than the
    // list, and rows left out are dropped.
    if (qsizetype(order.size()) > rowsBefore)
        return;
    std::vector<int> newRowOf(size_t(rowsBefore), -1);
    // A shorter order always changes the list; a full one changes it only when some row moves.
    bool moved = int(order.size()) != rowsBefore;
    for (size_t to = 0; to < order.size(); ++to) {
        const int from = order[to];
        // An out-of-range or repeated old row rejects the whole reorder before anything changes.
        if (!validRow(from) || newRowOf[size_t(from)] >= 0)
            return;
        // With 3 rows and the order {2, 0}, newRowOf becomes {1, -1, 0}, and row 1 is dropped.
        newRowOf[size_t(from)] = int(to);
        moved = moved || from != int(to);
    }
    if (!moved)
        return;
    // Announced before any data moves, as Qt's layout protocol requires.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Emptied first: the rows left out then let go of the texts they hold.
    for (const int column : emptied)
        emptyColumn(column);
    // Rows left out release their texts and lose their selection before the columns gather the
    // rows that are kept.
    const bool selectionLeft = int(order.size()) < rowsBefore && emptyRowsLeftOut(newRowOf);
    // One column after the other, each gathered by every thread into the
    // room the one before it left: fresh room is pages the system has to
    // hand out and clear first. The room the last column left is kept for
    // the next reorder, which then takes none anew.
    for (TextColumn& cells : columns_)
        cells.Reorder(order, newRowOf, textRoom_);
    selected_.Reorder(order);
    for (WaitingNumbers& numbers : numberColumns_)
        numbers.Reorder(order, numberRoom_);
    // Sent with the old row count, so listeners can map old rows to new ones.
    emit rowsReordered(order, rowsBefore);
    // Persistent indexes follow their rows, and those on dropped rows become invalid.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& old : before) {
        const int row = newRowOf[size_t(old.row())];
        after << (row >= 0 ? index(row, old.column()) : QModelIndex());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    clampScrollPosition();
    // When selected rows were dropped the count changed, so Change is raised; otherwise selected
    // rows only moved and just the views are told.
    if (selectionLeft)
        raiseChange();
    else if (selectedCount_ > 0)
        emit selectionChangedByModel();
}

void ListBoxModel::emptyColumn(int column)
{
    if (column < 0 || size_t(column) >= columns_.size())
        return;
    const bool watched = column == watchedColumn_;
    // The watcher hears the old texts leave and the emptied ones arrive, so it matches the column
    // afterwards.
    if (watched)
        tellColumnTexts(column, 0, ListCount(), -1);
    columns_[size_t(column)].EmptyEveryRow();
    if (watched)
        tellColumnTexts(column, 0, ListCount(), 1);
    // Any number waiting in this column is told that none waits, so the cells read from the
    // emptied texts.
    for (WaitingNumbers& numbers : numberColumns_)
        if (numbers.Column() == column)
            numbers.NoneWaits();
    emit columnWritten(column);
}

bool ListBoxModel::emptyRowsLeftOut(const std::vector<int>& newRowOf)
{
    bool selectionLeft = false;
    for (size_t row = 0; row < newRowOf.size(); ++row) {
        if (newRowOf[row] >= 0)
            continue;
        tellColumnTexts(watchedColumn_, qsizetype(row), qsizetype(row) + 1, -1);
        // The columns gather the rows kept: the texts of these must be let go.
        for (TextColumn& cells : columns_)
            cells.SetText(qsizetype(row), QString());
        if (selected_.Test(qsizetype(row))) {
            selected_.Set(qsizetype(row), false);
            --selectedCount_;
            selectionLeft = true;
        }
    }
    return selectionLeft;
}

void ListBoxModel::PressHeader(int column)
{
    // HeaderPressed, when set and returning true, takes over the press, and no sort happens.
    if (HeaderPressed && HeaderPressed(column))
        return;
    sortedColumn_ = column;
    Sort();
}

void ListBoxModel::ClickHeader(int column)
{
    // A click on the column already sorted flips its direction; a click on another column keeps
    // that column's own direction.
    if (column == sortedColumn_)
        SetColumnSortDirection(column, -ColumnSortDirection(column));
    PressHeader(column);
}

void ListBoxModel::DoubleClickRow(int row)
{
    if (validRow(row) && DoubleClick)
        DoubleClick();
}

// ---- QAbstractTableModel ----

int ListBoxModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the root has rows.
    return parent.isValid() ? 0 : ListCount();
}

int ListBoxModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

QVariant ListBoxModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::AccessibleTextRole) {
        // SpokenCell may supply the text to speak; when it gives none, the shown text is cleaned
        // up for speech.
        if (SpokenCell) {
            if (std::optional<QString> said = SpokenCell(index.row(), index.column()))
                return *said;
        }
        return spokenText(CellRef(index.row(), index.column()));
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    // CellRef makes and keeps the texts of waiting numbers as rows are painted.
    return CellRef(index.row(), index.column());
}

QString ListBoxModel::spokenText(const QString& text)
{
    // Dots or dashes drawn to lead the eye along a row (". . . .", "-----"),
    // and the bullets that set rows apart, are read aloud one by one.
    static const QRegularExpression leaders(QStringLiteral("(?:[.\\-\\x{2022}]\\s*){3,}|\\x{2022}+"));
    QString spoken = text;
    // "Total . . . 5" becomes "Total  5". A row of "-----" becomes empty after trimming and is
    // therefore spoken as a single space.
    spoken.replace(leaders, QStringLiteral(" "));
    // Not simplified: an amount's group separators are spaces to it.
    spoken = spoken.trimmed();
    // An empty text would have the shown one read instead.
    return spoken.isEmpty() && !text.isEmpty() ? QStringLiteral(" ") : spoken;
}

QVariant ListBoxModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    // Screen readers get the spoken heading when one was set, and otherwise the shown heading.
    if (role == Qt::AccessibleTextRole)
        return spokenHeadings_.value(section, HeadingText(section));
    return role == Qt::DisplayRole ? QVariant(HeadingText(section)) : QVariant();
}

} // namespace framework
