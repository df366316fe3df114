#pragma once

#include <QAccessibleWidget>

namespace framework {

class Window;

// What a screen reader is told of a window: a dialog for a sheet or a
// modal dialog, a window for the others, named by its accessible name or
// else its title. Qt takes a plain top-level widget for a mere "filler".
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(Window* window);

    // Makes the windows use this interface; once is enough.
    static void Install();
};

} // namespace framework
