/*
 * Builds two auto-repeating arrow buttons that never take focus, re-emits their clicks as Up and
 * Down, and splits its own height between them on every resize.
 */
#include "framework/gui/UpDownArrows.h"

#include <QToolButton>

namespace framework {
namespace {

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    return button;
}

} // namespace

UpDownArrows::UpDownArrows(QWidget* parent, const QRect& frame)
    : QWidget(parent), up_(makeArrow(this, Qt::UpArrow)), down_(makeArrow(this, Qt::DownArrow))
{
    setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, &UpDownArrows::Up);
    connect(down_, &QToolButton::clicked, this, &UpDownArrows::Down);
    setGeometry(frame);
}

QToolButton* UpDownArrows::UpButton() const
{
    return up_;
}

QToolButton* UpDownArrows::DownButton() const
{
    return down_;
}

void UpDownArrows::resizeEvent(QResizeEvent*)
{
    // The lower arrow takes the odd pixel: at height 21 the up arrow gets 10 pixels and the down
    // arrow 11.
    const int upperHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upperHeight);
    down_->setGeometry(0, upperHeight, width(), height() - upperHeight);
}

} // namespace framework
