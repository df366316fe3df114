#pragma once

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

class QEventLoop;
class QMenu;
class QMenuBar;

namespace framework {

class Canvas;
class MenuBar;
class MenuItem;
class WindowKeys;

// A window of the program. The controls live in Content(), positioned in
// pixels from its top left; a document window shows the program's menu bar
// above that area. Left, Top, Width and Height are those of the content
// area in screen coordinates, so a frame saved and restored does not drift.
//
// Create windows with Window::Create<T>(...): it builds the window, raises
// Event_Open, then shows the window unless it is hidden at creation.
class Window : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Document, ModalDialog, Floating, Sheet };

    Window(Kind kind, int width, int height);
    ~Window() override;

    template <class T, class... Arguments>
    static T* Create(Arguments&&... arguments)
    {
        T* window = new T(std::forward<Arguments>(arguments)...);
        window->FinishCreation();
        return window;
    }

    Kind WindowKind() const;
    QWidget* Content() const;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    // The content's place and size at once, fitted on the screen before the
    // window is asked to take them, as every showing fits the window. A
    // width or height of 0 or less keeps the window's.
    void PlaceContentOnScreen(const QRect& content);
    // Places the content area in the middle of the main screen.
    void CentreOnScreen();

    // The title as the window shows it.
    QString Title() const;
    void SetTitle(const QString& title);
    // A document's title: pattern's %1 is the document's name, followed by
    // the mark of unsaved changes while SetModified holds.
    void SetDocumentTitle(const QString& pattern, const QString& name);
    bool Modified() const;
    void SetModified(bool modified);

    // Document windows show the bar; the model is shared by every window.
    void SetMenuBar(MenuBar* bar);
    MenuBar* WindowMenuBar() const;
    // The item of that name in the window's menu bar, or nullptr.
    MenuItem* MenuBarItem(const QString& name) const;

    void SetResizable(bool resizable);
    void SetMinimumContentSize(int width, int height);
    void SetMaximumContentSize(int width, int height);
    // Without a close box the title bar offers no way to close the window.
    void SetCloseBox(bool closeBox);
    void SetVisibleAtCreation(bool visible);
    // Escape closes the window as its close box does, whatever control holds
    // the keys: for a window with no cancel button.
    void SetClosedByEscape(bool closed);
    // The control every showing gives the keys to, where it can take them,
    // in place of the first in reading order: for a window whose work is
    // in a control that does not read first.
    void SetOpeningControl(QWidget* control);
    void SetBackdrop(const QPixmap& picture);

    // The control keeps its distance to the given content edges when the
    // window is resized: both left and right (or top and bottom) stretch it.
    void Anchor(QWidget* control, Qt::Edges edges);

    void Show();
    // Shown above owner and kept above it while both are shown; the
    // window keeps what its controls hold.
    void ShowAbove(Window* owner);
    // As a sheet over parent, blocking that window only; returns at once.
    void ShowWithin(Window* parent);
    // As a sheet over parent; returns when the window is hidden or closed.
    void ShowModalWithin(Window* parent);
    // Blocks every other window; returns when hidden or closed.
    void ShowModal();
    void Hide();
    // Runs the close check; false when the window stays open.
    bool Close();
    bool IsClosed() const;

    // Menu handlers, by menu item Name.
    void AddMenuHandler(const QString& name, std::function<void()> handler);
    bool HasMenuHandler(const QString& name) const;
    void HandleMenu(const QString& name);

    // The file a document window shows, or an empty text while it has none:
    // the file dialogs open in its folder while the window is in front.
    virtual QString DocumentFile() const { return {}; }

    // The windows of the program, the most recently activated first.
    static QList<Window*> Stack();
    // Set while the application closes its windows to quit.
    static void SetApplicationQuitting(bool quitting);

    // Events of the window.
    virtual void Event_Open() {}
    virtual void Event_Activate() {}
    virtual void Event_Deactivate() {}
    // True keeps the window open.
    virtual bool Event_CancelClose(bool applicationQuitting) { return false; }
    virtual void Event_Close() {}
    virtual void Event_Minimize() {}
    virtual void Event_Maximize() {}
    // A move made by the user; the program's own placing and the window
    // manager's answers to it are none.
    virtual void Event_Moved() {}
    // Every key press that reaches the window, before its controls see it;
    // true consumes the key.
    virtual bool Event_KeyDown(const QString& key) { return false; }
    // Before a menu opens or a shortcut is taken while this window is in front.
    virtual void Event_EnableMenuItems() {}
    // A click on the window outside its buttons and fields (content
    // coordinates); true consumes it.
    virtual bool Event_MouseDown(int x, int y) { return false; }
    // The contextual menu asked at x, y (content coordinates): the window
    // adds its commands to base; true shows the menu.
    virtual bool Event_ConstructContextualMenu(QMenu& base, int x, int y) { return false; }
    // The command chosen in the contextual menu, by its text.
    virtual bool Event_ContextualMenuAction(const QString& itemText) { return false; }

    void FinishCreation();

