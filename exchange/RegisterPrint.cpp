#include "exchange/RegisterPrint.h"

#include "framework/core/Clock.h"
#include "framework/core/NumberText.h"
#include "framework/gui/PrintDialogs.h"
#include "framework/gui/PrinterGraphics.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"
#include "text/ErreursFichiers.h"
#include "text/RoutinesTexts.h"
#include "text/mDialogs.h"
#include "text/mFenetre1.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QWidget>

namespace {

const framework::Color Gris(179, 179, 179);

// The longest file name the usual file systems take, in bytes of UTF-8.
constexpr qsizetype OctetsNomFichier = 255;
// The most of them the complement of a printout's file name takes, so that
// the account's name keeps its start.
constexpr qsizetype OctetsComplement = 100;

// The start of text that takes at most octets bytes of UTF-8, ended on a
// whole character.
QString debutTenant(const QString& text, qsizetype octets)
{
    qsizetype taken = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const bool paire = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        const qsizetype length = paire ? 2 : 1;
        taken += QStringView(text).sliced(end, length).toUtf8().size();
        if (taken > octets)
            break;
        end += length;
    }
    return text.first(end);
}

// text as a part of a file name: a slash would name a folder, and control
// characters have no place in a name.
QString partieDeNom(QString text)
{
    for (QChar& character : text) {
        if (character == u'/' || character == u'\\' || character.category() == QChar::Other_Control)
            character = u'-';
    }
    return text;
}

bool dansLaPlage(const PrinterGraphics& g, qint32 page)
{
    return g.FirstPage() <= page && page <= g.LastPage();
}

framework::Color teinte(const framework::Color& c, const framework::Color& tint)
{
    return framework::Color(c.red() + tint.red() - 255, c.green() + tint.green() - 255, c.blue() + tint.blue() - 255);
}

// The room a cell leaves on each side of its text.
constexpr int Retrait = 3;

// Register columns that print whole: the date and the three amounts.
const QList<RegisterPrint::ColonneEntiere> Entieres{{Compte::ColDate, 2 * Retrait},
                                                    {Compte::ColDebit, 2 * Retrait},
                                                    {Compte::ColCredit, 2 * Retrait},
                                                    {Compte::ColSolde, 2 * Retrait}};

// The widths of a selection's page: its balances are blank, so their column
// keeps the room of its heading and gives the rest to the description.
QList<int> cedeSoldesVides(const PrinterGraphics& g, const framework::ListBoxModel& list, QList<int> widths)
{
    if (Compte::ColSolde >= widths.size() || Compte::ColDescription >= widths.size())
        return widths;
    const int heading = g.StringWidth(list.HeadingText(Compte::ColSolde)) + 2 * Retrait;
    const int spare = widths.at(Compte::ColSolde) - heading;
    if (spare > 0) {
        widths[Compte::ColSolde] = heading;
        widths[Compte::ColDescription] += spare;
    }
    return widths;
}

bool entiere(int column)
{
    return column == Compte::ColDate || column >= Compte::ColDebit;
}

