#pragma once

#include "framework/gui/Window.h"

#include <QPointer>

namespace framework {

// The one shared instance of a window class: created on first use, and
// again after the previous one was closed; hiding keeps it.
template <class T>
class SharedWindow
{
public:
    static T* Get()
    {
        if (!Existing())
            instance() = Window::Create<T>();
        return instance();
    }

    // The instance when there is one open (shown or hidden), else nullptr.
    static T* Existing()
    {
        T* window = instance().data();
        return window && !window->IsClosed() ? window : nullptr;
    }

private:
    static QPointer<T>& instance()
    {
        static QPointer<T> window;
        return window;
    }
};

} // namespace framework
