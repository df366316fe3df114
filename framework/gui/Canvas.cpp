/*
 * A widget that paints its backdrop pixmap at the origin, then whatever the caller's paint handler
 * draws, then an optional one-pixel frame in the palette's dark colour. Each setter calls
 * update(), so the change shows on the next paint. It also holds a role and a text callback that
 * CanvasAccessible reads for screen readers, and it works out the backdrop's mean colour.
 */
#include "framework/gui/Canvas.h"

#include "framework/gui/QtColor.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace framework {

Canvas::Canvas(QWidget* parent, const QRect& frame) : QWidget(parent)
{
    // A default QRect is invalid, so without a frame the widget keeps Qt's default geometry.
    if (frame.isValid())
        setGeometry(frame);
}

void Canvas::SetAccessibleTexts(QAccessible::Role role, std::function<QString(QAccessible::Text)> texts)
{
    accessibleRole_ = role;
    accessibleTexts_ = std::move(texts);
}

QAccessible::Role Canvas::AccessibleRole() const
{
    return accessibleRole_;
}

QString Canvas::AccessibleText(QAccessible::Text text) const
{
    // Without a callback every text is empty, which CanvasAccessible takes as leaving the plain
    // widget's text.
    return accessibleTexts_ ? accessibleTexts_(text) : QString();
}

void Canvas::SetBackdrop(const QPixmap& picture)
{
    backdrop_ = picture;
    update();
}

QPixmap Canvas::Backdrop() const
{
    return backdrop_;
}

Color Canvas::BackdropColor() const
{
    if (backdrop_.isNull())
        return FromQColor(palette().color(QPalette::Window));
    // RGB32 lets each scan line be read directly as QRgb values.
    const QImage picture = backdrop_.toImage().convertToFormat(QImage::Format_RGB32);
    qint64 sums[3] = {0, 0, 0};
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            sums[0] += qRed(line[x]);
            sums[1] += qGreen(line[x]);
            sums[2] += qBlue(line[x]);
        }
    }
    // A non-null pixmap has at least one pixel, so count is never zero; the 64-bit sums hold large
    // pictures. The mean is truncated: pixels of red 10 and 11 give 10.
    const qint64 count = qint64(picture.width()) * picture.height();
    return Color(int(sums[0] / count), int(sums[1] / count), int(sums[2] / count));
}

void Canvas::SetPaintHandler(std::function<void(QPainter&)> handler)
{
    paintHandler_ = std::move(handler);
    update();
}

void Canvas::SetFramed(bool isFramed)
{
    framed_ = isFramed;
    update();
}

void Canvas::DrawCautionIcon(QPainter& painter, int x, int y)
{
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const int size = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    painter.drawPixmap(x, y, icon.pixmap(size, size));
}

void Canvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!backdrop_.isNull())
        painter.drawPixmap(0, 0, backdrop_);
    if (paintHandler_)
        paintHandler_(painter);
    if (framed_) {
        painter.setPen(palette().color(QPalette::Dark));
        // With a one-pixel pen drawRect reaches one pixel past the rectangle, so shrinking it by
        // one keeps the right and bottom lines inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace framework
