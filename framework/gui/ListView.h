#pragma once

#include "framework/core/ListBoxModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <vector>

namespace framework {

class ListHeading;
class ListViewDelegate;

// The list box on screen: a table view over a ListBoxModel, which stays the
// one holder of the rows, the selection, the scroll position and the column
// widths text. The view draws the selection the model holds, turns clicks,
// double-clicks, heading presses and keys into the model's operations, and
// lays the columns out from the widths text whenever its width changes.
//
// Rows all have the same height and nothing is measured over the rows, so a
// list of 100,000 rows paints only what is visible.
//
// Lifetime: the model outlives every view over it. A window that holds a
// model as a member deletes the views over it in its own destructor: the
// window's child widgets are destroyed only by ~QWidget, after the members
// (and after a base class such as Compte that holds the models).
class ListView : public QTableView
{
    Q_OBJECT

public:
    // Text alignment of a column. Decimal ends the last decimal separator of
    // every cell on one vertical line, the decimals after it: the cell's
    // right edge moved by the column's alignment offset (negative to the
    // left).
    enum class Alignment { Default, Left, Center, Right, Decimal };
    // Grid line styles: 0 none, any other value (2 in practice) thin dotted
    // lines.
    static constexpr int GridNone = 0;
    static constexpr int GridThinDotted = 2;

    explicit ListView(ListBoxModel& model, QWidget* parent = nullptr);
    ~ListView() override;

    // "2%,10%,8%,1*,10%,10%,10%,10%,0": per column a percentage of the
    // list's width, a whole number of pixels, or a share ("*" is "1*") of
    // what the others leave; 0 hides the column. Entries beyond the column
    // count are ignored; missing entries count as "*". Kept in the model.
    void SetColumnWidths(const QString& widths);
    QString ColumnWidths() const;
    // The pixel widths that text gives columnCount columns in a list
    // available pixels wide (the layout rule on its own). A column shown
    // takes at least its entry of minimums, the shared columns making room
    // for it.
    static QList<int> ComputeColumnWidths(const QString& widths, int columnCount, int available,
                                          const QList<int>& minimums = {});

    void SetColumnAlignment(int column, Alignment alignment);
    Alignment ColumnAlignment(int column) const;
    void SetColumnAlignmentOffset(int column, int offset);
    int ColumnAlignmentOffset(int column) const;
    // The column is at least as wide as shows each text of widest() whole
    // at its alignment, whatever its widths entry or the user's dragging
    // says, so that no amount or date is cut. widest() is asked again once
    // cells were written or rows added or taken away, not at each paint: it
    // gives texts that bound the column's cells without reading every row,
    // each measured in pixels: the texts of an amount column's lowest and
    // highest amounts bound every amount between them, whose digits are
    // fewer, in any font whose digits share one width (as the fonts here
    // do, proportional ones included).
    void SetColumnWidestText(int column, std::function<QStringList()> widest);
    // The same bound found by measuring every cell of the column whenever
    // the rows change: for lists of a few thousand rows at most.
    void SetColumnWidestCell(int column);

    void SetGridLinesHorizontal(int style);
    int GridLinesHorizontal() const;
    void SetGridLinesVertical(int style);
    int GridLinesVertical() const;

    // The headings press as a click does from the keyboard too (ListHeading):
    // Tab gives them the keys before the rows, Shift+Tab from the rows.
    void SetHasHeading(bool shown);
    bool HasHeading() const;
    // Several rows may be selected (click with Ctrl or Shift, drag, Ctrl+A).
    void SetMultipleSelection(bool multiple);
    bool MultipleSelection() const;

    // Where a cell is drawn, in viewport coordinates (empty when hidden).
    QRect CellRect(int row, int column) const;
    int RowHeight() const;

    // Qt opens the keyboard's context menu at the middle of the cursor
    // rectangle: for a list, the first shown cell of the selected row, or
    // of the top row in sight when none is selected or it is scrolled away.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    // The list whole, for the view's own drawing and gestures: whoever holds
    // a view only reads or changes the list through its owner.
    ListBoxModel& Model() const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The table view's own tell a screen reader of a current cell even
    // while another control holds the keys, and scroll to it: the list
    // tells its own (tellSelectedRow) and scrolls as the model says.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    struct ColumnStyle
    {
        Alignment alignment = Alignment::Default;
        int offset = 0;
        std::function<QStringList()> widest;
    };

    // The row's first cell of a shown column, in viewport coordinates;
    // empty when the row is out of sight or no row.
    QRect firstShownCell(int row) const;
    void layoutColumns();
    QString widestCell(int column) const;
    void forgetWidestCells();
    // The pixels the widest of the texts needs in the column.
    int widthShowing(int column, const QStringList& texts, const QFontMetrics& metrics) const;
    // The widths the columns' widest texts need, 0 where none is given.
    QList<int> widestTextWidths() const;
    // Lays the columns out again once the cells being written are written.
    void layoutColumnsSoon();
    void updateRowHeight();
    void updateVisibleRowCount();
    void followModelScrollPosition(int row);
    void reportScrollPosition(int value);
    void userResizedColumn(int column, int oldWidth, int newWidth);
    void showSortIndicator();
    // Selection made by the user: the model's Change is raised once.
    void selectAlone(int row);
    void toggleRow(int row);
    void selectRange(int anchor, int row);
    void selectAll() override;
    void moveSelectionTo(int row, bool extend);

    // Whether the headings are shown and may take the keys.
    bool headingTakesKeys() const;

    // The model's selection copied into the view's, where a screen reader
    // reads which rows are selected, once the selection changes of one
    // gesture are made.
    void followSelectionSoon();
    void followSelection();
    // The row the keys are on: the last one moved to while selected, else
    // the first selected; -1 for none.
    int rowWithTheKeys() const;
    // Tells a screen reader of the row as the control taking the keys and
    // as selected: it reads the row's cells.
    void tellSelectedRow(int row);

    ListBoxModel& model_;
    ListViewDelegate* delegate_ = nullptr;
    ListHeading* heading_ = nullptr;
    std::vector<ColumnStyle> columnStyles_;
    int gridHorizontal_ = GridNone;
    int gridVertical_ = GridNone;
    bool multipleSelection_ = false;
    bool layingOutColumns_ = false;
    bool layoutDue_ = false;
    bool selectionDue_ = false;
    // The widest cell of each column that SetColumnWidestCell watches, read
    // since the model last changed.
    QHash<int, QString> widestCells_;
    int anchorRow_ = -1;
    int lastRow_ = -1;
    bool dragging_ = false;

    friend class ListViewDelegate;
};

} // namespace framework
