#include "framework/gui/WindowAccessible.h"

#include "framework/gui/Window.h"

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
// program all meet framework::Window before QWidget.
QAccessibleInterface* windowInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(Window::staticMetaObject.className()))
        return nullptr;
    auto* window = qobject_cast<Window*>(object);
    return window ? new WindowAccessible(window) : nullptr;
}

} // namespace

WindowAccessible::WindowAccessible(Window* window) : QAccessibleWidget(window, roleOf(window))
{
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
