#include "framework/gui/PushButton.h"

#include <QKeyEvent>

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

void PushButton::keyPressEvent(QKeyEvent* event)
{
    // QPushButton leaves Return to its window unless it is the default
    // button, and the window would press its default button: the answer
    // the focus shows would not be the one given.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace framework
