/*
 * Asks for keyboard focus for a window through Qt and, on X11, makes the request again with the X
 * server's present time. A single instance keeps the windows waiting for that time, keyed by
 * native window id, and filters native events to catch the server's answer. Each wait keeps a
 * Moment, the showing windows and a count of the program's bringing in front. The later request is
 * dropped if that count moved or a new window showed since.
 */
#include "framework/gui/WindowActivation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#if defined(TARVELIN_WITH_XCB) && QT_CONFIG(xcb)
// Only with this defined do askServerTime, the filter and requestAt do more than nothing, leaving
// Qt's own request alone.
#define TARVELIN_ACTIVATES_THROUGH_XCB 1
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace framework {

#ifdef TARVELIN_ACTIVATES_THROUGH_XCB
namespace {

// Qt's own connection to the X server, or nullptr on any other platform
// (the offscreen one may answer for X11 without a display of its own).
xcb_connection_t* xcbConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internedAtom(xcb_connection_t* connection, const char* name)
{
    // A failed reply yields XCB_ATOM_NONE, which askServerTime takes as a reason to make no second
    // request; xcb allocates replies with malloc, hence free.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

xcb_window_t rootOf(xcb_connection_t* connection, xcb_window_t window)
{
    // The root window is where the activation message must go; XCB_WINDOW_NONE when the query
    // fails.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(tree);
    return root;
}

} // namespace
#endif

WindowActivation& WindowActivation::instance()
{
    // A function-local static: one instance for the whole program, made on first call.
    static WindowActivation activation;
    return activation;
}

void WindowActivation::Request(QWidget* window)
{
    if (!window)
        return;
    // Counted before Now() is read in askServerTime, so this request's own Moment includes it. An
    // earlier request still waiting for its time then sees the count changed and is dropped: the
    // latest request wins.
    NoteBroughtInFront();
    window->activateWindow();
    instance().askServerTime(window);
}

void WindowActivation::NoteBroughtInFront()
{
    ++instance().broughtInFront_;
}

WindowActivation::Moment WindowActivation::Now()
{
    Moment now;
    // Held as QPointer, so a window destroyed since becomes null and is never mistaken for one
    // still showing.
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            now.showing << window;
    }
    now.broughtInFront = instance().broughtInFront_;
    return now;
}

bool WindowActivation::ChosenSince(const Moment& moment)
{
    // For example, asked at count 3, then the program brings another window in front, making it 4:
    // the wait is over, whatever is showing.
    if (instance().broughtInFront_ != moment.broughtInFront)
        return true;
    const QWindowList now = QGuiApplication::topLevelWindows();
    return std::any_of(now.begin(), now.end(),
                       [&moment](QWindow* window) { return window->isVisible() && !moment.showing.contains(window); });
}

void WindowActivation::askServerTime(QWidget* window)
{
#ifdef TARVELIN_ACTIVATES_THROUGH_XCB
    xcb_connection_t* connection = xcbConnection();
    if (!connection || !window->isVisible() || !window->windowHandle())
        return;
    // Atoms belong to one connection, so they are interned again whenever the connection changes.
    if (atomConnection_ != connection) {
        atomConnection_ = connection;
        timeAtom_ = internedAtom(connection, "_TARVELIN_SERVER_TIME");
        activeWindowAtom_ = internedAtom(connection, "_NET_ACTIVE_WINDOW");
    }
    if (timeAtom_ == XCB_ATOM_NONE || activeWindowAtom_ == XCB_ATOM_NONE)
        return;
    // Appending nothing changes no value, yet the server answers with the
    // time of the change, as it does for every change of a property.
    const auto native = xcb_window_t(window->winId());
    // A second request for the same window replaces the first wait, with a fresh Moment.
    waiting_.insert(native, {window, Now()});
    qGuiApp->installNativeEventFilter(this);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, native, timeAtom_, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(connection);
#else
    Q_UNUSED(window);
#endif
}

bool WindowActivation::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
#ifdef TARVELIN_ACTIVATES_THROUGH_XCB
    if (eventType != "xcb_generic_event_t" || waiting_.isEmpty())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks events sent by another client; masking it lets those match too.
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (change->atom != timeAtom_ || !waiting_.contains(change->window))
        return false;
    // Taking the entry means each wait gets at most one follow-up request.
    const Waiting request = waiting_.take(change->window);
    const QPointer<QWidget>& window = request.window;
    // Given the keys meanwhile, it needs no request.
    if (window && window->isVisible() && QGuiApplication::focusWindow() != window->windowHandle()
        && !ChosenSince(request.asked))
        requestAt(window, change->time);
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    // Qt reads the change too: its own later requests carry the new time.
    return false;
}

void WindowActivation::requestAt(QWidget* window, quint32 serverTime) const
{
#ifdef TARVELIN_ACTIVATES_THROUGH_XCB
    xcb_connection_t* connection = xcbConnection();
    if (!connection)
        return;
    const auto native = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection, native);
    if (root == XCB_WINDOW_NONE)
        return;
    // What a window manager reads from an application's request: the
    // window, the time of the user's wish and the window now holding the
    // keys.
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = native;
    request.type = activeWindowAtom_;
    // Under EWMH, source indication 1 means a normal application; then the timestamp and the
    // window the program has active now.
    request.data.data32[0] = 1;
    request.data.data32[1] = serverTime;
    const QWindow* focused = QGuiApplication::focusWindow();
    request.data.data32[2] = focused ? xcb_window_t(focused->winId()) : xcb_window_t(XCB_WINDOW_NONE);
    // EWMH has the message sent to the root with both substructure masks, so the window manager
    // receives it.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(serverTime);
#endif
}

} // namespace framework
