#pragma once

#include "framework/core/Color.h"
#include "framework/core/RowBits.h"
#include "framework/core/TextColumn.h"
#include "framework/core/WaitingNumbers.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace framework {

// A list box without a display: rows of text cells addressed by row and
// column, both counted from 0, with its own selection, scroll position,
// heading and sorting. A cell beyond the column count keeps its text all the
// same (hidden columns). Views (QTableView) show it through the
// QAbstractTableModel interface; the account code uses the list box names.
//
// Cells are kept column by column (TextColumn): a list of a million rows
// costs no allocation per row, rows repeating a text share it, and the
// passes over one column (balances, dates, descriptions) read consecutive
// memory. Sorting orders a permutation and moves each column once.
class ListBoxModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Sort directions of ColumnSortDirection.
    static constexpr int SortAscending = 1;
    static constexpr int SortDescending = -1;

    // True when the handler set result: 1 means row1 sorts after row2 in the
    // ascending direction, any other value that it does not. False lets the
    // list compare the two cells as text.
    using CompareRowsHandler = std::function<bool(int row1, int row2, int column, int& result)>;
    // True when the handler did the sorting itself.
    using HeaderPressedHandler = std::function<bool(int column)>;
    using EventHandler = std::function<void()>;
    // The colour of a cell's own background, or nothing for the list's own
    // (the palette's base, or the selection's). A cell on a colour of its
    // own draws its text in black or white, whichever reads on it.
    using CellBackgroundColorHandler = std::function<std::optional<Color>(int row, int column)>;
    // Called with a painter whose clip covers exactly the cell; True when the
    // handler drew the cell itself.
    using CellBackgroundPaintHandler = std::function<bool(QPainter& g, const QRect& cell, int row, int column)>;
    // Told that delta more cells (fewer when negative) of the watched column
    // hold text, so that a summary of the column can follow it.
    using ColumnTextsHandler = std::function<void(const QString& text, qsizetype delta)>;
    // The pen left on the painter is the colour of the cell's text, taken
    // darker or lighter where it would not read on the cell's background;
    // (x, y) is where the text is drawn. True when the handler drew the text
    // itself.
    using CellTextPaintHandler = std::function<bool(QPainter& g, const QRect& cell, int row, int column, int x, int y)>;
    // What a screen reader says of a cell whose marks stand for words;
    // nothing for its text without leaders.
    using SpokenCellHandler = std::function<std::optional<QString>(int row, int column)>;
    // Makes the text of a number given to a column (SetColumnNumbers).
    using NumberFormatter = WaitingNumbers::Formatter;

    explicit ListBoxModel(int columnCount = 1, QObject* parent = nullptr);
    ~ListBoxModel() override;

    // Rows.
    int ListCount() const;
    // A new row at the end, holding text in column 0 and empty cells.
    void AddRow(const QString& firstCell = QString());
    // A new row at the end holding these cells, column 0 first.
    void AddRowCells(const QStringList& cells);
    // AddRowCells of each row in turn, the views told once.
    void AddRowsCells(const QList<QStringList>& rows);
    // New rows at the end given column by column: columns[c][i] is cell c of
    // the i-th new row. Rows without a cell in a column get an empty one.
    void AddRowsByColumn(QList<QStringList> columns);
    // The same, the new rows' cells already made as columns (reading a
    // document on several threads).
    void AddRowsByColumn(std::vector<TextColumn> columns);
    // A new row at index row (at the end when row is beyond the last).
    void InsertRow(int row, const QString& firstCell = QString());
    void RemoveRow(int row);
    void DeleteAllRows();
    // Gives back the room of rows that left: after many rows were taken
    // back at once (an import stopped), the columns would keep it as long
    // as the list lives. The rows and their texts stay as they are.
    void Compact();

    // Cells; a cell outside the rows reads as "" and is not written.
    // Cell may be read from several threads at once: the text of a cell
    // given as a number is made for the call and not kept.
    QString Cell(int row, int column) const;
    // The cell read without a copy (fast paths: comparisons, sums, views).
    // A cell given as a number gets its text here and keeps it: one thread
    // at a time, never inside a chunk of a parallel pass (asserted).
    const QString& CellRef(int row, int column) const;
    // The text a cell holds, read without a copy and never written, so that
    // several threads may read at once (the passes of ParallelChunks). A
    // cell still waiting as a number holds no text yet: asking it is a fault
    // (asserted), and it reads as "" then. Read such a cell with Cell or
    // CellNumber.
    const QString& StoredCellRef(int row, int column) const;
    // The cells of a column as they are stored, to group its rows by their
    // texts (TextColumn::RowNumbers); nullptr for a column whose cells may
    // wait as numbers, or beyond the columns.
    const TextColumn* StoredColumn(int column) const;
    void SetCell(int row, int column, const QString& text);
    // SetCell of texts[i] at row firstRow + i, telling the views once for
    // the rows changed rather than once per cell.
    void SetColumnCells(int column, int firstRow, const QStringList& texts);
    // Every cell of the row, column 0 first, up to its last cell that is
    // not empty.
    QStringList RowCells(int row) const;
    // Gives the cells of column from firstRow on as numbers: the text of
    // each, formatter(number), is made only when the cell is read, so that a
    // pass rewriting a column of every row (running balances) makes no text
    // for the rows never shown, printed or saved. A cell reads exactly as if
    // SetColumnCells had written the texts; writing a text into it drops its
    // number. Several columns may take numbers, each with the formatter it
    // was last given, but not the watched one.
    void SetColumnNumbers(int column, int firstRow, std::span<const double> numbers, NumberFormatter formatter);

    // The number of a cell given as a number whose text is not made yet,
    // for a reader wanting another text of it than the formatter's (a file
    // form), which would otherwise read the number back from its text.
    // Nothing for any other cell: its text is all it holds. May be asked
    // from several threads at once, as Cell.
    std::optional<double> CellNumber(int row, int column) const;

    // Watches the cells of column: the handler is first told of every cell
    // already there, then of every text that enters or leaves the column.
    void WatchColumnTexts(int column, ColumnTextsHandler handler);

    // Columns and heading.
    int ColumnCount() const;
    void SetColumnCount(int count);
    // The heading texts joined by TAB, one per column.
    QString Heading() const;
    void SetHeading(const QString& tabJoined);
    QString HeadingText(int column) const;
    // The heading a screen reader says for a column whose shown heading is
    // blank or a mark.
    void SetSpokenHeading(int column, const QString& name);
    // The column widths as last set ("2%,10%,1*,0"), reported back exactly.
    QString ColumnWidths() const;
    void SetColumnWidths(const QString& widths);

    // Selection. ListIndex is the first selected row, -1 for none; setting it
    // selects that row alone (none for -1) and raises Change.
    int ListIndex() const;
    void SetListIndex(int row);
    int SelCount() const;
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    // The first row from on (from within 0..ListCount()) whose selection
    // is selected, ListCount() when none: a run of selected rows ends
    // where the next unselected row is.
    int NextSelected(int from, bool selected) const;

    // Index of the first visible row. The view reports how many rows fit.
    int ScrollPosition() const;
    void SetScrollPosition(int row);
    int VisibleRowCount() const;
    void SetVisibleRowCount(int rows);

    // Sorting. Sort orders the rows by SortedColumn in its direction
    // (nothing without a sorted column); rows that compare equal keep
    // their order. Returns the order it gave (Reorder's), empty when no
    // row moved.
    int ColumnSortDirection(int column) const;
    void SetColumnSortDirection(int column, int direction);
    int SortedColumn() const;
    void SetSortedColumn(int column);
    std::vector<int> Sort();
    // Moves the rows so that row i holds what row order[i] held; order holds
    // each row at most once, and the rows it leaves out are removed in the
    // same move (views are told of a layout change, not of rows removed).
    // The columns emptied come out with every cell empty, for who writes
    // them whole next: they need not move. Nothing moves or is emptied when
    // order is the present order; an order naming a row twice or no row of
    // the list changes nothing.
    void Reorder(const std::vector<int>& order, std::initializer_list<int> emptied = {});
    // A press of the heading: HeaderPressed decides; when it did not sort,
    // the column becomes the sorted column and the list sorts.
    void PressHeader(int column);
    // A click on a heading by the user: a second click on the sorted column
    // reverses its direction, then the heading is pressed.
    void ClickHeader(int column);
    // A double click on a row by the user.
    void DoubleClickRow(int row);

    CompareRowsHandler CompareRows;
    HeaderPressedHandler HeaderPressed;
    EventHandler Change;
    EventHandler DoubleClick;
    CellBackgroundColorHandler CellBackgroundColor;
    CellBackgroundPaintHandler CellBackgroundPaint;
    CellTextPaintHandler CellTextPaint;
    SpokenCellHandler SpokenCell;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // For the view: the selection or the scroll position changed by code.
    void selectionChangedByModel();
    void scrollPositionChanged(int row);
    // Reorder moved the rows: row i holds what row order[i] held, and the
    // rows order leaves out of the rowsBefore there were are gone. Sent
    // before the layoutChanged that follows, for who keeps something per
    // row to move it along rather than read every row again.
    void rowsReordered(const std::vector<int>& order, int rowsBefore);
    // A cell of column was written with another text or number, in a
    // column shown or not: dataChanged tells the views of the columns shown
    // only.
    void columnWritten(int column);

