/*
 * Filters events on the control itself, with mouse tracking turned on so moves arrive without a
 * button held. Moves and wheel turns go to whichever handlers are set, as integer positions in the
 * control's coordinates.
 */
#include "framework/gui/PointerWatcher.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace framework {

PointerWatcher::PointerWatcher(QWidget* control) : QObject(control)
{
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

bool PointerWatcher::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        if (MouseMove) {
            auto* move = static_cast<QMouseEvent*>(event);
            const QPoint at = move->position().toPoint();
            MouseMove(at.x(), at.y(), move->modifiers());
        }
        break;
    case QEvent::Wheel:
        if (MouseWheel) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const QPoint at = wheel->position().toPoint();
            // True stops the wheel event here; otherwise it goes on to the control.
            if (MouseWheel(at.x(), at.y(), wheel->angleDelta().x(), wheel->angleDelta().y()))
                return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace framework
