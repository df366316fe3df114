#pragma once

#include <QPushButton>

namespace framework {

// A push button that may be its window's default button (Return presses
// it while the focus is on no button) or cancel button (Escape presses it),
// in any kind of window. Return and Enter press the button holding the
// focus, as Space does, whatever its role.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    PushButton(QWidget* parent, const QRect& frame, const QString& text);

    bool IsDefault() const;
    void SetDefault(bool isDefault);
    bool IsCancel() const;
    void SetCancel(bool isCancel);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool cancel_ = false;
};

} // namespace framework
