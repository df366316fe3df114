#pragma once

#include <QAccessibleWidget>

namespace framework {

// What a screen reader is told of a window: a dialog for a sheet, a modal
// dialog or a progress window, a window for the others and for the
// application's own window that carries the menu bar, named by its
// accessible name or else its title; a dialog shown modal says so. Qt takes
// a plain top-level widget for a mere "filler", and tells no dialog modal.
class WindowAccessible : public QAccessibleWidget
{
public:
    WindowAccessible(QWidget* window, QAccessible::Role role);

    QAccessible::State state() const override;

    // Makes the windows use this interface; once is enough.
    static void Install();
};

} // namespace framework
