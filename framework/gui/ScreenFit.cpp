/*
 * Picks the screen sharing the largest area with a frame, shrinks the frame to at most that
 * screen's size, and clamps its position so that it lies wholly on that screen.
 */
#include "framework/gui/ScreenFit.h"

#include <algorithm>

namespace framework {
namespace {

qint64 area(const QRect& rectangle)
{
    // The product is taken in 64 bits so that a large screen's width times height cannot overflow
    // int.
    return rectangle.isEmpty() ? 0 : qint64(rectangle.width()) * rectangle.height();
}

// Squared distance between the centres: the screen a frame lying wholly
// off every screen is brought back to.
qint64 distance(const QRect& frame, const QRect& screen)
{
    const QPoint gap = frame.center() - screen.center();
    return qint64(gap.x()) * gap.x() + qint64(gap.y()) * gap.y();
}

QRect holdingScreen(const QRect& frame, const QList<QRect>& screens)
{
    QRect best = screens.first();
    for (const QRect& screen : screens) {
        const qint64 shared = area(frame & screen);
        const qint64 bestShared = area(frame & best);
        // The strict comparison keeps the earliest screen among equal shares; only when neither
        // shares any area does the distance between centres decide.
        if (shared > bestShared || (bestShared == 0 && shared == 0 && distance(frame, screen) < distance(frame, best)))
            best = screen;
    }
    return best;
}

int within(int start, int length, int low, int room)
{
    // length never exceeds room, so the upper bound is at least low: start 1800 and length 400 on
    // a screen from 0 with room 1920 give 1520.
    return std::clamp(start, low, low + room - length);
}

} // namespace

QRect FitOnScreens(const QRect& frame, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return frame;
    const QRect screen = holdingScreen(frame, screens);
    const int width = qMin(frame.width(), screen.width());
    const int height = qMin(frame.height(), screen.height());
    return QRect(within(frame.x(), width, screen.x(), screen.width()),
                 within(frame.y(), height, screen.y(), screen.height()), width, height);
}

} // namespace framework
