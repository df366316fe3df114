#include "framework/gui/PrinterGraphics.h"

#include "framework/gui/Fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPrinter>
#include <QtMath>
#include <limits>

namespace {

// Narrow faces, in order of preference, for a family the system lacks: at
// 9 points a monospaced date is wider than the date column of an A4 page.
const char* const PoliceEtroites[] = {"DejaVu Sans Condensed", "Nimbus Sans Narrow", "Liberation Sans Narrow"};

QFont police(const QString& family, int size)
{
    QFont font = framework::Fonts::Named(family, size);
    if (!QFontDatabase::hasFamily(family)) {
        for (const char* narrow : PoliceEtroites) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(narrow))) {
                font = QFont(QString::fromLatin1(narrow));
                break;
            }
        }
    }
    font.setPointSize(size);
    return font;
}

QColor qColor(const framework::Color& color)
{
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace

PrinterGraphics::PrinterGraphics(QPrinter& printer)
    : printer_(printer)
{
    painter_.begin(&printer_);
    scale_ = printer_.resolution() / 72.0;
    SetFont(QStringLiteral("Courrier"), 9);
    applyPen();
}

PrinterGraphics::~PrinterGraphics()
{
    if (painter_.isActive())
        painter_.end();
}

bool PrinterGraphics::IsActive() const
{
    return painter_.isActive();
}

int PrinterGraphics::Width() const
{
    return int(printer_.pageRect(QPrinter::Point).width());
}

int PrinterGraphics::Height() const
{
    return int(printer_.pageRect(QPrinter::Point).height());
}

int PrinterGraphics::TextHeight() const
{
    return qCeil(QFontMetricsF(font_, &printer_).height() / scale_);
}

int PrinterGraphics::FirstPage() const
{
    if (printer_.printRange() != QPrinter::PageRange || printer_.fromPage() < 1)
        return 1;
    return printer_.fromPage();
}

int PrinterGraphics::LastPage() const
{
    if (printer_.printRange() != QPrinter::PageRange || printer_.toPage() < 1)
        return std::numeric_limits<int>::max();
    return printer_.toPage();
}

void PrinterGraphics::NextPage()
{
    printer_.newPage();
}

void PrinterGraphics::SetFont(const QString& family, int size)
{
    const bool bold = font_.bold();
    font_ = police(family, size);
    font_.setBold(bold);
    painter_.setFont(font_);
}

void PrinterGraphics::SetBold(bool bold)
{
    font_.setBold(bold);
    painter_.setFont(font_);
}

void PrinterGraphics::SetForeColor(const framework::Color& color)
{
    color_ = color;
    applyPen();
}

framework::Color PrinterGraphics::ForeColor() const
{
    return color_;
}

void PrinterGraphics::SetPenSize(int width, int height)
{
    penWidth_ = width;
    penHeight_ = height;
    applyPen();
}

void PrinterGraphics::applyPen()
{
    // One pen for both directions: the thicker of the two.
    QPen pen(qColor(color_));
    pen.setWidthF(device(qMax(penWidth_, penHeight_)));
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
}

int PrinterGraphics::StringWidth(const QString& text) const
{
    return qRound(QFontMetricsF(font_, &printer_).horizontalAdvance(text) / scale_);
}

void PrinterGraphics::DrawString(const QString& text, int x, int y)
{
    painter_.drawText(QPointF(device(x), device(y)), text);
}

void PrinterGraphics::DrawLine(int x1, int y1, int x2, int y2)
{
    painter_.drawLine(QPointF(device(x1), device(y1)), QPointF(device(x2), device(y2)));
}

void PrinterGraphics::FillRect(int x, int y, int width, int height)
{
    painter_.fillRect(QRectF(device(x), device(y), device(width), device(height)), qColor(color_));
}

double PrinterGraphics::device(int points) const
{
    return points * scale_;
}
