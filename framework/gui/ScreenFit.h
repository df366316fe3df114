#pragma once

#include <QList>
#include <QRect>

namespace framework {

// The frame moved onto the screen area that holds most of it (the nearest
// one when none does), then shrunk only where it is larger than that area.
// An empty list of screens leaves the frame as it is.
QRect FitOnScreens(const QRect& frame, const QList<QRect>& screens);

} // namespace framework
