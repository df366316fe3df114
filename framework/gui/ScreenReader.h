#pragma once

#include <QAccessible>
#include <functional>

// What the program tells a screen reader of its own, beside what Qt's
// widgets tell it: the control or the row that takes the keys where Qt
// sees none (a list's rows and headings hold the keys in the models').
// Qt drops every event while no assistive technology listens; the
// listener a test sets hears them all the same.
namespace framework::ScreenReader {

using Listener = std::function<void(QAccessibleEvent& event)>;

// Tells the screen reader, when one listens, and the listener, when set.
void Tell(QAccessibleEvent& event);
// The listener, or none (empty).
void SetListener(Listener listener);
// Whether a screen reader or the listener hears what is told: what only
// they read need not be kept up while nobody does.
bool Listening();

} // namespace framework::ScreenReader
