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
    // disabled ones included, for Tab and Shift+Tab in reading order, after
    // the last one the first again. Chained again, the window gets the same
    // chain as long as its controls stay where they are. The parts of a
    // control (a list's headings, a field within a menu) are no stops of
    // their own: the control hands the keys to them itself.
    static void FollowLayout(QWidget& window);

    // The control a showing of the window gives the keys to: the first in
    // reading order that can take them, or, when that first one is a push
    // button, the window's default button, as Qt's dialogs choose, so that
    // a question made of buttons opens on the answer Return gives. Null
    // when no control can take the keys.
    static QWidget* Opening(QWidget& window);
};

} // namespace framework
