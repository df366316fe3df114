#pragma once

namespace framework {

// The interfaces a screen reader is told of the program's own widgets
// (windows, drawing areas, pop-up menus, list headings, text fields), made known to Qt
// once as the program starts, before any window exists: the widgets
// themselves know nothing of them.
class AccessibleFactories
{
public:
    // Once, after the application object is made.
    static void Install();
};

} // namespace framework
