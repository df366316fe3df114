/*
 * Runs the program's menus and its life cycle. One Application is reached through Instance; it
 * owns a window that holds the menu bar while no document window is open. It sends each menu
 * choice or shortcut to the front window first and to its own handlers after. Quit closes every
 * window and stops at the first that refuses; quitting_ and closed_ keep later events from
 * reopening or showing anything.
 */
#include "framework/gui/Application.h"

#include "framework/gui/ApplicationWindow.h"
#include "framework/gui/MenuBar.h"
#include "framework/gui/ProgressWindow.h"
#include "framework/gui/Window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace framework {
namespace {

// The latest Application made replaces any earlier one here; a destructor clears it only while it
// still points to its own object.
Application*& current()
{
    static Application* application = nullptr;
    return application;
}

bool isOpenDocumentWindow(const Window* window)
{
    return window->WindowKind() == Window::Kind::Document && window->isVisible() && !window->IsClosed();
}

} // namespace

Application::Application()
{
    current() = this;
    // The application's own window takes over the menu when the last
    // document window closes; only quitting ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application()
{
    delete ownWindow_;
    if (current() == this)
        current() = nullptr;
}

Application* Application::Instance()
{
    return current();
}

void Application::SetMenuBar(MenuBar* bar)
{
    menuBar_ = bar;
    // UniqueConnection keeps a second SetMenuBar with the same bar from connecting again, which
    // would handle each choice twice.
    connect(bar, &MenuBar::AboutToShowMenu, this, &Application::UpdateMenus, Qt::UniqueConnection);
    connect(bar, &MenuBar::Chosen, this, &Application::ChooseMenuItem, Qt::UniqueConnection);
    delete ownWindow_;
    ownWindow_ = new ApplicationWindow(this, bar);
    WindowsChanged();
}

MenuBar* Application::GetMenuBar() const
{
    return menuBar_;
}

void Application::AddMenuHandler(const QString& name, std::function<void()> handler)
{
    menuHandlers_.emplace(name, std::move(handler));
}

bool Application::HasMenuHandler(const QString& name) const
{
    return menuHandlers_.contains(name);
}

int Application::Run(const QStringList& documents)
{
    // A zero timer holds the start events until exec has started the event loop, so their handlers
    // run under it.
    QTimer::singleShot(0, this, [this, documents] { RaiseStartEvents(documents); });
    return QApplication::exec();
}

void Application::RaiseStartEvents(const QStringList& documents)
{
    Event_Open();
    if (documents.isEmpty())
        Event_NewDocument();
    for (const QString& document : documents)
        Event_OpenDocument(document);
}

void Application::RaiseLaterDocumentEvents(const QStringList& documents)
{
    if (closed_)
        return;
    for (const QString& document : documents)
        Event_OpenDocument(document);
    BringForward();
}

void Application::BringForward()
{
    QWidget* window = FrontWindow();
    if (!window)
        window = ownWindow_;
    if (!window || !window->isVisible())
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

bool Application::Quit()
{
    if (quitting_ || closed_)
        return false;
    // A running progress window blocks the quit and is raised instead.
    if (ProgressWindow::AnyRunning()) {
        ProgressWindow::RaiseRunning();
        return false;
    }
    quitting_ = true;
    Window::SetApplicationQuitting(true);
    // Copied into guarded pointers first: closing one window may delete others or change the
    // stack, and a deleted window then reads as null.
    QList<QPointer<Window>> windows;
    for (Window* window : Window::Stack())
        windows.append(window);
    for (const QPointer<Window>& window : std::as_const(windows)) {
        // A window that refuses cancels the whole quit and clears both flags; windows closed
        // before it stay closed.
        if (window && !window->IsClosed() && !window->Close()) {
            quitting_ = false;
            Window::SetApplicationQuitting(false);
            return false;
        }
    }
    closed_ = true;
    Event_Close();
    if (ownWindow_)
        ownWindow_->hide();
    QApplication::quit();
    return true;
}

Window* Application::FrontWindow() const
{
    for (Window* window : Window::Stack()) {
        if (window->isVisible() && !window->IsClosed() && window->WindowKind() != Window::Kind::Floating)
            return window;
    }
    return nullptr;
}

void Application::UpdateMenus()
{
    if (!menuBar_)
        return;
    Window* front = FrontWindow();
    for (MenuItem* item : menuBar_->Items())
        item->SetEnabled(item->AutoEnable() && front && front->HasMenuHandler(item->Name()));
    Event_EnableMenuItems();
    if (front)
        front->Event_EnableMenuItems();
}

void Application::ChooseMenuItem(MenuItem* item)
{
    const QString name = item->Name();
    if (Window* front = FrontWindow(); front && front->HasMenuHandler(name))
        front->HandleMenu(name);
    else if (auto handler = menuHandlers_.value(name))
        handler();
    else if (item->ItemKind() == MenuItem::Kind::Quit)
        Quit();
}

bool Application::HandleShortcut(QKeyEvent* event, Window* receiver)
{
    if (!menuBar_ || closed_)
        return false;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->windowModality() == Qt::ApplicationModal)
        return false;
    const QKeySequence pressed(event->keyCombination());
    for (MenuItem* item : menuBar_->Items()) {
        if (item->IsSeparator() || item->KeyboardShortcut().isEmpty() || item->KeyboardShortcut() != pressed)
            continue;
        // A floating window that handles the item takes its shortcut itself, bypassing the front
        // window.
        if (receiver && receiver->WindowKind() == Window::Kind::Floating && receiver->HasMenuHandler(item->Name())) {
            receiver->HandleMenu(item->Name());
            return true;
        }
        // Menus are brought up to date first, so a shortcut obeys the same enabling as a click; a
        // disabled item returns false.
        UpdateMenus();
        if (!item->Enabled())
            return false;
        ChooseMenuItem(item);
        return true;
    }
    return false;
}

void Application::WindowsChanged()
{
    if (!ownWindow_)
        return;
    bool documentOpen = false;
    for (const Window* window : Window::Stack())
        documentOpen = documentOpen || isOpenDocumentWindow(window);
    // Hidden while any document window is visible and open, and for good once quitting starts.
    if (documentOpen || quitting_ || closed_)
        ownWindow_->hide();
    else if (!ownWindow_->isVisible())
        ownWindow_->show();
}

ApplicationWindow* Application::OwnWindow() const
{
    return ownWindow_;
}

} // namespace framework
