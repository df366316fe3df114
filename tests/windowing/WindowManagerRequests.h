#pragma once

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace windowing_test {

// Requests made to the window manager as a task bar or a window's title bar
// makes them, not through the program: the program learns of them only by
// what the window manager does.
inline bool demandeAuGestionnaire(QWidget* window, const char* type, std::uint32_t first, std::uint32_t second = 0)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window->windowHandle())
        return false;
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(qstrlen(type)), type), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t message = atom->atom;
    std::free(atom);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window->winId());
    request.type = message;
    request.data.data32[0] = first;
    request.data.data32[1] = second;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    return true;
}

// The window minimised as its title bar's button does (ICCCM's iconic state).
inline bool reduitParLeGestionnaire(QWidget* window)
{
    constexpr std::uint32_t IconicState = 3;
    return demandeAuGestionnaire(window, "WM_CHANGE_STATE", IconicState);
}

// The window brought back with the keys as a click in a task bar does: the
// source 2 tells the window manager that the user asked for it.
inline bool rameneParLeGestionnaire(QWidget* window)
{
    constexpr std::uint32_t SourceUser = 2;
    return demandeAuGestionnaire(window, "_NET_ACTIVE_WINDOW", SourceUser, XCB_CURRENT_TIME);
}

} // namespace windowing_test
