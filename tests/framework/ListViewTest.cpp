/*
 * Tests ListView over a ListBoxModel with GoogleTest and QTest. The areas covered are: turning a
 * column-width text into pixel widths, selecting rows by mouse and keys, what a screen reader is
 * told and reads, how the delegate places and elides cell text, paint handlers and grid lines,
 * painting cost on a large list, and how the row header follows row changes. Most tests use the
 * fixture, which builds a shown 20-row, 4-column view. They send real mouse and key events, let Qt
 * process them, and then read the result back from the model, the view, its accessibility
 * interface or a grabbed image.
 */
#include "framework/core/ListBoxModel.h"
#include "framework/gui/ListView.h"
#include "framework/gui/ListViewDelegate.h"
#include "tests/support/AccessibleEvents.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

using framework::ListBoxModel;
using framework::ListView;

namespace {

// One case for ComputeColumnWidths: the width text, the number of columns, the pixels to fill, and
// the pixel width expected for each column.
struct WidthCase
{
    const char* widths;
    int columns;
    int available;
    QList<int> expected;
};

TEST(ListViewColumnWidths, PercentPixelsSharesAndHiddenColumns)
{
    const WidthCase cases[] = {
        // 2% of 747 is 14, 10% 74, 8% 59; the share takes the 304 left.
        {"2%,10%,8%,1*,10%,10%,10%,10%,0", 8, 747, {14, 74, 59, 304, 74, 74, 74, 74}},
        // Extra entries are ignored; a 0 hides its column.
        {"100,0,*,50,7,8", 4, 400, {100, 0, 250, 50}},
        // Missing entries count as "*" and share what is left equally; the
        // last share takes the pixels that rounding leaves.
        {"100", 4, 401, {100, 100, 100, 101}},
        // Weighted shares.
        {"1*,3*", 2, 400, {100, 300}},
        // Fixed widths beyond the room leave nothing to the shares.
        {"300,300,*", 3, 500, {300, 300, 0}},
        // Blanks around entries, and an empty text: every column shares.
        {" 50 , 2* , * ", 3, 350, {50, 200, 100}},
        {"", 3, 300, {100, 100, 100}},
    };
    // Streaming the width text after the check names the case that failed, since every case runs
    // in the same loop.
    for (const WidthCase& each : cases) {
        EXPECT_EQ(ListView::ComputeColumnWidths(QString::fromLatin1(each.widths), each.columns, each.available),
                  each.expected)
            << each.widths;
    }
}

// Builds four columns and twenty rows, allows multiple selection, and shows the view before each
// test. Every row has the same amounts in columns 2 and 3, so only columns 0 and 1 tell rows
// apart.
class ListViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model = std::make_unique<ListBoxModel>(4);
        for (int row = 0; row < 20; ++row)
            model->AddRowCells({QString::number(row), QStringLiteral("text %1").arg(row), QStringLiteral("1 234,50"),
                                QStringLiteral("7,00")});
        view = std::make_unique<ListView>(*model);
        view->SetMultipleSelection(true);
        // Columns 0, 2 and 3 are fixed at 40, 100 and 100 pixels; column 1 takes whatever the
        // viewport leaves after those 240.
        view->SetColumnWidths(QStringLiteral("40,1*,100,100"));
        view->resize(400, 200);
        view->show();
        // Showing and processing events lets the view lay out and apply the widths before any test
        // measures or clicks.
        QApplication::processEvents();
        // The handler is set only after setup, so changes counts just the changes the test itself
        // causes.
        model->Change = [this] { ++changes; };
    }

    // Column 1 is the shared, widest column, so its centre is a point surely inside the given row.
    QPoint rowCentre(int row) const { return view->CellRect(row, 1).center(); }

    std::unique_ptr<ListBoxModel> model;
    std::unique_ptr<ListView> view;
    int changes = 0;
};

