/*
 * Shows a ListBoxModel as a table while keeping no rows or selection of its own. Mouse and key
 * handlers turn gestures into model calls such as SetListIndex and SetSelected, and the model's
 * signals come back to repaint, scroll and lay out the columns again. Column widths come from the
 * model's widths text through ComputeColumnWidths, with lower bounds taken from the widest texts.
 * They are laid out at once on a resize, a reset or a drag, and once per event-loop pass after
 * cells are written. anchorRow_ and lastRow_ carry range selection across clicks and keys. The
 * view's own selection model is filled only when a screen reader listens.
 */
#include "framework/gui/ListView.h"

#include "framework/gui/ListHeading.h"
#include "framework/gui/ListViewDelegate.h"
#include "framework/gui/RowHeaderModel.h"
#include "framework/gui/ScreenReader.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace framework {
namespace {

// One change of the selection by the user may touch many rows; the model
// raises Change for each of them, the window wants it once.
template <typename Changes>
void asOneChange(ListBoxModel& model, Changes&& changes)
{
    // While the changes run, Change is detached so that each SetSelected inside raises nothing. It
    // is then restored and raised once, and only if it is set.
    ListBoxModel::EventHandler change = std::exchange(model.Change, nullptr);
    changes();
    model.Change = std::move(change);
    if (model.Change)
        model.Change();
}

// The default, a share of 1, is what a missing or unreadable entry becomes: the same as "*".
struct WidthEntry
{
    enum class Kind { Pixels, Percent, Share } kind = Kind::Share;
    double value = 1;
};

// "25%" gives Percent 25, "3*" gives Share 3, "*" gives Share 1, and "120" gives Pixels 120. An
// unparsable or negative entry falls back to the default share. The C locale makes "1.5" read the
// same under any user locale.
WidthEntry parseWidthEntry(const QString& text)
{
    const QString entry = text.trimmed();
    bool ok = false;
    if (entry.endsWith(u'%')) {
        const double percent = QLocale::c().toDouble(entry.chopped(1).trimmed(), &ok);
        if (ok && percent >= 0)
            return {WidthEntry::Kind::Percent, percent};
    } else if (entry.endsWith(u'*')) {
        const QString weight = entry.chopped(1).trimmed();
        if (weight.isEmpty())
            return {WidthEntry::Kind::Share, 1};
        const double share = QLocale::c().toDouble(weight, &ok);
        if (ok && share >= 0)
            return {WidthEntry::Kind::Share, share};
    } else {
        const double pixels = QLocale::c().toDouble(entry, &ok);
        if (ok && pixels >= 0)
            return {WidthEntry::Kind::Pixels, pixels};
    }
    return {};
}

} // namespace

// NoSelection keeps Qt's own selection handling out of the way: the overrides below turn clicks
// into model calls. The horizontal scroll bar stays off because the columns are laid out to the
// view's width.
ListView::ListView(ListBoxModel& model, QWidget* parent) : QTableView(parent), model_(model)
{
    delegate_ = new ListViewDelegate(*this);
    setItemDelegate(delegate_);
    setModel(&model_);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // The row header counts the rows only (RowHeaderModel).
    auto* rows = new QHeaderView(Qt::Vertical, this);
    // The row header stays hidden; Fixed keeps every row at the default section size set by
    // updateRowHeight.
    rows->setModel(new RowHeaderModel(model_, rows));
    setVerticalHeader(rows);
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    heading_ = new ListHeading(this);
    setHorizontalHeader(heading_);
    QHeaderView* heading = heading_;
    heading->setSectionsClickable(true);
    heading->setHighlightSections(false);
    heading->setSectionResizeMode(QHeaderView::Interactive);
    heading->setStretchLastSection(false);
    // A minimum of 0 lets a computed width below Qt's default minimum stand as given.
    heading->setMinimumSectionSize(0);
    heading->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    updateRowHeight();

    // A heading click goes to the model; the sort indicator follows on the model's layoutChanged.
    connect(heading, &QHeaderView::sectionClicked, this, [this](int column) { model_.ClickHeader(column); });
    connect(heading, &QHeaderView::sectionResized, this, &ListView::userResizedColumn);
    connect(&model_, &QAbstractItemModel::layoutChanged, this, &ListView::showSortIndicator);
    // Qt lays the view out again on a timer, which fires after the paint
    // already due when a long reorder of the rows ends: the list was painted
    // twice. Laid out at once, it is painted once. Not so for rows inserted
    // or removed, which lists filled a row at a time would have laid out at
    // every row.
    connect(&model_, &QAbstractItemModel::layoutChanged, this, &ListView::executeDelayedItemsLayout);
    // The view's selection model does not track the model's selection, so a change made by the
    // model needs an explicit repaint.
    connect(&model_, &ListBoxModel::selectionChangedByModel, viewport(), qOverload<>(&QWidget::update));
    connect(&model_, &ListBoxModel::selectionChangedByModel, this, &ListView::followSelectionSoon);
    connect(&model_, &ListBoxModel::scrollPositionChanged, this, &ListView::followModelScrollPosition);
    connect(&model_, &QAbstractItemModel::modelReset, this, &ListView::layoutColumns);
    // A scroll made by the user is stored in the model. Because the scroll mode is ScrollPerItem,
    // the bar's value is the top row's index.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &ListView::reportScrollPosition);
    showSortIndicator();
}

