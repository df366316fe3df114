#include "statistics/ImpressionDetail.h"

#include "exchange/RegisterPrint.h"
#include "framework/core/ListBoxModel.h"
#include "framework/gui/PrinterGraphics.h"
#include "statistics/LignesDetail.h"

namespace {

constexpr int TaillePolice = 9;
constexpr int MargeGauche = RegisterPrint::MargeGauche;
constexpr int MargeDroite = RegisterPrint::MargeDroite;
constexpr int RetraitTexte = 3;

// The date keeps its room on the left; the amounts end at their cell's
// right edge, so that one as wide as its cell fills it.
const QList<RegisterPrint::ColonneEntiere> Entieres{{LignesDetail::ColDate, 2 * RetraitTexte},
                                                    {LignesDetail::ColDebit, 0},
                                                    {LignesDetail::ColCredit, 0},
                                                    {LignesDetail::ColCumul, 0}};

bool entiere(int column)
{
    return column == LignesDetail::ColDate || column >= LignesDetail::ColDebit;
}

} // namespace

ImpressionDetail::ImpressionDetail(const framework::ListBoxModel& liste, const QString& titre, PrinterGraphics& g)
    : liste_(liste), titre_(titre), g_(g)
{
}

qint32 ImpressionDetail::Print()
{
    g_.SetFont(QStringLiteral("Monaco"), TaillePolice);
    g_.SetBold(false);
    page_ = 1;
    line_ = 1;
    widths_ = RegisterPrint::LargeursColonnes(liste_.ColumnWidths(), liste_.ColumnCount(), g_.Width());
    PrintEntetePage();
    PrintEnteteTableau(1, false);
    PrintOperations();
    return page_;
}

bool ImpressionDetail::visible() const
{
    return g_.FirstPage() <= page_ && page_ <= g_.LastPage();
}

void ImpressionDetail::PrintEntetePage()
{
    if (visible())
        RegisterPrint::DessineEntetePage(g_, titre_, page_);
    line_ = 3;
}

void ImpressionDetail::PrintEnteteTableau(int first, bool newPage)
{
    // Only a page that is drawn needs the widths of its rows. The sides of
    // the box run a little lower than its top and bottom.
    if (visible()) {
        const int count = qMin(RegisterPrint::LignesTenant(g_, line_ + 1, newPage), liste_.ListCount() - first + 1);
        QList<qint32> rows;
        for (int r = first; r < first + count; ++r)
            rows << r;
        pageWidths_ = RegisterPrint::LargeursPage(g_, liste_, widths_, Entieres, LignesDetail::ColDescription, rows);
        RegisterPrint::DessineEnteteTableau(g_, liste_, pageWidths_, line_, 2);
    }
    line_ += 1;
}

void ImpressionDetail::PrintOperations()
{
    const int count = liste_.ListCount();
    for (int r = 1; r <= count; ++r) {
        if (g_.Height() < line_ * g_.TextHeight()) {
            page_ += 1;
            line_ = 1;
            if (g_.FirstPage() < page_ && page_ <= g_.LastPage())
                g_.NextPage();
            if (g_.Stopped())
                return;
            PrintEntetePage();
            PrintEnteteTableau(r, true);
        }
        printRow(r);
        if (r == count && visible()) {
            const int y = line_ * g_.TextHeight() + 4;
            g_.SetForeColor(framework::Color::Black());
            g_.DrawLine(MargeGauche, y, g_.Width() - MargeDroite, y);
        }
        line_ += 1;
    }
}

void ImpressionDetail::printRow(int r)
{
    if (!visible())
        return;
    const int th = g_.TextHeight();
    const int top = (line_ - 1) * th + 4;
    const int bottom = line_ * th + 4;
    // The background in one piece, then the texts and the frame of each
    // cell: a text is cut to its cell, a date or an amount has its cell wide
    // enough, so the cells need no drawing of their own.
    QList<PrinterGraphics::PlacedString> texts;
    QList<QLine> frame{QLine(MargeGauche, top, MargeGauche, bottom)};
    int x = MargeGauche;
    for (int j = 0; j < pageWidths_.size(); ++j) {
        const int w = pageWidths_.at(j);
        const QString& cell = liste_.CellRef(r - 1, j);
        const QString text = entiere(j) ? cell : g_.ElidedString(cell, w - RetraitTexte);
        const bool montant = j >= LignesDetail::ColDebit;
        texts.append({text, montant ? x + w - g_.StringWidth(text) : x + RetraitTexte, line_ * th});
        x += w;
        frame << QLine(x, top, x, bottom);
    }
    g_.SetForeColor(LignesDetail::FondImprime(liste_, r));
    g_.FillRect(MargeGauche + 1, top, x - MargeGauche, th);
    g_.SetForeColor(framework::Color::Black());
    g_.DrawStrings(texts);
    g_.DrawLines(frame);
}