TEST_F(ListViewTest, ColumnsFillTheListAndFollowItsWidth)
{
    const auto total = [this] {
        int sum = 0;
        for (int column = 0; column < 4; ++column)
            sum += view->columnWidth(column);
        return sum;
    };
    // The shared column absorbs the remainder, so the four widths add up to exactly the viewport
    // width.
    EXPECT_EQ(total(), view->viewport()->width());
    EXPECT_EQ(view->columnWidth(0), 40);
    // Widening the view grows only the shared column; the fixed columns keep their pixels.
    view->resize(600, 200);
    QApplication::processEvents();
    EXPECT_EQ(total(), view->viewport()->width());
    EXPECT_EQ(view->columnWidth(2), 100);

    // A 0 hides column 1, and the model keeps the width text exactly as it was given.
    view->SetColumnWidths(QStringLiteral("40,0,*,*"));
    EXPECT_TRUE(view->isColumnHidden(1));
    EXPECT_EQ(model->ColumnWidths(), QStringLiteral("40,0,*,*"));
}

TEST_F(ListViewTest, ADraggedColumnKeepsItsWidthAndTheSharedColumnMakesUp)
{
    // Dragging a heading writes that column's new pixel width into the model's width text, while
    // column 1 stays a share and still fills the rest of the viewport.
    view->horizontalHeader()->resizeSection(2, 150);
    EXPECT_EQ(model->ColumnWidths(), QStringLiteral("40,1*,150,100"));
    EXPECT_EQ(view->columnWidth(2), 150);
    EXPECT_EQ(view->columnWidth(0) + view->columnWidth(1) + view->columnWidth(2) + view->columnWidth(3),
              view->viewport()->width());
}

// The Shift-click spans rows 2 through 6, which is 5 rows, and keeps row 2 as ListIndex. The first
// Ctrl-click drops row 4, leaving 4 rows, and the second adds row 9. Each of these four clicks
// raises Change exactly once.
TEST_F(ListViewTest, ClicksSelectRowsAndRaiseChangeOncePerClick)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(2));
    EXPECT_EQ(model->ListIndex(), 2);
    EXPECT_EQ(model->SelCount(), 1);
    EXPECT_EQ(changes, 1);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(6));
    EXPECT_EQ(model->ListIndex(), 2);
    EXPECT_EQ(model->SelCount(), 5);
    EXPECT_EQ(changes, 2);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(4));
    EXPECT_FALSE(model->Selected(4));
    EXPECT_EQ(model->SelCount(), 4);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, rowCentre(9));
    EXPECT_TRUE(model->Selected(9));
    EXPECT_EQ(changes, 4);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(3));
    EXPECT_EQ(model->SelCount(), 1);
    EXPECT_EQ(model->ListIndex(), 3);
}

// Once multiple selection is off, a Shift-click only moves the single selection; it does not
// extend it.
TEST_F(ListViewTest, SingleSelectionListsIgnoreModifiers)
{
    view->SetMultipleSelection(false);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowCentre(5));
    EXPECT_EQ(model->SelCount(), 1);
    EXPECT_EQ(model->ListIndex(), 5);
}

// Down moves from row 3 to row 4. Two Shift+Down presses extend the selection over rows 4 to 6, 3
// rows, and ListIndex stays at 4. End collapses the selection to the last row, 19. Ctrl+A then
// selects all 20 rows.
TEST_F(ListViewTest, KeysMoveAndExtendTheSelection)
{
    view->setFocus();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(3));
    QTest::keyClick(view.get(), Qt::Key_Down);
    EXPECT_EQ(model->ListIndex(), 4);
    QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(model->ListIndex(), 4);
    EXPECT_EQ(model->SelCount(), 3);
    QTest::keyClick(view.get(), Qt::Key_End);
    EXPECT_EQ(model->ListIndex(), 19);
    EXPECT_EQ(model->SelCount(), 1);
    QTest::keyClick(view.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(model->SelCount(), 20);
}

