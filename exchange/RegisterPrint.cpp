#include "exchange/RegisterPrint.h"

#include "framework/core/Clock.h"
#include "framework/core/NumberText.h"
#include "framework/gui/PrintDialogs.h"
#include "framework/gui/PrinterGraphics.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/RoutinesTexts.h"
#include "text/mDialogs.h"
#include "text/mFenetre1.h"

#include <QLocale>
#include <QPageLayout>
#include <QPrinter>

namespace {

const framework::Color Gris(179, 179, 179);

bool dansLaPlage(const PrinterGraphics& g, qint32 page)
{
    return g.FirstPage() <= page && page <= g.LastPage();
}

framework::Color teinte(const framework::Color& c, const framework::Color& tint)
{
    return framework::Color(c.red() + tint.red() - 255, c.green() + tint.green() - 255, c.blue() + tint.blue() - 255);
}

// Register row r on line, its cells as wide as widths say: the background
// in one piece, the texts, then the grey line under them. Each cell's text
// fits inside it, so the cells need no drawing of their own.
void dessineLigne(PrinterGraphics& g, const framework::ListBoxModel& list, qint32 r, const QList<int>& widths,
                  const framework::Color& fond, qint32 line)
{
    const int th = g.TextHeight();
    const int left = RegisterPrint::MargeGauche;
    QList<PrinterGraphics::PlacedString> texts;
    int x = left;
    for (int j = 0; j < widths.size(); ++j) {
        const int w = widths.at(j);
        const QString text = g.ElidedString(list.CellRef(r - 1, j), w - 6);
        const bool amount = j >= Compte::ColDebit;
        texts.append({text, amount ? x + w - g.StringWidth(text) - 3 : x + 3, line * th});
        x += w;
    }
    g.SetForeColor(fond);
    g.FillRect(left + 1, (line - 1) * th + 4, x - left, th);
    g.SetForeColor(framework::Color::Black());
    g.DrawStrings(texts);
    if (routines::gLignesHori) {
        const int bottom = line * th + 2;
        g.SetForeColor(Gris);
        g.DrawLine(left, bottom, x, bottom);
        g.SetForeColor(framework::Color::Black());
    }
}

// The grey lines beside the cells of the rows from top to bottom, drawn
// once for the rows of a page: no background nor text reaches them.
void separeColonnes(PrinterGraphics& g, const QList<int>& widths, int top, int bottom)
{
    QList<QLine> separators;
    int x = RegisterPrint::MargeGauche;
    separators << QLine(x, top, x, bottom);
    for (const int w : widths) {
        x += w;
        separators << QLine(x, top, x, bottom);
    }
    g.SetForeColor(Gris);
    g.DrawLines(separators);
    g.SetForeColor(framework::Color::Black());
}

QList<int> largeurs(const Compte& compte, const PrinterGraphics& g)
{
    return RegisterPrint::LargeursColonnes(compte.ListOperation.ColumnWidths(), compte.ListOperation.ColumnCount(),
                                           g.Width());
}

} // namespace

QList<int> RegisterPrint::LargeursColonnes(const QString& widths, int columnCount, int pageWidth)
{
    const QStringList entries = widths.split(u',');
    QList<int> result;
    int sum = 0;
    for (int j = 0; j < columnCount; ++j) {
        const QString entry = entries.value(j).trimmed();
        int width = 0;
        if (entry.endsWith(u'%'))
            width = framework::ToInt32(framework::Val(entry.chopped(1)) / 100 * pageWidth);
        else if (!entry.endsWith(u'*'))
            width = framework::ToInt32(framework::Val(entry));
        result << width;
        sum += width;
    }
    for (int& width : result) {
        if (width == 0)
            width = pageWidth - sum - MargeGauche - MargeDroite;
    }
    return result;
}

framework::Color RegisterPrint::CouleurLigne(const Compte& compte, qint32 r)
{
    framework::Color c = framework::Color::White();
    if (routines::gNoPrintColor)
        return c;
    const int row = r - 1;
    const double debit = routines::Util2Dble(compte.ListOperation.CellRef(row, Compte::ColDebit));
    const double credit = routines::Util2Dble(compte.ListOperation.CellRef(row, Compte::ColCredit));
    if (debit != 0 && credit == 0)
        c = routines::gColorDebit;
    else if (debit == 0 && credit != 0)
        c = routines::gColorCredit;
    if (r % 2 == 0)
        c = teinte(c, routines::gColorPaires);
    if (Compte::EstPointee(compte.ListOperation.CellRef(row, Compte::ColPointage)))
        c = teinte(c, routines::gColorPointees);
    return c;
}

QString RegisterPrint::DateAbregee(const QDate& date)
{
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.replace(QLatin1String("dddd"), QLatin1String("ddd")).replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return locale.toString(date, format);
}

void RegisterPrint::Print(const Compte& compte, const QPageLayout& pageSetup, qint32 first, qint32 last,
                          QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pageSetup);
    if (!PrintDialogs::OpenPrinterDialog(printer))
        return;
    PrinterGraphics g(printer);
    if (!g.IsActive())
        return;
    g.SetLayoutOnly(true);
    const qint32 pages = PrintRun(compte, g, first, last);
    g.SetLayoutOnly(false);
    g.ShowProgress(parent, PagesInRange(g, pages), &routines::ImpressionPage, mDialogs::bAnnuler());
    PrintRun(compte, g, first, last);
    g.Finish();
}

int RegisterPrint::PagesInRange(const PrinterGraphics& g, qint32 pages)
{
    return qMax(0, qMin(pages, g.LastPage()) - g.FirstPage() + 1);
}