ListView::~ListView() = default;

ListBoxModel& ListView::Model() const
{
    return model_;
}

// ---- Columns ----

void ListView::SetColumnWidths(const QString& widths)
{
    model_.SetColumnWidths(widths);
    layoutColumns();
}

QString ListView::ColumnWidths() const
{
    return model_.ColumnWidths();
}

// Worked example: "100,25%,*,2*" with 4 columns and 500 pixels gives 100 and 125 (fixed 225), then
// shares 3 over the remaining 275. That is int(275/3) = 91 and int(550/3) = 183, with the pixel
// lost to rounding added to the last share, making 184. The total is 500.
QList<int> ListView::ComputeColumnWidths(const QString& widths, int columnCount, int available,
                                         const QList<int>& minimums)
{
    const QStringList texts = widths.split(u',');
    std::vector<WidthEntry> entries;
    entries.reserve(size_t(std::max(columnCount, 0)));
    for (int column = 0; column < columnCount; ++column)
        entries.push_back(column < texts.size() && !widths.isEmpty() ? parseWidthEntry(texts[column]) : WidthEntry{});

    QList<int> result(columnCount, 0);
    int fixed = 0;
    double shares = 0;
    for (int column = 0; column < columnCount; ++column) {
        const WidthEntry& entry = entries[size_t(column)];
        if (entry.kind == WidthEntry::Kind::Pixels)
            result[column] = int(entry.value);
        else if (entry.kind == WidthEntry::Kind::Percent)
            result[column] = int(available * entry.value / 100);
        else
            shares += entry.value;
        // A minimum lifts only a nonzero width, so 0 still hides. Here a share column is still 0,
        // and minimums.value gives 0 past the list's end.
        if (result[column] > 0)
            result[column] = std::max(result[column], minimums.value(column));
        fixed += result[column];
    }
    // With no shares the fixed widths stand, whether they fall short of available or exceed it.
    if (shares <= 0)
        return result;

    // The shared columns take what is left, the last of them the pixels
    // that rounding leaves, so the columns fill the list exactly.
    const int remaining = std::max(available - fixed, 0);
    int given = 0;
    int lastShared = -1;
    for (int column = 0; column < columnCount; ++column) {
        const WidthEntry& entry = entries[size_t(column)];
        if (entry.kind != WidthEntry::Kind::Share)
            continue;
        result[column] = int(remaining * entry.value / shares);
        given += result[column];
        // A "0*" column gets 0 pixels and is never chosen to take the rounding rest, so it stays
        // hidden.
        if (entry.value > 0)
            lastShared = column;
    }
    if (lastShared >= 0)
        result[lastShared] += remaining - given;
    // Lifting a shared column to its minimum after the split can make the total exceed available.
    for (int column = 0; column < columnCount; ++column) {
        if (entries[size_t(column)].kind == WidthEntry::Kind::Share && result[column] > 0)
            result[column] = std::max(result[column], minimums.value(column));
    }
    return result;
}

// Calling it for several columns connects each signal only once, thanks to UniqueConnection; the
// columns are also laid out at once.
void ListView::SetColumnWidestText(int column, std::function<QStringList()> widest)
{
    if (column < 0)
        return;
    if (size_t(column) >= columnStyles_.size())
        columnStyles_.resize(size_t(column) + 1);
    columnStyles_[size_t(column)].widest = std::move(widest);
    // Written cells may widen the column, and rows added or taken away
    // change it without writing one; a column of a million rows is written
    // a cell at a time, and laid out once they are.
    connect(&model_, &ListBoxModel::columnWritten, this, &ListView::layoutColumnsSoon, Qt::UniqueConnection);
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&model_, changed, this, &ListView::layoutColumnsSoon, Qt::UniqueConnection);
    connect(&model_, &QAbstractItemModel::modelReset, this, &ListView::layoutColumnsSoon, Qt::UniqueConnection);
    layoutColumns();
}

