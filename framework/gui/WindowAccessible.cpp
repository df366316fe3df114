#include "framework/gui/WindowAccessible.h"

#include "framework/gui/ApplicationWindow.h"
#include "framework/gui/Window.h"

#include <QDialog>

namespace framework {
namespace {

QAccessible::Role roleOf(const Window* window)
{
    switch (window->WindowKind()) {
    case Window::Kind::ModalDialog:
    case Window::Kind::Sheet:
        return QAccessible::Dialog;
    case Window::Kind::Document:
    case Window::Kind::Floating:
        return QAccessible::Window;
    }
    return QAccessible::Window;
}

// Asked for each class of the object from its own up: the windows of the
// program all meet framework::Window before QWidget, the application's
// window its own class, and Qt's dialogs (the progress window) QDialog.
QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(Window::staticMetaObject.className())) {
        auto* window = qobject_cast<Window*>(object);
        return window ? new WindowAccessible(window, roleOf(window)) : nullptr;
    }
    if (className == QLatin1String(ApplicationWindow::staticMetaObject.className())) {
        auto* window = qobject_cast<ApplicationWindow*>(object);
        return window ? new WindowAccessible(window, QAccessible::Window) : nullptr;
    }
    if (className == QLatin1String(QDialog::staticMetaObject.className())) {
        auto* dialog = qobject_cast<QDialog*>(object);
        return dialog ? new WindowAccessible(dialog, QAccessible::Dialog) : nullptr;
    }
    return nullptr;
}

} // namespace

WindowAccessible::WindowAccessible(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role)
{
}

QAccessible::State WindowAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Window-modal sheets as well as application-modal dialogs, while shown.
    state.modal = widget()->isVisible() && widget()->isModal();
    return state;
}

void WindowAccessible::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace framework