// Register row r on line, its cells as wide as widths say: the background
// in one piece, the texts, then the grey line under them. A text is cut to
// its cell, a date or an amount has its cell wide enough, so the cells need
// no drawing of their own.
void dessineLigne(PrinterGraphics& g, const framework::ListBoxModel& list, qint32 r, const QList<int>& widths,
                  const framework::Color& fond, qint32 line)
{
    const int th = g.TextHeight();
    const int left = RegisterPrint::MargeGauche;
    QList<PrinterGraphics::PlacedString> texts;
    int x = left;
    for (int j = 0; j < widths.size(); ++j) {
        const int w = widths.at(j);
        const QString& cell = list.CellRef(r - 1, j);
        const QString text = entiere(j) ? cell : g.ElidedString(cell, w - 2 * Retrait);
        const bool amount = j >= Compte::ColDebit;
        texts.append({text, amount ? x + w - g.StringWidth(text) - Retrait : x + Retrait, line * th});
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

// The numbers of the rows a run prints: first to last, or the -last
// selected rows met from first on.
QList<qint32> lignesImprimees(const framework::ListBoxModel& list, qint32 first, qint32 last)
{
    QList<qint32> rows;
    const qint32 count = list.ListCount();
    if (last > 0) {
        const qint32 end = qMin(last, count);
        for (qint32 r = qMax(first, 1); r <= end; ++r)
            rows << r;
        return rows;
    }
    qint64 remaining = -qint64(last);
    for (qint32 r = qMax(first, 1); remaining > 0 && r <= count; ++r) {
        if (list.Selected(r - 1)) {
            rows << r;
            --remaining;
        }
    }
    return rows;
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

QList<int> RegisterPrint::LargeursPage(const PrinterGraphics& g, const framework::ListBoxModel& list, QList<int> widths,
                                       const QList<ColonneEntiere>& entieres, int description,
                                       const QList<qint32>& rows)
{
    int needed = 0;
    for (const ColonneEntiere& colonne : entieres) {
        if (colonne.column >= widths.size())
            continue;
        int widest = 0;
        for (const qint32 r : rows)
            widest = qMax(widest, g.StringWidth(list.CellRef(r - 1, colonne.column)));
        int& width = widths[colonne.column];
        const int wanted = widest + colonne.marges;
        if (wanted > width) {
            needed += wanted - width;
            width = wanted;
        }
    }
    if (description < widths.size())
        widths[description] = qMax(0, widths.at(description) - needed);
    return widths;
}

int RegisterPrint::LignesTenant(const PrinterGraphics& g, qint32 line, bool newPage)
{
    const int held = qMax(0, g.Height() / g.TextHeight() - line + 1);
    return newPage ? qMax(1, held) : held;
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
    ProposeFichier(printer, compte);
    if (!PrintDialogs::OpenPrinterDialog(printer))
        return;
    PrinterGraphics g(printer);
    if (!g.IsActive()) {
        SignaleEchec(g, parent);
        return;
    }
    g.SetLayoutOnly(true);
    const qint32 pages = PrintRun(compte, g, first, last);
    g.SetLayoutOnly(false);
    g.ShowProgress(parent, PagesInRange(g, pages), &routines::ImpressionPage, mDialogs::bAnnuler());
    PrintRun(compte, g, first, last);
    if (!g.Finish())
        SignaleEchec(g, parent);
}

void RegisterPrint::ProposeFichier(QPrinter& printer, const Compte& compte, const QString& complement)
{
    const QFileInfo file(compte.myFile());
    const QString suffix = QStringLiteral(".pdf");
    const QString suite = debutTenant(partieDeNom(complement), OctetsComplement);
    const QString compteNom = compte.myFile().isEmpty() ? compte.Title() : file.completeBaseName();
    const QString name = debutTenant(compteNom, OctetsNomFichier - suffix.size() - suite.toUtf8().size()) + suite;
    printer.setDocName(name);
    const QString pdf = name + suffix;
    // Named, the file makes Qt print to it; a printer the system has stays
    // the first choice.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(compte.myFile().isEmpty() ? pdf : file.dir().filePath(pdf));
    printer.setOutputFormat(format);
}

void RegisterPrint::SignaleEchec(const PrinterGraphics& g, QObject* window)
{
    // A run the user stopped failed on no file.
    if (g.WriteError() != 0)
        Erreurs::ErreurStr(Erreurs::impressionNonEcrite(g.OutputFile(), g.WriteError()), window);
}

int RegisterPrint::PagesInRange(const PrinterGraphics& g, qint32 pages)
{
    return qMax(0, qMin(pages, g.LastPage()) - g.FirstPage() + 1);
}

qint32 RegisterPrint::PrintRun(const Compte& compte, PrinterGraphics& g, qint32 first, qint32 last)
{
    RegisterPrint impression(compte, g, first, last);
    return impression.run();
}

RegisterPrint::RegisterPrint(const Compte& compte, PrinterGraphics& g, qint32 first, qint32 last)
    : compte_(compte), g_(g), selection_(last <= 0), rows_(lignesImprimees(compte.ListOperation, first, last))
{
}

qint32 RegisterPrint::run()
{
    g_.SetFont(QStringLiteral("Courrier"), 9);
    g_.SetBold(false);
    const framework::ListBoxModel& list = compte_.ListOperation;
    widths_ = LargeursColonnes(list.ColumnWidths(), list.ColumnCount(), g_.Width());
    page_ = 1;
    line_ = 1;
    next_ = 0;
    PrintEntetePage();
    if (!selection_)
        PrintPresentation();
    PrintEnteteTableau(false);
    PrintOperations();
    return page_;
}

bool RegisterPrint::visible() const
{
    return dansLaPlage(g_, page_);
}

void RegisterPrint::PrintSetup(QPageLayout& pageSetup)
{
    PrintDialogs::PageSetupDialog(pageSetup);
}

void RegisterPrint::PrintEntetePage()
{
    if (visible())
        DessineEntetePage(g_, compte_.Title(), page_);
    line_ = 3;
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

void RegisterPrint::PrintPresentation()
{
    if (visible()) {
        const int y = line_ * g_.TextHeight();
        const int middle = g_.Width() / 2 + 10;
        g_.SetBold(false);
        const QString bankLabel = mFenetre1::soldebanque();
        g_.DrawString(bankLabel, MargeGauche, y);
        g_.SetBold(true);
        g_.DrawString(compte_.FieldSoldeBanque(), g_.StringWidth(bankLabel) + 20, y);
        g_.SetBold(false);
        const QString initialLabel = mFenetre1::SoldeInit();
        g_.DrawString(initialLabel, middle, y);
        const int initialWidth = g_.StringWidth(initialLabel);
        g_.SetBold(true);
        g_.DrawString(compte_.FieldSoldeInit(), middle + initialWidth + 10, y);
        g_.SetBold(false);
    }
    line_ += 2;
}

void RegisterPrint::PrintEnteteTableau(bool newPage)
{
    // Only a page that is drawn needs the widths of its rows.
    if (visible()) {
        g_.SetBold(false);
        const qsizetype count = qMin<qsizetype>(LignesTenant(g_, line_ + 1, newPage), rows_.size() - next_);
        // A selection leaves the balances blank: their texts need no room.
        QList<ColonneEntiere> entieres = Entieres;
        if (selection_)
            entieres.removeLast();
        pageWidths_ = LargeursPage(g_, compte_.ListOperation, widths_, entieres, Compte::ColDescription,
                                   rows_.mid(next_, count));
        if (selection_)
            pageWidths_ = cedeSoldesVides(g_, compte_.ListOperation, pageWidths_);
        DessineEnteteTableau(g_, compte_.ListOperation, pageWidths_, line_, 0);
    }
    line_ += 1;
}

void RegisterPrint::DessineEnteteTableau(PrinterGraphics& g, const framework::ListBoxModel& list,
                                         const QList<int>& widths, qint32 line, int sideDrop)
{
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

void RegisterPrint::PrintOperations()
{
    const int th = g_.TextHeight();
    // The rows drawn on the current page, from the top of the first to the
    // bottom of the last, and the widths of their cells.
    int top = -1;
    int bottom = -1;
    QList<int> cells;
    const auto separePage = [&] {
        if (top >= 0 && routines::gLignesVerti)
            separeColonnes(g_, cells, top, bottom);
        top = -1;
    };
    for (; next_ < rows_.size(); ++next_) {
        if (g_.Height() < line_ * th) {
            separePage();
            ++page_;
            line_ = 1;
            if (g_.FirstPage() < page_ && page_ <= g_.LastPage())
                g_.NextPage();
            if (g_.Stopped())
                return;
            PrintEntetePage();
            PrintEnteteTableau(true);
        }
        if (visible()) {
            if (top < 0) {
                cells = pageWidths_;
                if (selection_ && !cells.isEmpty())
                    cells.removeLast();
                top = (line_ - 1) * th + 2;
            }
            const qint32 r = rows_.at(next_);
            dessineLigne(g_, compte_.ListOperation, r, cells, CouleurLigne(compte_, r), line_);
            bottom = line_ * th + 2;
        }
        ++line_;
    }
    separePage();
}