qint32 RegisterPrint::PrintRun(const Compte& compte, PrinterGraphics& g, qint32 first, qint32 last)
{
    g.SetFont(QStringLiteral("Courrier"), 9);
    g.SetBold(false);
    qint32 page = 1;
    qint32 line = 1;
    PrintEntetePage(compte, g, page, line);
    if (last > 0)
        PrintPresentation(compte, g, page, line);
    PrintEnteteTableau(compte, g, page, line);
    if (last > 0) {
        PrintOperations(compte, g, page, line, first, last);
        return page;
    }
    qint64 remaining = -qint64(last);
    for (qint32 i = qMax(first, 1); remaining > 0 && i <= compte.ListOperation.ListCount() && !g.Stopped(); ++i) {
        if (compte.ListOperation.Selected(i - 1)) {
            PrintOperations(compte, g, page, line, i, -i);
            --remaining;
        }
    }
    return page;
}

void RegisterPrint::PrintSetup(QPageLayout& pageSetup)
{
    PrintDialogs::PageSetupDialog(pageSetup);
}

void RegisterPrint::PrintEntetePage(const Compte& compte, PrinterGraphics& g, qint32& page, qint32& line)
{
    if (dansLaPlage(g, page))
        DessineEntetePage(g, compte.Title, page);
    line = 3;
}

void RegisterPrint::DessineEntetePage(PrinterGraphics& g, const QString& title, qint32 page)
{
    const int y = g.TextHeight();
    g.SetForeColor(framework::Color::Black());
    g.SetBold(false);
    const int titleWidth = g.StringWidth(title);
    g.SetBold(true);
    g.DrawString(title, (g.Width() - titleWidth) / 2, y);
    g.SetBold(false);
    g.DrawString(DateAbregee(framework::Clock::Today()), MargeGauche, y);
    const QString number = routines::PageN() + QString::number(page);
    g.DrawString(number, g.Width() - g.StringWidth(number) - MargeDroite, y);
}

void RegisterPrint::PrintPresentation(const Compte& compte, PrinterGraphics& g, qint32& page, qint32& line)
{
    if (dansLaPlage(g, page)) {
        const int y = line * g.TextHeight();
        const int middle = g.Width() / 2 + 10;
        g.SetBold(false);
        const QString bankLabel = mFenetre1::soldebanque();
        g.DrawString(bankLabel, MargeGauche, y);
        g.SetBold(true);
        g.DrawString(compte.FieldSoldeBanque, g.StringWidth(bankLabel) + 20, y);
        g.SetBold(false);
        const QString initialLabel = mFenetre1::SoldeInit();
        g.DrawString(initialLabel, middle, y);
        const int initialWidth = g.StringWidth(initialLabel);
        g.SetBold(true);
        g.DrawString(compte.FieldSoldeInit, middle + initialWidth + 10, y);
        g.SetBold(false);
    }
    line += 2;
}

void RegisterPrint::PrintEnteteTableau(const Compte& compte, PrinterGraphics& g, qint32& page, qint32& line)
{
    if (dansLaPlage(g, page)) {
        g.SetBold(false);
        DessineEnteteTableau(g, compte.ListOperation, line, 0);
    }
    line += 1;
}

void RegisterPrint::DessineEnteteTableau(PrinterGraphics& g, const framework::ListBoxModel& list, qint32 line,
                                         int sideDrop)
{
    const QList<int> widths = LargeursColonnes(list.ColumnWidths(), list.ColumnCount(), g.Width());
    const int th = g.TextHeight();
    const int top = (line - 1) * th + 2;
    const int bottom = line * th + 2;
    const int sideTop = top + sideDrop;
    const int sideBottom = bottom + sideDrop;
    g.SetForeColor(framework::Color::Black());
    g.SetPenSize(2, 2);
    int x = MargeGauche;
    g.DrawLine(x, sideTop, x, sideBottom);
    for (int j = 0; j < widths.size(); ++j) {
        const int w = widths.at(j);
        g.DrawLine(x, top, x + w, top);
        g.DrawLine(x, bottom, x + w, bottom);
        const QString heading = list.HeadingText(j);
        g.DrawString(heading, x + (w - g.StringWidth(heading)) / 2, line * th);
        x += w;
        g.DrawLine(x, sideTop, x, sideBottom);
    }
    g.SetPenSize(1, 1);
}

void RegisterPrint::PrintOperations(const Compte& compte, PrinterGraphics& g, qint32& page, qint32& line, qint32 first,
                                    qint32 last)
{
    const framework::ListBoxModel& list = compte.ListOperation;
    if (list.ListCount() == 0)
        return;
    const bool selection = last < 0;
    const qint32 end = qMin<qint64>(selection ? -qint64(last) : last, list.ListCount());
    const int columns = selection ? list.ColumnCount() - 1 : list.ColumnCount();
    QList<int> widths = largeurs(compte, g);
    widths.resize(columns);
    const int th = g.TextHeight();
    // The rows drawn on the current page, from the top of the first to the
    // bottom of the last.
    int top = -1;
    int bottom = -1;
    const auto separePage = [&] {
        if (top >= 0 && routines::gLignesVerti)
            separeColonnes(g, widths, top, bottom);
        top = -1;
    };
    for (qint32 r = qMax(first, 1); r <= end; ++r) {
        if (g.Height() < line * th) {
            separePage();
            ++page;
            line = 1;
            if (g.FirstPage() < page && page <= g.LastPage())
                g.NextPage();
            if (g.Stopped())
                return;
            PrintEntetePage(compte, g, page, line);
            PrintEnteteTableau(compte, g, page, line);
        }
        if (dansLaPlage(g, page)) {
            dessineLigne(g, list, r, widths, CouleurLigne(compte, r), line);
            if (top < 0)
                top = (line - 1) * th + 2;
            bottom = line * th + 2;
        }
        ++line;
    }
    separePage();
}
