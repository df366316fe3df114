/*
 * Keeps one listener in a function-local static and passes each event to it, when set, before
 * handing the event to Qt's accessibility.
 */
#include "framework/gui/ScreenReader.h"

#include <utility>

namespace framework::ScreenReader {
namespace {

Listener& listener()
{
    static Listener set;
    return set;
}

} // namespace

void Tell(QAccessibleEvent& event)
{
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(&event);
}

void SetListener(Listener given)
{
    listener() = std::move(given);
}

bool Listening()
{
    return listener() || QAccessible::isActive();
}

} // namespace framework::ScreenReader
