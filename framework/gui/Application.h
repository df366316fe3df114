#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QKeyEvent;

namespace framework {

class ApplicationWindow;
class MenuBar;
class MenuItem;
class Window;

// The application object: its events, the menu bar, the routing of menu
// commands and the way out. A chosen menu item goes to the front window's
// handler of the item's Name, else to the application's, else nowhere
// (the quit item, unhandled, quits). Floating windows never count as the
// front window: a palette does not take the menu from the window it serves.
class Application : public QObject
{
    Q_OBJECT
public:
    Application();
    ~Application() override;

    // The one application object, or nullptr.
    static Application* Instance();

    void SetMenuBar(MenuBar* bar);
    MenuBar* GetMenuBar() const;

    void AddMenuHandler(const QString& name, std::function<void()> handler);
    bool HasMenuHandler(const QString& name) const;

    // Raises the start events on the event loop, then runs the loop until
    // the application quits. documents: files handed on the command line.
    int Run(const QStringList& documents);
    // Open, then one OpenDocument per document, or NewDocument without any.
    void RaiseStartEvents(const QStringList& documents);
    // Documents handed over while the program runs, as a later start of it
    // does: one OpenDocument per document, then the program comes forward,
    // even with none. Nothing once the program has closed.
    void RaiseLaterDocumentEvents(const QStringList& documents);
    // The front window, else the application's own, restored when
    // minimised, above the other programs' windows and active.
    void BringForward();

    // Closes every window, front first; any may refuse, which stops the
    // quitting. Then Close, once, and the event loop ends.
    bool Quit();

    // The window that menu commands go to, or nullptr.
    Window* FrontWindow() const;
    // The enabling pass, run before a menu opens and before a shortcut is taken.
    void UpdateMenus();
    void ChooseMenuItem(MenuItem* item);
    // A key press that is the shortcut of an item enabled after the
    // enabling pass chooses that item; true when it did. A floating window
    // that handles the item itself takes it while the keys go to it: its
    // own commands stay its own, the menu still serves the front window.
    bool HandleShortcut(QKeyEvent* event, Window* receiver = nullptr);

    // Shows the application's own window, which carries the menu bar, while
    // no document window is open.
    void WindowsChanged();
    ApplicationWindow* OwnWindow() const;

    // Events.
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_NewDocument() {}
    virtual void Event_OpenDocument(const QString& path) {}
    // True when handled.
    // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the three names an event comes with
    virtual bool Event_HandleAppleEvent(const QString& event, const QString& eventClass, const QString& eventId)
    {
        return false;
    }
    virtual void Event_EnableMenuItems() {}

private:
    MenuBar* menuBar_ = nullptr;
    QHash<QString, std::function<void()>> menuHandlers_;
    ApplicationWindow* ownWindow_ = nullptr;
    bool quitting_ = false;
    bool closed_ = false;
};

} // namespace framework