// widestCells_ is filled lazily, on the first widest() call after forgetWidestCells clears it.
// That call comes from the layout forgetWidestCells schedules.
void ListView::SetColumnWidestCell(int column)
{
    // Read once a change, not at each layout: resizing the window lays the
    // columns out again.
    SetColumnWidestText(column, [this, column] {
        if (!widestCells_.contains(column))
            widestCells_.insert(column, widestCell(column));
        return QStringList{widestCells_.value(column)};
    });
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(&model_, changed, this, &ListView::forgetWidestCells, Qt::UniqueConnection);
    connect(&model_, &QAbstractItemModel::modelReset, this, &ListView::forgetWidestCells, Qt::UniqueConnection);
    connect(&model_, &ListBoxModel::columnWritten, this, &ListView::forgetWidestCells, Qt::UniqueConnection);
}

void ListView::forgetWidestCells()
{
    widestCells_.clear();
    layoutColumnsSoon();
}

// Measures every row with the view's font: linear in the row count. Ties keep the earlier row, and
// an empty list gives an empty string.
QString ListView::widestCell(int column) const
{
    const QFontMetrics metrics(font());
    QString widest;
    int widestWidth = 0;
    for (int row = 0; row < model_.ListCount(); ++row) {
        const QString text = model_.Cell(row, column);
        const int width = metrics.horizontalAdvance(text);
        if (width > widestWidth) {
            widest = text;
            widestWidth = width;
        }
    }
    return widest;
}

int ListView::widthShowing(int column, const QStringList& texts, const QFontMetrics& metrics) const
{
    int width = 0;
    for (const QString& text : texts)
        width = std::max(width, delegate_->WidthShowing(column, text, metrics));
    return width;
}

QList<int> ListView::widestTextWidths() const
{
    QList<int> widths;
    const QFontMetrics metrics(font());
    for (size_t column = 0; column < columnStyles_.size(); ++column) {
        const ColumnStyle& style = columnStyles_[column];
        // A column with no widest gives 0, meaning no lower bound.
        widths << (style.widest ? widthShowing(int(column), style.widest(), metrics) : 0);
    }
    return widths;
}

void ListView::layoutColumnsSoon()
{
    // The first call schedules one zero-time layout. Later calls return until it runs, so a burst
    // of columnWritten or row signals lays the columns out once.
    if (std::exchange(layoutDue_, true))
        return;
    QTimer::singleShot(0, this, [this] {
        layoutDue_ = false;
        layoutColumns();
    });
}

void ListView::layoutColumns()
{
    const int count = model_.ColumnCount();
    const QList<int> widths = ComputeColumnWidths(model_.ColumnWidths(), count, viewport()->width(),
                                                  widestTextWidths());
    // setColumnWidth emits sectionResized; the flag keeps userResizedColumn from taking these
    // widths for a drag by the user.
    layingOutColumns_ = true;
    for (int column = 0; column < count; ++column) {
        // A width of 0 hides the column, and a nonzero one shows it again.
        setColumnHidden(column, widths[column] == 0);
        if (widths[column] > 0)
            setColumnWidth(column, widths[column]);
    }
    layingOutColumns_ = false;
}

void ListView::userResizedColumn(int column, int, int newWidth)
{
    // A width of 0 comes from hiding, not dragging, and is ignored.
    if (layingOutColumns_ || newWidth == 0)
        return;
    // The dragged column keeps the width given to it; the shared columns
    // make up for it.
    QStringList entries = model_.ColumnWidths().split(u',');
    // For example, "*,*" with column 3 dragged to 150 pads to "*,*,*,150". The layout that follows
    // lets the shared columns absorb the difference.
    while (entries.size() <= column)
        entries.append(QStringLiteral("*"));
    entries[column] = QString::number(newWidth);
    model_.SetColumnWidths(entries.join(u','));
    layoutColumns();
}

void ListView::SetColumnAlignment(int column, Alignment alignment)
{
    if (column < 0)
        return;
    if (size_t(column) >= columnStyles_.size())
        columnStyles_.resize(size_t(column) + 1);
    columnStyles_[size_t(column)].alignment = alignment;
    viewport()->update();
}