// Each move through the list tells a screen reader the row the keys are on,
// as the control taking them and as selected, and the table reports the
// rows selected, which its cells read; a selection changed while another
// control holds the keys is reported, not told.
TEST_F(ListViewTest, EachMoveTellsTheRowAndTheTableHoldsTheSelection)
{
    // Rows 4 and 5 get different names in column 1, so each row's spoken text can be checked on
    // its own.
    model->SetCell(4, 1, QStringLiteral("Boulangerie du port"));
    model->SetCell(5, 1, QStringLiteral("Pharmacie Lemoine"));
    const test_support::AccessibleEvents events;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_NE(list, nullptr);
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    // Reads a row as a screen reader would: the Name of each of its four cells, joined with '|' to
    // match the expected strings.
    const auto rowRead = [table](int row) {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << table->cellAt(row, column)->text(QAccessible::Name);
        return cells.join(u'|');
    };
    view->setFocus();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(3));
    QApplication::processEvents();
    // The result is discarded here; after this, the loop expects exactly one focus event for each
    // key move.
    events.FocusNames();
    for (const auto& [row, read] :
         {std::pair{4, "4|Boulangerie du port|1 234,50|7,00"}, std::pair{5, "5|Pharmacie Lemoine|1 234,50|7,00"}}) {
        SCOPED_TRACE(row);
        QTest::keyClick(view.get(), Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(model->ListIndex(), row);
        const QList<test_support::AccessibleEvent> focused = events.Take(QAccessible::Focus);
        // Exactly one focus event per Down press; a second one would make a screen reader announce
        // the move twice.
        ASSERT_EQ(focused.size(), 1);
        EXPECT_EQ(focused[0].row, row);
        EXPECT_EQ(rowRead(focused[0].row), QString::fromUtf8(read));
        EXPECT_EQ(table->selectedRows(), QList<int>{row});
        // One selected row times four columns gives 4 selected cells.
        EXPECT_EQ(table->selectedCellCount(), 4);
    }
    // The third Down lands on row 6; here the test checks the single Selection event the move
    // raises, and that it names row 6.
    QTest::keyClick(view.get(), Qt::Key_Down);
    QApplication::processEvents();
    const QList<test_support::AccessibleEvent> selected = events.Take(QAccessible::Selection);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row, 6);
    // Shift+Down extends the selection to rows 6 and 7, and the focus event names row 7, the row
    // the keys moved to.
    QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(table->selectedRows(), QList<int>({6, 7}));
    EXPECT_EQ(events.Take(QAccessible::Focus).value(0).row, 7) << "the row moved to";

    // The line edit is a child of the view, so it is deleted along with the view. Giving it focus
    // takes the keys away from the list.
    auto* elsewhere = new QLineEdit(view.get());
    elsewhere->show();
    elsewhere->setFocus();
    ASSERT_TRUE(elsewhere->hasFocus());
    events.FocusNames();
    // The selection changes from code while the list has no keys: the table must report row 12,
    // but no focus name may be told.
    model->SetListIndex(12);
    QApplication::processEvents();
    EXPECT_EQ(table->selectedRows(), QList<int>{12});
    EXPECT_EQ(events.FocusNames(), QStringList()) << "the keys are elsewhere";
}

// The view's selection, which a screen reader reads, is kept up while one
// listens, rows selected apart in runs of their own, and left alone while
// none does: then a change in a list of a million rows costs nothing.
TEST_F(ListViewTest, TheTableHoldsTheSelectionOnlyWhileAScreenReaderListens)
{
    // No screen reader may be active yet, or the view would keep its selection model up to date
    // from the start.
    ASSERT_FALSE(QAccessible::isActive());
    view->setFocus();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(2));
    QTest::keyClick(view.get(), Qt::Key_Down, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(model->SelCount(), 2);
    // The model holds 2 selected rows, but with nobody listening the view's own selection model
    // stays empty.
    EXPECT_FALSE(view->selectionModel()->hasSelection()) << "nobody listens";

    // From here on a listener is present, so later changes must reach the view's selection.
    const test_support::AccessibleEvents events;
    // Row 0, rows 3 to 5 and row 19 form three runs apart from one another, each of which must be
    // reported.
    model->SetListIndex(0);
    for (const int row : {3, 4, 5, 19})
        model->SetSelected(row, true);
    QApplication::processEvents();
    QList<int> read = QAccessible::queryAccessibleInterface(view.get())->tableInterface()->selectedRows();
    // The order of selectedRows is not what is tested, so the rows are sorted before comparing.
    std::ranges::sort(read);
    EXPECT_EQ(read, QList<int>({0, 3, 4, 5, 19}));
}

