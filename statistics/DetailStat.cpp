/*
 * Runs the category detail window. Get fills the list model from a register's operations and keeps
 * the column extremes that size the amount columns. The list view shows that model and sends its
 * colour, comparison and heading events back through the window to LignesDetail. Print lays the
 * current list out once to count its pages, then prints it with progress. Saving goes to the bound
 * register window while that window is still open.
 */
#include "statistics/DetailStat.h"

#include "exchange/RegisterPrint.h"
#include "framework/core/LocalizedStrings.h"
#include "framework/gui/Fonts.h"
#include "framework/gui/ListView.h"
#include "framework/gui/MenuItem.h"
#include "framework/gui/PrintDialogs.h"
#include "framework/gui/PrinterGraphics.h"
#include "framework/gui/SharedWindow.h"
#include "register_window/Fenetre1.h"
#include "statistics/ImpressionDetail.h"
#include "statistics/LignesDetail.h"
#include "text/MenuItems.h"
#include "text/RoutinesTexts.h"
#include "text/mDialogs.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

namespace {

// The heading row is the first line of the list's initial text.
QString premiereLigne(const QString& text)
{
    // Splits on either line-end character and keeps field 0, so "a\r\nb" gives "a"; a text with no
    // line end comes back whole.
    return text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0);
}

// What follows the account's name in the name of the printout's file, so
// that it does not replace the register's printout.
QString complementPdf(const QString& categorie)
{
    // The text's %1 receives the category: with the built-in text, a category "Loyer" gives " –
    // détail Loyer".
    return framework::GetLocalizedString(QStringLiteral("DetailStat.ComplementPdf"),
                                         QStringLiteral(" \u2013 détail %1"))
        .arg(categorie);
}

} // namespace

DetailStat::DetailStat() : framework::Window(Kind::Document, LargeurDessin, HauteurDessin)
{
    SetTitle(mDialogs::TitreDetailStat());
    SetResizable(true);
    SetMinimumContentSize(64, 64);
    SetMaximumContentSize(32000, 32000);
    createControls();
    AddMenuHandlers();
}

DetailStat::~DetailStat()
{
    // The view goes before the list it shows.
    delete listOpSel_;
}

DetailStat* DetailStat::Shared()
{
    return framework::SharedWindow<DetailStat>::Get();
}

void DetailStat::createControls()
{
    ListOpSel.SetColumnCount(LignesDetail::NbColonnes);
    ListOpSel.SetHeading(premiereLigne(mDialogs::efenteteDetailStat()));
    listOpSel_ = new framework::ListView(ListOpSel, Content());
    listOpSel_->setObjectName(QStringLiteral("ListOpSel"));
    listOpSel_->setAccessibleName(mDialogs::TitreDetailStat());
    listOpSel_->setGeometry(0, -1, LargeurDessin, 284);
    listOpSel_->SetColumnWidths(LargeursColonnes);
    listOpSel_->setFont(framework::Fonts::Named(QStringLiteral("Monaco"), 12));
    listOpSel_->SetHasHeading(true);
    listOpSel_->SetMultipleSelection(true);
    listOpSel_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listOpSel_->setAttribute(Qt::WA_MacShowFocusRect, false);
    Anchor(listOpSel_, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

    // The model's callbacks capture this and go through the window's handlers to LignesDetail; the
    // model is a member, so it goes with the window.
    ListOpSel.CellBackgroundColor = [this](int row, int column) { return ListOpSel_CellBackgroundColor(row, column); };
    ListOpSel.CompareRows = [this](int row1, int row2, int column, int& result) {
        return ListOpSel_CompareRows(row1, row2, column, result);
    };
    ListOpSel.HeaderPressed = [this](int column) { return ListOpSel_HeaderPressed(column); };
}

void DetailStat::Event_Open()
{
    // Each opening starts from A4 portrait with 10 mm margins, so a page setup chosen later lasts
    // only as long as this window.
    PageSetup = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                            QPageLayout::Millimeter);
    // Only the debit, credit and running-balance columns align on the decimal point. Their widest
    // text is asked for through etendues_, so each Get or CalCumul that replaces it changes the
    // widths without touching the callback.
    for (int column : {LignesDetail::ColDebit, LignesDetail::ColCredit, LignesDetail::ColCumul}) {
        listOpSel_->SetColumnAlignment(column, framework::ListView::Alignment::Decimal);
        listOpSel_->SetColumnAlignmentOffset(column, -20);
        // A category may hold most of a million operations: sized from the
        // extremes gathered as its rows are written, not from every cell.
        listOpSel_->SetColumnWidestText(column, [this, column] { return LignesDetail::PlusLarges(etendues_, column); });
    }
}

