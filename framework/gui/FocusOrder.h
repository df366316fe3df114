#pragma once

class QWidget;

namespace framework {

// The order Tab walks a window's controls in: the order they read in on
// screen, rows from top to bottom and each row from left to right. Qt walks
// them in the order they were made, which a window built control by control
// rarely keeps on screen.
class FocusOrder
{
public:
    // Controls whose vertical centres lie this close stand on one row: the
    // fields, buttons and menus of one line differ by a few pixels in top
    // and height.
    static constexpr int RowTolerance = 8;

    // Chains the controls of the window that Tab reaches, hidden and
    // disabled ones included, for Tab and Shift+Tab in reading order; the
    // first is the one a newly activated window gives the keys to. The parts
    // of a control (a list's header, a field within a menu) follow it.
    static void FollowLayout(QWidget& window);
};

} // namespace framework