private:
    // What a screen reader says of a cell: its text without leaders.
    static QString spokenText(const QString& text);
    // Inline, as CellRef asks them for each of the cells a save writes.
    bool validRow(int row) const { return row >= 0 && row < selected_.Size(); }
    // At least count columns, new ones holding an empty cell per row.
    void ensureColumns(qsizetype count);
    // Writes the cell; true when its text changed.
    bool writeCell(int row, int column, const QString& text);
    // True when row a sorts after row b in the ascending direction.
    bool sortsAfter(int a, int b, int column) const;
    void raiseChange();
    // The watcher told of the cells first to end (excluded) of column, as
    // runs of equal texts.
    void tellColumnTexts(int column, qsizetype first, qsizetype end, qsizetype sign) const;
    void clampScrollPosition();
    // Empties the cells of the rows a reorder leaves out (newRowOf[row] < 0)
    // and clears their selection; true when one of them was selected.
    bool emptyRowsLeftOut(const std::vector<int>& newRowOf);
    // Every cell of column empty, without telling the views.
    void emptyColumn(int column);
    // The numbers of column when the row's text is still to be made from
    // one; null for any other cell.
    WaitingNumbers* waitingNumbers(int row, int column) const
    {
        for (WaitingNumbers& numbers : numberColumns_) {
            if (numbers.Column() == column)
                return validRow(row) && numbers.Waits(row) ? &numbers : nullptr;
        }
        return nullptr;
    }

    // Each column holds one cell per row; there are at least as many
    // columns as the column count, more when hidden cells were written.
    // Mutable: a cell given as a number gets its text when first read.
    mutable std::vector<TextColumn> columns_;
    // The columns given numbers. Mutable: a cell's number is spent when
    // its text is made.
    mutable std::vector<WaitingNumbers> numberColumns_;
    // What the columns left when the rows last moved (Reorder), room for
    // the next move.
    TextColumn::TextNumbers textRoom_;
    WaitingNumbers::Numbers numberRoom_;
    RowBits selected_;
    int columnCount_ = 1;
    QStringList heading_;
    QHash<int, QString> spokenHeadings_;
    QString columnWidths_;
    std::vector<int> sortDirections_;
    int sortedColumn_ = -1;
    int selectedCount_ = 0;
    int scrollPosition_ = 0;
    int visibleRowCount_ = 0;
    int watchedColumn_ = -1;
    ColumnTextsHandler watcher_;
};

} // namespace framework