ListView::Alignment ListView::ColumnAlignment(int column) const
{
    // A column never styled reads as Default.
    return column >= 0 && size_t(column) < columnStyles_.size() ? columnStyles_[size_t(column)].alignment
                                                                : Alignment::Default;
}

void ListView::SetColumnAlignmentOffset(int column, int offset)
{
    if (column < 0)
        return;
    if (size_t(column) >= columnStyles_.size())
        columnStyles_.resize(size_t(column) + 1);
    columnStyles_[size_t(column)].offset = offset;
    viewport()->update();
}

int ListView::ColumnAlignmentOffset(int column) const
{
    return column >= 0 && size_t(column) < columnStyles_.size() ? columnStyles_[size_t(column)].offset : 0;
}

// ---- Look ----

void ListView::SetGridLinesHorizontal(int style)
{
    gridHorizontal_ = style;
    viewport()->update();
}

int ListView::GridLinesHorizontal() const
{
    return gridHorizontal_;
}

void ListView::SetGridLinesVertical(int style)
{
    gridVertical_ = style;
    viewport()->update();
}

int ListView::GridLinesVertical() const
{
    return gridVertical_;
}

void ListView::SetHasHeading(bool shown)
{
    horizontalHeader()->setVisible(shown);
}

bool ListView::HasHeading() const
{
    // isHidden reports the setting even while the list itself is not shown, where isVisible would
    // be false.
    return !horizontalHeader()->isHidden();
}

void ListView::SetMultipleSelection(bool multiple)
{
    // Only read by the mouse and key handlers; turning it off leaves any existing selection as it
    // is.
    multipleSelection_ = multiple;
}

bool ListView::MultipleSelection() const
{
    return multipleSelection_;
}

QRect ListView::CellRect(int row, int column) const
{
    return visualRect(model_.index(row, column));
}

QVariant ListView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query != Qt::ImCursorRectangle)
        return QTableView::inputMethodQuery(query);
    // Fallbacks in turn: the selected row's first shown cell, then the top row in sight, then a
    // one-pixel-wide rectangle one row high at the viewport's origin.
    QRect place = firstShownCell(model_.ListIndex());
    if (place.isEmpty())
        place = firstShownCell(rowAt(0));
    if (place.isEmpty())
        place = QRect(0, 0, 1, RowHeight());
    // Qt expects the view's own coordinates, not the viewport's.
    return QRect(viewport()->mapTo(this, place.topLeft()), place.size());
}

QRect ListView::firstShownCell(int row) const
{
    if (row < 0)
        return {};
    // Only the first column with a nonempty rectangle is tried. If that cell is scrolled out of
    // the viewport, the row counts as out of sight.
    for (int column = 0; column < model_.ColumnCount(); ++column) {
        const QRect cell = CellRect(row, column);
        if (!cell.isEmpty())
            return viewport()->rect().intersects(cell) ? cell : QRect();
    }
    return {};
}

int ListView::RowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

void ListView::updateRowHeight()
{
    // For example, a font 16 pixels high gives 20-pixel rows. Minimum and default are equal, so
    // rows neither shrink nor vary.
    const int height = fontMetrics().height() + 4;
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
    updateVisibleRowCount();
}

void ListView::updateVisibleRowCount()
{
    // Whole rows that fit, at least 1: a 205-pixel viewport with 20-pixel rows gives 10. The Page
    // keys move by one less.
    model_.SetVisibleRowCount(std::max(viewport()->height() / std::max(RowHeight(), 1), 1));
}

void ListView::showSortIndicator()
{
    const int column = model_.SortedColumn();
    QHeaderView* heading = horizontalHeader();
    // A SortedColumn of -1 or past the columns hides the indicator.
    const bool shown = column >= 0 && column < model_.ColumnCount();
    heading->setSortIndicatorShown(shown);
    if (shown) {
        heading->setSortIndicator(column, model_.ColumnSortDirection(column) == ListBoxModel::SortDescending
                                              ? Qt::DescendingOrder
                                              : Qt::AscendingOrder);
    }
}

// ---- Scrolling ----

void ListView::followModelScrollPosition(int row)
{
    // Rows added since the last layout may not be counted in the scroll
    // bar's range yet.
    executeDelayedItemsLayout();
    updateGeometries();
    // Under ScrollPerItem the value is the row to show at the top.
    verticalScrollBar()->setValue(row);
}

