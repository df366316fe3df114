/*
 * A top-level window titled with the application's name whose only content is the widget MenuBar
 * builds for it, sized to that bar's height. Key presses reaching its native window are offered to
 * Application::HandleShortcut before Qt goes on with them. Closing it asks the application to
 * quit, and the close is refused when Quit returns false.
 */
#include "framework/gui/ApplicationWindow.h"

#include "framework/gui/Application.h"
#include "framework/gui/MenuBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWindow>

namespace framework {

ApplicationWindow::ApplicationWindow(Application* owner, MenuBar* bar)
    : QWidget(nullptr, Qt::Window), application_(owner)
{
    setWindowTitle(QCoreApplication::applicationName());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(bar->CreateWidget(this));
    // The height is the menu bar's own, so the window shows the bar and nothing below it.
    resize(360, layout->menuBar()->sizeHint().height());
}

bool ApplicationWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is on the native QWindow, so the press is offered to the shortcuts before Qt
    // passes it on to the widgets; returning true consumes it.
    if (watched == windowHandle() && event->type() == QEvent::KeyPress
        && application_->HandleShortcut(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ApplicationWindow::showEvent(QShowEvent* event)
{
    // The native handle may only exist once the window is shown, hence installing here; Qt moves
    // an already installed filter to the front rather than adding it twice.
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    QWidget::showEvent(event);
}

void ApplicationWindow::closeEvent(QCloseEvent* event)
{
    // Hidden when a document window opens; closed by the user, it quits.
    if (!application_->Quit())
        event->ignore();
}

} // namespace framework