// A screen reader reads a cell without the dots, dashes and bullets drawn to
// lead the eye, three of them already, spaced or not, and keeps the dot of
// an abbreviation and the minus of an amount.
TEST(ListViewSpokenCells, LeadersAreLeftOutFromThreeOn)
{
    // Each pair is the text shown in a cell and the text a screen reader should say for it.
    const std::pair<const char*, const char*> cases[] = {
        {"Loyer...", "Loyer"},
        {"Loyer . . .", "Loyer"},
        {"Loyer ---", "Loyer"},
        {"\u2022 Autres codes ---------", "Autres codes"},
        {"\u2022\u2022Total . . . . . . . .", "Total"},
        {"Cie. du Nord", "Cie. du Nord"},
        {"-1 234,50", "-1 234,50"},
    };
    // One column, one row per case, so a row's index is also the index of its case.
    ListBoxModel model(1);
    for (const auto& [shown, said] : cases)
        model.AddRow(QString::fromUtf8(shown));
    ListView view(model);
    view.resize(300, 200);
    view.show();
    QApplication::processEvents();
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&view)->tableInterface();
    ASSERT_NE(table, nullptr);
    for (int row = 0; row < model.ListCount(); ++row)
        EXPECT_EQ(table->cellAt(row, 0)->text(QAccessible::Name), QString::fromUtf8(cases[row].second))
            << cases[row].first;
}