void ListView::reportScrollPosition(int value)
{
    model_.SetScrollPosition(value);
}

void ListView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // Percent and share widths depend on the viewport's width.
    layoutColumns();
    updateVisibleRowCount();
}

void ListView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateRowHeight();
}

// ---- Selection by the user ----

void ListView::selectAlone(int row)
{
    anchorRow_ = row;
    lastRow_ = row;
    // Also used with -1, from a click below the rows.
    model_.SetListIndex(row);
}

void ListView::toggleRow(int row)
{
    anchorRow_ = row;
    lastRow_ = row;
    // The anchor moves to the toggled row, so a following Shift-click extends from it.
    model_.SetSelected(row, !model_.Selected(row));
}

void ListView::selectRange(int anchor, int row)
{
    lastRow_ = row;
    asOneChange(model_, [&] {
        // The model's single selection is cleared first, then anchor..row is selected inclusive in
        // either direction. Anchor 5 and row 2 select rows 2 through 5; the anchor itself stays
        // put for the next extension.
        model_.SetListIndex(-1);
        for (int each = std::min(anchor, row); each <= std::max(anchor, row); ++each)
            model_.SetSelected(each, true);
    });
}

void ListView::selectAll()
{
    asOneChange(model_, [&] {
        for (int row = 0; row < model_.ListCount(); ++row)
            model_.SetSelected(row, true);
    });
}

void ListView::moveSelectionTo(int row, bool extend)
{
    // Needs at least one row; keyPressEvent returns before reaching here on an empty list.
    row = std::clamp(row, 0, model_.ListCount() - 1);
    if (extend && multipleSelection_ && anchorRow_ >= 0)
        selectRange(anchorRow_, row);
    else
        selectAlone(row);
    scrollTo(model_.index(row, 0));
}

void ListView::mousePressEvent(QMouseEvent* event)
{
    // Any button takes the focus. A button other than the left is then ignored, so it passes to
    // the parent.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int row = rowAt(event->position().toPoint().y());
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (row < 0) {
        // A plain click below the last row clears the selection; with Ctrl or Shift it changes
        // nothing.
        if (!(modifiers & (Qt::ControlModifier | Qt::ShiftModifier)))
            selectAlone(-1);
        return;
    }
    // Dragging extends a range only in multiple selection.
    dragging_ = multipleSelection_;
    if (multipleSelection_ && (modifiers & Qt::ShiftModifier) && anchorRow_ >= 0)
        selectRange(anchorRow_, row);
    else if (multipleSelection_ && (modifiers & Qt::ControlModifier))
        toggleRow(row);
    else
        selectAlone(row);
}

void ListView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton) || anchorRow_ < 0)
        return;
    const QPoint position = event->position().toPoint();
    int row = rowAt(position.y());
    if (row < 0)
        row = position.y() < 0 ? rowAt(0) : model_.ListCount() - 1;
    // Repeating the same row would reselect the same range on every mouse move.
    if (row < 0 || row == lastRow_)
        return;
    selectRange(anchorRow_, row);
    scrollTo(model_.index(row, 0));
}

void ListView::mouseReleaseEvent(QMouseEvent*)
{
    dragging_ = false;
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int row = rowAt(event->position().toPoint().y());
    if (row >= 0)
        model_.DoubleClickRow(row);
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    const int count = model_.ListCount();
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // lastRow_ if still in range, else the model's index. A -1 makes Up go to the last row and
    // Down to the first.
    const int current = lastRow_ >= 0 && lastRow_ < count ? lastRow_ : model_.ListIndex();
    // One row less than a page keeps a row of context; at least 1.
    const int page = std::max(model_.VisibleRowCount() - 1, 1);
    if (event->matches(QKeySequence::SelectAll) && multipleSelection_) {
        selectAll();
        return;
    }
    // A key the list does not take goes to the window, past the table
    // view's own keys (its keyboard search and selection moves).
    if (count == 0) {
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        moveSelectionTo(current < 0 ? count - 1 : current - 1, extend);
        return;
    case Qt::Key_Down:
        moveSelectionTo(current < 0 ? 0 : current + 1, extend);
        return;
    case Qt::Key_PageUp:
        moveSelectionTo(current - page, extend);
        return;
    case Qt::Key_PageDown:
        // For example, from row 3 with 10 rows visible, PageDown moves to row 12, which
        // moveSelectionTo clamps to the last row.
        moveSelectionTo(current + page, extend);
        return;
    case Qt::Key_Home:
        moveSelectionTo(0, extend);
        return;
    case Qt::Key_End:
        moveSelectionTo(count - 1, extend);
        return;
    default:
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
    }
}

