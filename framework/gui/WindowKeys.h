#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QKeyEvent;
class QMenuBar;
class QWidget;

namespace framework {

class MenuBar;
class Window;

// The keys of one window: the control every showing opens on, the keys
// that reach the window before its controls (the menus' shortcuts, Escape
// for a window that asks for it, Alt and a letter, Shift+F10), Return and
// Escape that no control took, and the keys handed on to another window
// as this one hides.
class WindowKeys : public QObject
{
    Q_OBJECT
public:
    explicit WindowKeys(Window& window);

    // Escape closes the window whatever control holds the keys.
    void SetClosedByEscape(bool closed);
    // The control every showing opens on where it can take the keys, in
    // place of the first in reading order.
    void SetOpeningControl(QWidget* control);
    // The window's menu bar and the model it shows, or none.
    void SetMenuBar(QMenuBar* bar, MenuBar* model);

    // Gives the keys to the control every showing opens on.
    void StartAtOpening();
    // Gives the menu bar's titles letters that none of the window's own
    // controls show: a title yields its own to them.
    void YieldMenuLetters();
    // A key event reaching the window's native window, before any
    // control; true when it is taken.
    bool Filter(QEvent* event);
    // Return and Escape that no control took press the default and the
    // cancel button; true when one was pressed.
    bool PressButtonFor(const QKeyEvent& key);
    // Asks the keys for window, and asks them again from the window
    // manager's first other choice while this window's hiding is fresh.
    void KeepWith(Window* window);

private:
    bool pressButton(bool defaultRole);
    bool menuOpen() const;
    void openMenuByLetter(const QString& text);
    void askContextMenu();

    Window& window_;
    bool closedByEscape_ = false;
    QPointer<QWidget> openingControl_;
    QPointer<QMenuBar> bar_;
    MenuBar* model_ = nullptr;
};

} // namespace framework