void DetailStat::Get(Fenetre1* compte, qint32 first, qint32 last, const QString& categorie)
{
    SetTitle(categorie);
    pCompte = compte;
    indexdebut = first;
    indexFin = last;
    if (compte) {
        // Remplit fills the model and returns the extremes that the amount columns are sized from.
        etendues_ = LignesDetail::Remplit(compte->account().ListOperation, first, last, categorie, ListOpSel);
    } else {
        // Without a register, the list and its extremes are both cleared, so no width stays from
        // an earlier run.
        etendues_ = {};
        ListOpSel.DeleteAllRows();
    }
}

void DetailStat::CalCumul()
{
    // Only the running-balance extreme is replaced, since recomputing the balance leaves debits
    // and credits as they were.
    etendues_.cumul = LignesDetail::CalCumul(ListOpSel);
}

std::optional<framework::Color> DetailStat::ListOpSel_CellBackgroundColor(int row, int)
{
    return LignesDetail::Fond(ListOpSel, row);
}

bool DetailStat::ListOpSel_CompareRows(int row1, int row2, int column, int& result)
{
    return LignesDetail::CompareRows(ListOpSel, row1, row2, column, result);
}

bool DetailStat::ListOpSel_HeaderPressed(int column)
{
    ListOpSel.SetSortedColumn(column);
    ListOpSel.Sort();
    // The running balance follows the rows in their displayed order, so it is recomputed only when
    // they stand in ascending date order; other sorts keep the balances already in the rows.
    if (column == LignesDetail::ColDate
        && ListOpSel.ColumnSortDirection(column) == framework::ListBoxModel::SortAscending)
        CalCumul();
    return true;
}

void DetailStat::AddMenuHandlers()
{
    AddMenuHandler(MenuItems::FilePrint, [this] { _FilePrint_Action(); });
    AddMenuHandler(MenuItems::FilePrintSetup, [this] { _FilePrintSetup_Action(); });
    AddMenuHandler(MenuItems::FileFermer, [this] { _FileFermer_Action(); });
    AddMenuHandler(MenuItems::FileSave, [this] { _FileSave_Action(); });
}

void DetailStat::Event_EnableMenuItems()
{
    for (const QString& name : {MenuItems::FileSave, MenuItems::FilePrint}) {
        if (framework::MenuItem* item = MenuBarItem(name))
            item->SetEnabled(true);
    }
}

bool DetailStat::_FilePrint_Action()
{
    Print();
    return false;
}

bool DetailStat::_FilePrintSetup_Action()
{
    PrintSetup();
    return false;
}

bool DetailStat::_FileFermer_Action()
{
    Close();
    return false;
}

bool DetailStat::_FileSave_Action()
{
    // pCompte is a QPointer, so it reads as null once the register window is destroyed; a window
    // that is closed but still alive is skipped too.
    if (pCompte && !pCompte->IsClosed())
        pCompte->SaveAccount(false);
    return false;
}

void DetailStat::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(PageSetup);
    if (pCompte)
        RegisterPrint::ProposeFichier(printer, pCompte->account(), complementPdf(Title()));
    if (!PrintDialogs::OpenPrinterDialog(printer))
        return;
    PrinterGraphics g(printer);
    if (!g.IsActive()) {
        RegisterPrint::SignaleEchec(g, this);
        return;
    }
    ImpressionDetail impression(ListOpSel, Title(), g);
    // The first pass only lays out, to count the pages. The progress then shows how many of those
    // fall in the chosen range, and the second pass draws them.
    g.SetLayoutOnly(true);
    const qint32 pages = impression.Print();
    g.SetLayoutOnly(false);
    g.ShowProgress(this, RegisterPrint::PagesInRange(g, pages), &routines::ImpressionPage, mDialogs::bAnnuler());
    impression.Print();
    if (!g.Finish())
        RegisterPrint::SignaleEchec(g, this);
}

void DetailStat::PrintSetup()
{
    PrintDialogs::PageSetupDialog(PageSetup);
}