// ---- What a screen reader is told of the selection ----

void ListView::followSelectionSoon()
{
    // Only a screen reader reads the view's selection: without one, a
    // change in a list of a million rows costs nothing here.
    if (!ScreenReader::Listening())
        return;
    // A range selected by Shift raises a change per row.
    if (std::exchange(selectionDue_, true))
        return;
    // Coalesces the per-row changes of one gesture into a single followSelection pass.
    QTimer::singleShot(0, this, [this] {
        selectionDue_ = false;
        followSelection();
    });
}

void ListView::followSelection()
{
    QItemSelection rows;
    const int count = model_.ListCount();
    // The selection is gathered as runs of consecutive rows, one range per run, so a large
    // contiguous selection costs a single range rather than one per row.
    int first = model_.SelCount() > 0 ? model_.NextSelected(0, true) : count;
    while (first < count) {
        const int end = model_.NextSelected(first, false);
        rows.select(model_.index(first, 0), model_.index(end - 1, 0));
        first = model_.NextSelected(end, true);
    }
    // Replaces the view's whole selection with complete rows.
    selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const int row = rowWithTheKeys();
    if (row < 0)
        return;
    // The first cell shown stands for the row.
    int column = 0;
    // The first column not hidden, or the last column if all are hidden.
    while (column + 1 < model_.ColumnCount() && isColumnHidden(column))
        ++column;
    // NoUpdate moves the current index without touching the selection. currentChanged is emptied
    // below, so this does not scroll either.
    selectionModel()->setCurrentIndex(model_.index(row, column), QItemSelectionModel::NoUpdate);
    // Told only while the list holds the keys, so a selection changed from elsewhere is not
    // announced.
    if (hasFocus())
        tellSelectedRow(row);
}

int ListView::rowWithTheKeys() const
{
    // lastRow_ counts only while it is in range and still selected; otherwise it is the model's
    // index.
    if (lastRow_ >= 0 && lastRow_ < model_.ListCount() && model_.Selected(lastRow_))
        return lastRow_;
    return model_.ListIndex();
}

void ListView::tellSelectedRow(int row)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface* cell = cells ? cells->cellAt(row, currentIndex().column()) : nullptr;
    if (!cell)
        return;
    // A Focus event and then a Selection event are raised for the cell's child index, in that
    // order.
    const int child = table->indexOfChild(cell);
    for (const QAccessible::Event type : {QAccessible::Focus, QAccessible::Selection}) {
        QAccessibleEvent told(this, type);
        told.setChild(child);
        ScreenReader::Tell(told);
    }
}

void ListView::currentChanged(const QModelIndex&, const QModelIndex&)
{
    // The item view's would scroll to the current cell, where the model
    // holds the scroll position, and open editors the list has none of.
}

void ListView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // Calls QAbstractItemView's version directly, bypassing QTableView's.
    QAbstractItemView::selectionChanged(selected, deselected); // NOLINT(bugprone-parent-virtual-call)
}

// ---- The headings' turn in the Tab chain ----

bool ListView::headingTakesKeys() const
{
    // The heading is skipped when hidden or disabled, so Tab and Shift+Tab then stop on the rows.
    return heading_->isVisible() && heading_->isEnabled();
}

void ListView::focusInEvent(QFocusEvent* event)
{
    // Tab reaches the headings first, as they read above the rows.
    if (event->reason() == Qt::TabFocusReason && headingTakesKeys()) {
        heading_->setFocus(Qt::TabFocusReason);
        return;
    }
    QTableView::focusInEvent(event);
}

bool ListView::focusNextPrevChild(bool next)
{
    // Shift+Tab from the rows goes to the headings above them, and the move is reported as done.
    if (!next && hasFocus() && headingTakesKeys()) {
        heading_->setFocus(Qt::BacktabFocusReason);
        return true;
    }
    const bool moved = QTableView::focusNextPrevChild(next);
    // The only control of its window: Qt finds no other to go to, and the
    // list keeps the keys instead of handing them to its headings.
    if (next && hasFocus() && headingTakesKeys()) {
        heading_->setFocus(Qt::TabFocusReason);
        return true;
    }
    return moved;
}

} // namespace framework
