#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace framework {

// Reports the pointer moving over a control and the wheel turning over it,
// also while the control is disabled: Qt still routes those events to a
// disabled control, where only a filter on the control itself sees them.
// modifiers tells whether Option (Qt::AltModifier) is held.
class PointerWatcher : public QObject
{
    Q_OBJECT
public:
    using MouseMoveHandler = std::function<void(int x, int y, Qt::KeyboardModifiers modifiers)>;
    // True consumes the wheel turn.
    using MouseWheelHandler = std::function<bool(int x, int y, int deltaX, int deltaY)>;

    explicit PointerWatcher(QWidget* control);

    MouseMoveHandler MouseMove;
    MouseWheelHandler MouseWheel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace framework
