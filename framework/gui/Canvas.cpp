#include "framework/gui/Canvas.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace framework {

Canvas::Canvas(QWidget* parent, const QRect& frame) : QWidget(parent)
{
    if (frame.isValid())
        setGeometry(frame);
}

void Canvas::SetBackdrop(const QPixmap& picture)
{
    backdrop = picture;
    update();
}

QPixmap Canvas::Backdrop() const
{
    return backdrop;
}

void Canvas::SetPaintHandler(std::function<void(QPainter&)> handler)
{
    paintHandler = std::move(handler);
    update();
}

void Canvas::SetFramed(bool isFramed)
{
    framed = isFramed;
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
    if (!backdrop.isNull())
        painter.drawPixmap(0, 0, backdrop);
    if (paintHandler)
        paintHandler(painter);
    if (framed) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace framework
