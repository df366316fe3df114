#include "framework/gui/PushButton.h"

namespace framework {

PushButton::PushButton(QWidget* parent, const QRect& frame, const QString& text) : QPushButton(text, parent)
{
    setGeometry(frame);
    setAutoDefault(false);
}

bool PushButton::IsDefault() const
{
    return isDefault();
}

void PushButton::SetDefault(bool isDefault)
{
    setDefault(isDefault);
}

bool PushButton::IsCancel() const
{
    return cancel_;
}

void PushButton::SetCancel(bool isCancel)
{
    cancel_ = isCancel;
}

} // namespace framework
