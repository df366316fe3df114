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
    PrintEnteteTableau();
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

void ImpressionDetail::PrintEnteteTableau()
{
    // The sides of the box run a little lower than its top and bottom.
    if (visible())
        RegisterPrint::DessineEnteteTableau(g_, liste_, line_, 2);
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
            PrintEnteteTableau();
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
    // cell: a cell's text fits inside it, so the cells need no drawing of
    // their own.
    QList<PrinterGraphics::PlacedString> texts;
    QList<QLine> frame{QLine(MargeGauche, top, MargeGauche, bottom)};
    int x = MargeGauche;
    for (int j = 0; j < widths_.size(); ++j) {
        const int w = widths_.at(j);
        const QString text = g_.ElidedString(liste_.CellRef(r - 1, j), w - RetraitTexte);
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
