/*
 * A Qt accessibility factory gives each Canvas a CanvasAccessible, which asks the Canvas for its
 * role and texts at every query and falls back to QAccessibleWidget's text when the Canvas gives
 * an empty one.
 */
#include "framework/gui/CanvasAccessible.h"

#include "framework/gui/Canvas.h"

namespace framework {
namespace {

QAccessibleInterface* canvasInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(Canvas::staticMetaObject.className()))
        return nullptr;
    auto* canvas = qobject_cast<Canvas*>(object);
    return canvas ? new CanvasAccessible(canvas) : nullptr;
}

} // namespace

CanvasAccessible::CanvasAccessible(Canvas* canvas) : QAccessibleWidget(canvas)
{
}

void CanvasAccessible::Install()
{
    // The static initialiser runs once, so repeated Install calls never register the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(canvasInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

Canvas* CanvasAccessible::canvas() const
{
    // The constructor only takes a Canvas, so the widget cast back is one.
    return static_cast<Canvas*>(widget());
}

QAccessible::Role CanvasAccessible::role() const
{
    return canvas()->AccessibleRole();
}

QString CanvasAccessible::text(QAccessible::Text t) const
{
    const QString given = canvas()->AccessibleText(t);
    return given.isEmpty() ? QAccessibleWidget::text(t) : given;
}

} // namespace framework