// Checks that a double click and a press on a heading reach the handlers set on the model.
TEST_F(ListViewTest, DoubleClickAndHeadingPressReachTheModelHandlers)
{
    int doubleClicks = 0;
    QList<int> pressed;
    model->DoubleClick = [&] { ++doubleClicks; };
    model->HeaderPressed = [&](int column) {
        pressed.append(column);
        // The handler records each column pressed, so the check below also catches a press
        // reported twice.
        return true;
    };
    // A double click: the first click selects the row.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(7));
    // The double click must raise DoubleClick exactly once and leave row 7 as the selection.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(7));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(model->ListIndex(), 7);

    QHeaderView* heading = view->horizontalHeader();
    // A point 10 pixels into heading section 2, halfway down the heading, so the press lands in
    // the third column.
    const QPoint third(heading->sectionViewportPosition(2) + 10, heading->height() / 2);
    QTest::mouseClick(heading->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    EXPECT_EQ(pressed, QList<int>{2});
}

// Scrolling runs both ways. The model's scroll position sets the scroll bar, so row 10 is at the
// top; moving the scroll bar writes its value back to the model.
TEST_F(ListViewTest, ScrollPositionFollowsTheModelAndTheScrollBar)
{
    model->SetScrollPosition(10);
    EXPECT_EQ(view->verticalScrollBar()->value(), 10);
    EXPECT_EQ(view->rowAt(1), 10);
    view->verticalScrollBar()->setValue(4);
    EXPECT_EQ(model->ScrollPosition(), 4);
    // The 200-pixel-high view shows several rows, so the model must report more than 3 as visible.
    EXPECT_GT(model->VisibleRowCount(), 3);
}

// Decimal alignment with offset -20 puts the decimal point of every amount at the same x. For a
// cell at x 100 with width 100, right() is 199, so the point sits at 199 + 1 - 20 = 180.
TEST_F(ListViewTest, DecimalColumnsLineUpTheirSeparators)
{
    view->SetColumnAlignment(2, ListView::Alignment::Decimal);
    view->SetColumnAlignmentOffset(2, -20);
    auto* delegate = qobject_cast<framework::ListViewDelegate*>(view->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QFontMetrics metrics(view->font());
    const QRect cell(100, 0, 100, 16);
    // The locale's own decimal point is used, so the test holds in any locale.
    const QString point = QLocale().decimalPoint();
    for (const QString& text : {QStringLiteral("1 234") + point + QStringLiteral("50"),
                                QStringLiteral("7") + point + QStringLiteral("00"), QStringLiteral("-12")}) {
        const QPoint origin = delegate->TextOrigin(cell, 2, text, metrics);
        const qsizetype at = text.lastIndexOf(point);
        // The point's x is the origin plus the advance of the text up to and including the point.
        // For "-12", which has no point, the whole text's advance is used.
        const int separatorX = origin.x() + metrics.horizontalAdvance(at < 0 ? text : text.left(at + 1));
        EXPECT_EQ(separatorX, cell.right() + 1 - 20) << text.toStdString();
    }
    view->SetColumnAlignment(3, ListView::Alignment::Right);
    const QPoint right = delegate->TextOrigin(cell, 3, QStringLiteral("7,00"), metrics);
    // Right alignment ends the text TextMargin pixels before the cell's right edge.
    EXPECT_EQ(right.x() + metrics.horizontalAdvance(QStringLiteral("7,00")),
              cell.right() + 1 - framework::ListViewDelegate::TextMargin);
}

// An amount cut at the cell's edge reads as another amount: one that does
// not fit is shortened with a visible ellipsis, in every alignment.
TEST_F(ListViewTest, AnAmountTooWideForItsCellIsElidedNeverCut)
{
    // Column 1 keeps its default alignment, column 2 is decimal and column 3 is right-aligned, so
    // every alignment is tried.
    auto* delegate = qobject_cast<framework::ListViewDelegate*>(view->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QFontMetrics metrics(view->font());
    const QString montant = QStringLiteral("7 760 783") + QLocale().decimalPoint() + QStringLiteral("79");
    const int largeur = metrics.horizontalAdvance(montant);
    view->SetColumnAlignment(2, ListView::Alignment::Decimal);
    view->SetColumnAlignmentOffset(2, -20);
    view->SetColumnAlignment(3, ListView::Alignment::Right);
    for (int colonne : {1, 2, 3}) {
        // A cell half as wide as the amount must show a shortened text that ends in U+2026 and
        // still ends inside the cell.
        const QRect etroite(100, 0, largeur / 2, 16);
        const QPoint origine = delegate->TextOrigin(etroite, colonne, montant, metrics);
        const QString montre = delegate->ShownText(etroite, origine, montant, metrics);
        EXPECT_TRUE(montre.endsWith(QChar(0x2026))) << colonne << ' ' << montre.toStdString();
        EXPECT_LE(origine.x() + metrics.horizontalAdvance(montre), etroite.right() + 1) << colonne;

        // With 60 pixels to spare, the whole amount must be shown unchanged.
        const QRect large(100, 0, largeur + 60, 16);
        EXPECT_EQ(delegate->ShownText(large, delegate->TextOrigin(large, colonne, montant, metrics), montant, metrics),
                  montant)
            << colonne;
    }
}

// A column sized to its widest cell or to the texts that bound it takes
// the widest in pixels, not in characters: in a proportional font
// « iiiiiiiiiiii » has the more characters and « MMMMMM » the more pixels.
TEST_F(ListViewTest, TheWidestCellOrTextIsWidestInPixels)
{
    // The two asserts below check that, in this font, the 12 'i's are longer in characters but
    // shorter in pixels.
    QFont proportionnelle(QStringLiteral("DejaVu Sans"));
    proportionnelle.setPixelSize(12);
    view->setFont(proportionnelle);
    const QFontMetrics metrics(proportionnelle);
    const QString etroit = QStringLiteral("iiiiiiiiiiii");
    const QString large = QStringLiteral("MMMMMM");
    ASSERT_GT(etroit.size(), large.size());
    ASSERT_LT(metrics.horizontalAdvance(etroit), metrics.horizontalAdvance(large));
    // Columns 2 and 3 start at 10 pixels, so only sizing to the widest cell or text can make them
    // wide enough.
    view->SetColumnWidths(QStringLiteral("40,1*,10,10"));
    // Both orders are tried, so neither the first nor the last cell can win just by its position.
    for (const QStringList& cellules : {QStringList{etroit, large}, QStringList{large, etroit}}) {
        model->SetCell(0, 2, cellules[0]);
        model->SetCell(1, 2, cellules[1]);
        view->SetColumnWidestCell(2);
        QApplication::processEvents();
        EXPECT_GE(view->columnWidth(2), metrics.horizontalAdvance(large)) << cellules.join(u' ').toStdString();
    }
    // Texts that bound a column are measured as well.
    view->SetColumnWidestText(3, [&etroit, &large] { return QStringList{etroit, large}; });
    QApplication::processEvents();
    EXPECT_GE(view->columnWidth(3), metrics.horizontalAdvance(large));
}

// The date gets three cells. In a roomy cell it starts at the left margin. In a cell just 1 pixel
// wider than the text, the margins give way so the whole date fits. In a cell too narrow even
// without margins, it starts at the margin again.
TEST_F(ListViewTest, ATextOnlyItsMarginsTooWideKeepsItsEveryCharacter)
{
    auto* delegate = qobject_cast<framework::ListViewDelegate*>(view->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QFontMetrics metrics(view->font());
    const QString date = QStringLiteral("28/02/2024");
    const int width = metrics.horizontalAdvance(date);
    // Roomy, tight (margins lost) and too narrow even without margins.
    const QRect roomy(50, 0, width + 2 * framework::ListViewDelegate::TextMargin + 4, 16);
    EXPECT_EQ(delegate->TextOrigin(roomy, 1, date, metrics).x(), 50 + framework::ListViewDelegate::TextMargin);
    const QRect tight(50, 0, width + 1, 16);
    const int x = delegate->TextOrigin(tight, 1, date, metrics).x();
    EXPECT_GE(x, tight.left());
    EXPECT_LE(x + width, tight.right() + 1);
    const QRect narrow(50, 0, width - 10, 16);
    EXPECT_EQ(delegate->TextOrigin(narrow, 1, date, metrics).x(), 50 + framework::ListViewDelegate::TextMargin);

    // Drawn, the tight cell shows the whole text: its last pixels are ink.
    view->SetColumnWidths(QStringLiteral("40,") + QString::number(width + 1) + QStringLiteral(",100,*"));
    model->SetCell(0, 1, date);
    const QImage picture = view->viewport()->grab().toImage();
    const QRect cell = view->CellRect(0, 1);
    ASSERT_EQ(cell.width(), width + 1);
    // Finds the rightmost dark pixel in the cell, taken as the right end of the drawn text.
    int rightmostInk = -1;
    for (int px = cell.left(); px <= cell.right(); ++px)
        for (int py = cell.top(); py <= cell.bottom(); ++py)
            if (picture.pixelColor(px, py).lightness() < 128)
                rightmostInk = std::max(rightmostInk, px);
    // The final "4" reaches the cell's right part; an ellipsis would end sooner.
    EXPECT_GT(rightmostInk, cell.right() - metrics.horizontalAdvance(QStringLiteral("4")));
}

// Row 1's background is painted green by the handler. Row 3 is selected and must show the
// palette's Highlight. Every cell's text pen is set to red. Both background checks are 2 pixels
// from the right edge, clear of any text.
TEST_F(ListViewTest, HandlersColourCellsAndSelectedRowsShowTheSelection)
{
    model->CellBackgroundPaint = [](QPainter& g, const QRect& cell, int row, int) {
        if (row == 1)
            g.fillRect(cell, QColor(10, 200, 30));
        return false;
    };
    model->CellTextPaint = [](QPainter& g, const QRect&, int, int, int, int) {
        g.setPen(QColor(255, 0, 0));
        return false;
    };
    model->SetListIndex(3);
    const QImage picture = view->viewport()->grab().toImage();
    const QRect greenCell = view->CellRect(1, 1);
    EXPECT_EQ(picture.pixelColor(greenCell.right() - 2, greenCell.center().y()), QColor(10, 200, 30));
    const QRect selectedCell = view->CellRect(3, 1);
    EXPECT_EQ(picture.pixelColor(selectedCell.right() - 2, selectedCell.center().y()),
              view->palette().color(QPalette::Highlight));
    // Some pixel of a cell's text is in the handler's red.
    const QRect textCell = view->CellRect(5, 1);
    // Any strongly red, barely green pixel in row 5's cell shows the handler's pen was used for
    // its text.
    bool red = false;
    for (int x = textCell.left(); x <= textCell.right() && !red; ++x)
        for (int y = textCell.top(); y <= textCell.bottom() && !red; ++y)
            red = picture.pixelColor(x, y).red() > 200 && picture.pixelColor(x, y).green() < 80;
    EXPECT_TRUE(red);
}

TEST_F(ListViewTest, GridStylesDrawDottedLinesOrNone)
{
    // Counts the dark pixels along the bottom line of row 2's cell in column 1.
    const auto bottomLine = [this] {
        const QImage picture = view->viewport()->grab().toImage();
        const QRect cell = view->CellRect(2, 1);
        int dark = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            dark += picture.pixelColor(x, cell.bottom()).lightness() < 200 ? 1 : 0;
        return dark;
    };
    // By default no horizontal grid line is drawn, so the bottom line has no dark pixels.
    EXPECT_EQ(bottomLine(), 0);
    view->SetGridLinesHorizontal(ListView::GridThinDotted);
    const int dotted = bottomLine();
    // Dotted means some dark pixels, but fewer than the cell's width; a solid line would darken
    // them all.
    EXPECT_GT(dotted, 0);
    EXPECT_LT(dotted, view->CellRect(2, 1).width());
}

// Uses 100,000 rows of 8 columns and counts calls to the background handler as the number of cells
// painted.
TEST(ListViewLargeList, HundredThousandRowsPaintOnlyWhatIsVisible)
{
    ListBoxModel model(8);
    for (int row = 0; row < 100000; ++row)
        model.AddRowCells({QStringLiteral(" "), QStringLiteral("01/01/2024"), QString::number(row),
                           QStringLiteral("Description"), QStringLiteral("Divers"), QStringLiteral("12,00"), QString(),
                           QStringLiteral("1 000,00")});
    int painted = 0;
    model.CellBackgroundPaint = [&](QPainter&, const QRect&, int, int) {
        ++painted;
        return false;
    };
    ListView view(model);
    // The same width text as the first ComputeColumnWidths case; its ninth entry is beyond the 8
    // columns and is ignored.
    view.SetColumnWidths(QStringLiteral("2%,10%,8%,1*,10%,10%,10%,10%,0"));
    view.resize(747, 202);
    view.show();
    QApplication::processEvents();

    // The scrolling benchmark times this at 100,000 rows; here, what is painted.
    for (int step = 0; step < 50; ++step) {
        model.SetScrollPosition(step * 2000);
        // The count is reset before each repaint, so only the last step's paint is checked.
        painted = 0;
        view.viewport()->repaint();
    }
    // One repaint must paint fewer than 8 columns times 20 rows, so only the visible rows are
    // painted, not 100,000.
    EXPECT_LT(painted, 8 * 20);
    EXPECT_GT(painted, 0);
    // The last step scrolls to 49 × 2000 = 98000, which must be the top row.
    EXPECT_EQ(view.rowAt(0), 98000);
}

// The row header is told of rows inserted or removed anywhere as rows added
// or dropped at its end, so that a row typed at the top of a long register
// moves none of its records; every row is still drawn where the list holds
// it, whatever changed: rows inserted, removed, added at once, sorted,
// reordered with some left out, all deleted.
TEST(ListViewRows, TheRowHeaderChangesAtItsEndAndEveryRowStaysInPlace)
{
    ListBoxModel model(2);
    for (int row = 0; row < 30; ++row)
        model.AddRowCells({QString::number(row), QStringLiteral("text")});
    ListView view(model);
    view.resize(300, 200);
    view.show();
    QApplication::processEvents();
    // The vertical header runs on its own model, separate from the list's model.
    const QAbstractItemModel* header = view.verticalHeader()->model();
    ASSERT_NE(header, &model);
    // Qt 6.4 compares two empty lists through a null pointer: standard vectors.
    std::vector<int> told;
    // Insertions are recorded as first and last row; removals are recorded negated, to tell the
    // two apart.
    QObject::connect(header, &QAbstractItemModel::rowsInserted, [&told](const QModelIndex&, int first, int last) {
        told.insert(told.end(), {first, last});
    });
    QObject::connect(header, &QAbstractItemModel::rowsRemoved, [&told](const QModelIndex&, int first, int last) {
        told.insert(told.end(), {-first, -last});
    });
    // Both row counts must match the list, and each row must be drawn one row height below the one
    // before it, where rowAt maps it back.
    const auto rowsInPlace = [&] {
        QApplication::processEvents();
        if (view.verticalHeader()->count() != model.ListCount() || header->rowCount() != model.ListCount())
            return ::testing::AssertionFailure()
                   << "the header counts " << view.verticalHeader()->count() << " rows of " << model.ListCount();
        for (int row = 0; row < model.ListCount(); ++row) {
            const QRect cell = view.CellRect(row, 0);
            if (view.rowAt(cell.center().y()) != row
                || cell.top() != view.CellRect(0, 0).top() + row * view.RowHeight())
                return ::testing::AssertionFailure() << "row " << row << " drawn at " << cell.top();
        }
        return ::testing::AssertionSuccess();
    };
    // One change to the list, with the header signals it must raise, in the encoding used by told.
    struct Step
    {
        const char* what;
        std::function<void()> change;
        // Qt 6.4 compares two empty lists through a null pointer: standard vectors.
        std::vector<int> told;
    };
    // Inserting at the top of 30 rows is told as row 30 added at the end. With 32 rows, removing
    // the top one is told as row 31 dropped. Each step starts from the count the step before left.
    const Step steps[] = {
        {"a row inserted at the top", [&] { model.InsertRow(0, QStringLiteral("top")); }, {30, 30}},
        {"a row inserted inside", [&] { model.InsertRow(7, QStringLiteral("inside")); }, {31, 31}},
        {"the top row removed", [&] { model.RemoveRow(0); }, {-31, -31}},
        {"a row removed inside", [&] { model.RemoveRow(5); }, {-30, -30}},
        {"rows added at once",
         [&] {
             // Three rows added to 30 are told as one insertion of rows 30 to 32.
             model.AddRowsByColumn(QList<QStringList>{{"a", "b", "c"}});
         },
         {30, 32}},
        {"the rows sorted",
         [&] {
             // Sorting keeps the row count, so the header is told nothing.
             model.SetSortedColumn(0);
             model.Sort();
         },
         {}},
        {"the rows reordered, two left out",
         [&] {
             // From 33 rows, 31 are kept in reverse order; the two left out are told as rows 31
             // and 32 dropped from the end.
             std::vector<int> order;
             for (int row = model.ListCount() - 1; row >= 0; --row)
                 if (row != 3 && row != 10)
                     order.push_back(row);
             model.Reorder(order);
         },
         {-31, -32}},
        {"every row deleted", [&] { model.DeleteAllRows(); }, {}},
        {"a first row", [&] { model.AddRow(QStringLiteral("first")); }, {0, 0}},
    };
    for (const Step& step : steps) {
        // told is cleared first, so each step is checked only against the signals it raised
        // itself.
        told.clear();
        step.change();
        EXPECT_EQ(told, step.told) << step.what;
        EXPECT_TRUE(rowsInPlace()) << step.what;
    }
    EXPECT_EQ(model.ListCount(), 1);
    // After every row is deleted and one added, the single row drawn must hold the text "first".
    EXPECT_EQ(view.indexAt(view.CellRect(0, 0).center()).data().toString(), QStringLiteral("first"));
}

} // namespace