protected:
    // True while the window stands where it was moved or shrunk to fit on
    // the screen: that place is no choice of the user's to remember.
    bool FittedOnScreen() const;

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Anchored
    {
        QPointer<QWidget> control;
        Qt::Edges edges;
        QRect designed;
        QSize contentAtDesign;
    };

    int menuBarHeight() const;
    void layOut();
    void fitTexts();
    QRect designedFor(const Anchored& entry, const QRect& frame) const;
    void watchAreas(QWidget* area);
    void applySizeLimits();
    void setContentGeometry(const QRect& content);
    bool movedByUser();
    void placeGeometry(const QRect& geometry);
    QRect intendedGeometry() const;
    QRect intendedContent() const;
    // Places the window fitted on the screen when the place it is asked to
    // take does not fit; false when it fits, and nothing was placed.
    bool fitOnScreen();
    void fitOnceFramed();
    void followFrame();
    QMargins frameMarginsGuess() const;
    void attachTo(Window* parent);
    void placeOver(Window* parent);
    void placeSheets();
    void raiseSheets();
    void detachSheets();
    void runModalLoop();
    void bringToFront();
    void showInFront();

    Kind kind_;
    // Fitted before the window manager framed the window: fitted again as
    // the frame becomes known, until the user moves it. Declared before the
    // keys and the content, whose making already sends this window events.
    bool fitAgainWhenFramed_ = false;
    WindowKeys* keys_;
    Canvas* content_;
    MenuBar* menuBar_ = nullptr;
    QMenuBar* menuBarWidget_ = nullptr;
    bool resizable_ = true;
    bool visibleAtCreation_ = true;
    bool closed_ = false;
    bool attachedAsSheet_ = false;
    QSize minimumContent_{0, 0};
    QSize maximumContent_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QList<Anchored> anchored_;
    QHash<QString, std::function<void()>> menuHandlers_;
    QPointer<QEventLoop> modalLoop_;
    // Places and sizes the program asked for, the latest last: the window
    // manager reports them, sometimes late, after the window is shown, and
    // after it reported later ones.
    QList<QPoint> requestedPositions_;
    QList<QSize> requestedSizes_;
    // The frame the program last placed the window at, or the user left it
    // at: the one to start from when placing it again, invalid until the
    // program first places it.
    QRect intended_;
    // Shown before the program placed it: the window manager's own placing
    // is still to be reported.
    bool awaitingPlacement_ = false;
    // The sizes the window took to fit on the screen since the user last
    // moved or resized it; empty when it needed no fitting.
    QList<QSize> fittedSizes_;
    // The window last shown in front while this one held the keys, since
    // this one was last shown: the keys go to it when this one hides.
    QPointer<Window> opened_;
};

} // namespace framework
