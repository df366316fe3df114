#pragma once

#include <QPushButton>

namespace framework {

// A push button that may be its window's default button (Return presses
// it) or cancel button (Escape presses it), in any kind of window.
class PushButton : public QPushButton
{
    Q_OBJECT
public:
    PushButton(QWidget* parent, const QRect& frame, const QString& text);

    bool IsDefault() const;
    void SetDefault(bool isDefault);
    bool IsCancel() const;
    void SetCancel(bool isCancel);

private:
    bool cancel_ = false;
};

} // namespace framework
