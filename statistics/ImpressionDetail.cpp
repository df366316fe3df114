#include "statistics/ImpressionDetail.h"

#include "framework/core/Clock.h"
#include "framework/core/ListBoxModel.h"
#include "framework/core/NumberText.h"
#include "framework/gui/Fonts.h"
#include "statistics/LignesDetail.h"
#include "text/RoutinesTexts.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <limits>

namespace {

constexpr int TaillePolice = 9;
// Points per inch: the unit of every coordinate of the printout.
constexpr double PointsParPouce = 72;

QColor VersQColor(framework::Color couleur)
{
    return QColor(couleur.red(), couleur.green(), couleur.blue());
}

int largeurTexte(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

ImpressionDetail::ImpressionDetail(const framework::ListBoxModel& liste, const QString& titre)
    : liste_(liste), titre_(titre), font_(framework::Fonts::Named(QStringLiteral("Monaco"), TaillePolice))
{
}

QList<int> ImpressionDetail::LargeursColonnes(const QString& widths, int columnCount, int pageWidth)
{
    const QStringList specs = widths.split(QLatin1Char(','));
    QList<int> result;
    int sum = 0;
    for (int j = 0; j < columnCount; ++j) {
        const QString spec = specs.value(j).trimmed();
        int width = 0;
        if (spec.endsWith(QLatin1Char('%')))
            width = framework::ToInt32(framework::Val(spec.chopped(1)) / 100 * pageWidth);
        else if (!spec.endsWith(QLatin1Char('*')))
            width = framework::ToInt32(framework::Val(spec));
        result.append(width);
        sum += width;
    }
    for (int& width : result) {
        if (width == 0)
            width = pageWidth - sum - MargesReste;
    }
    return result;
}

void ImpressionDetail::Print(QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    printer_ = &printer;
    g_ = &painter;
    const double scale = printer.resolution() / PointsParPouce;
    painter.scale(scale, scale);
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    pageWidth_ = static_cast<int>(area.width());
    pageHeight_ = static_cast<int>(area.height());
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    firstPage_ = range ? printer.fromPage() : 1;
    lastPage_ = range && printer.toPage() > 0 ? printer.toPage() : std::numeric_limits<int>::max();

    painter.setFont(font_);
    painter.setPen(QPen(Qt::black, 1));
    textHeight_ = QFontMetrics(font_).height();
    page_ = 1;
    line_ = 1;
    PrintEntetePage();
    PrintEnteteTableau();
    PrintOperations();
    painter.end();
    g_ = nullptr;
    printer_ = nullptr;
}

bool ImpressionDetail::visible() const
{
    return firstPage_ <= page_ && page_ <= lastPage_;
}

void ImpressionDetail::drawText(const QString& text, int x, int baseline)
{
    if (visible())
        g_->drawText(QPoint(x, baseline), text);
}

void ImpressionDetail::drawLine(int x1, int y1, int x2, int y2)
{
    if (visible())
        g_->drawLine(x1, y1, x2, y2);
}

void ImpressionDetail::PrintEntetePage()
{
    const int baseline = textHeight_;
    QFont bold = font_;
    bold.setBold(true);
    g_->setFont(bold);
    drawText(titre_, (pageWidth_ - largeurTexte(font_, titre_)) / 2, baseline);
    g_->setFont(font_);
    drawText(QLocale().toString(framework::Clock::Today(), QStringLiteral("d MMM yyyy")), MargeGauche, baseline);
    const QString pageText = routines::PageN() + framework::Str(page_);
    drawText(pageText, pageWidth_ - largeurTexte(font_, pageText) - MargeDroite, baseline);
    line_ = 3;
}

void ImpressionDetail::PrintEnteteTableau()
{
    const QList<int> widths = LargeursColonnes(liste_.ColumnWidths(), liste_.ColumnCount(), pageWidth_);
    const int top = (line_ - 1) * textHeight_ + 2;
    const int bottom = line_ * textHeight_ + 2;
    // The sides of the box run a little lower than its top and bottom.
    const int sideTop = top + 2;
    const int sideBottom = bottom + 2;
    g_->setPen(QPen(Qt::black, 2));
    int x = MargeGauche;
    drawLine(x, sideTop, x, sideBottom);
    for (int j = 0; j < widths.size(); ++j) {
        const int w = widths.at(j);
        drawLine(x, top, x + w, top);
        drawLine(x, bottom, x + w, bottom);
        const QString heading = liste_.HeadingText(j);
        drawText(heading, x + (w - largeurTexte(font_, heading)) / 2, line_ * textHeight_);
        x += w;
        drawLine(x, sideTop, x, sideBottom);
    }
    g_->setPen(QPen(Qt::black, 1));
    line_ += 1;
}

void ImpressionDetail::PrintOperations()
{
    const int count = liste_.ListCount();
    if (count == 0)
        return;
    const QList<int> widths = LargeursColonnes(liste_.ColumnWidths(), liste_.ColumnCount(), pageWidth_);
    for (int r = 1; r <= count; ++r) {
        if (pageHeight_ < line_ * textHeight_) {
            page_ += 1;
            line_ = 1;
            if (firstPage_ < page_ && page_ <= lastPage_)
                printer_->newPage();
            PrintEntetePage();
            PrintEnteteTableau();
        }
        printRow(r, widths);
        if (r == count) {
            const int y = line_ * textHeight_ + 4;
            drawLine(MargeGauche, y, pageWidth_ - MargeDroite, y);
        }
        line_ += 1;
    }
}

void ImpressionDetail::printRow(int r, const QList<int>& widths)
{
    const QColor fond = VersQColor(LignesDetail::FondImprime(liste_, r));
    const int top = (line_ - 1) * textHeight_ + 4;
    const int bottom = line_ * textHeight_ + 4;
    const int baseline = line_ * textHeight_;
    int x = MargeGauche;
    drawLine(x, top, x, bottom);
    for (int j = 0; j < widths.size(); ++j) {
        const int w = widths.at(j);
        const QString& text = liste_.CellRef(r - 1, j);
        if (visible())
            g_->fillRect(x + 1, top, w, textHeight_, fond);
        const bool montant = j >= LignesDetail::ColDebit;
        drawText(text, montant ? x + w - largeurTexte(font_, text) : x + RetraitTexte, baseline);
        x += w;
        drawLine(x, top, x, bottom);
    }
}
