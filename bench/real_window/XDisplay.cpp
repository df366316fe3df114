/*
 * Drives an X display through XCB: keys, pointer moves and clicks are faked with XTEST, and paints
 * are learnt from DAMAGE reports on the root window, all on the X server's clock. Before each
 * input, ServerTime stamps a property on a hidden window of its own and waits for the notify, so a
 * returned time never follows the input it dates. drainEvents is where events are read; it sets
 * the last-paint and stamp fields that ServerTime, LastPaintAfter and Settle consult. waitForStill
 * ends an answer once neither paints nor, when given, the program's processor ticks have moved for
 * a quiet time. Clients and WaitForClient find windows by title in the window manager's client
 * list.
 */
#include "bench/real_window/XDisplay.h"

#include <xcb/damage.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <stdexcept>
#include <thread>

namespace real_window {

namespace {

// xcb replies are allocated with malloc and must be released with free; Owned does so when it
// leaves scope, throw paths included.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> own(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

// Quiet times and timeouts run on this local clock; paint times compared with inputs are the
// server's.
long long localMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The keysyms of the keys the timings press (X11/keysymdef.h).
std::uint32_t keysym(const std::string& name)
{
    if (name == "Return")
        return 0xff0d;
    if (name == "Escape")
        return 0xff1b;
    if (name == "Control_L")
        return 0xffe3;
    if (name == "Alt_L")
        return 0xffe9;
    if (name == "Home")
        return 0xff50;
    if (name == "End")
        return 0xff57;
    // Lowercase Latin letters have keysyms equal to their ASCII codes; anything else not named
    // above, such as "S", throws.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return std::uint32_t(name[0]);
    throw std::runtime_error("no key named " + name);
}

} // namespace

XDisplay::XDisplay()
{
    connection_ = xcb_connect(nullptr, nullptr);
    // A failed connection is reported through has_error; the null name means the DISPLAY variable
    // is used.
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot open the display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

    // A null reply means the server lacks XTEST; either missing extension stops the whole program.
    const auto test = own(xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2), nullptr));
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!test || !damageExtension || !damageExtension->present)
        throw std::runtime_error("the display has no XTEST or DAMAGE extension");
    // DAMAGE events arrive numbered from this base, so drainEvents matches first_event +
    // XCB_DAMAGE_NOTIFY.
    damageEvent_ = damageExtension->first_event;
    // The version reply is freed unread; only the query's exchange with the server is wanted.
    own(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));

    // Drawing in any window lands in the root window's picture when no
    // compositor redirects it: one report per rectangle painted anywhere.
    damage_ = xcb_generate_id(connection_);
    // Raw rectangles give one report per drawn rectangle, each stamped with the server time, so
    // the latest report dates the latest paint.
    xcb_damage_create(connection_, damage_, root_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);

    // A property changed on a window of our own comes back stamped with
    // the server's clock.
    stampWindow_ = xcb_generate_id(connection_);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // A 1×1 input-only window off screen whose only use is its PropertyNotify events, selected
    // through the event mask.
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, stampWindow_, root_, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    stampAtom_ = atom("TARVELIN_TIMING_STAMP");
    xcb_flush(connection_);
}

XDisplay::~XDisplay()
{
    xcb_disconnect(connection_);
}

xcb_atom_t XDisplay::atom(const char* name)
{
    const auto reply = own(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr));
    return reply ? reply->atom : XCB_NONE;
}

std::uint32_t XDisplay::ServerTime()
{
    // Cleared first so that a stamp seen by an earlier call is not returned again.
    stampSeen_ = false;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, stampWindow_, stampAtom_, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(connection_);
    // Other events, paints among them, also end a wait; the loop only leaves on the stamp, or
    // throws when nothing at all arrives for 5 seconds.
    while (!stampSeen_)
        if (!waitForEvent(5000))
            throw std::runtime_error("the display does not answer");
    return stampTime_;
}

xcb_keycode_t XDisplay::keycode(std::uint32_t wanted)
{
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    // Every keycode in one request: a minimum of 8 and maximum of 255 give 248 rows.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto mapping = own(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, std::uint8_t(count)), nullptr));
    if (!mapping)
        throw std::runtime_error("no keyboard mapping");
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    // The first keycode holding the keysym in any column wins; the mapping is fetched again on
    // every call.
    for (int code = 0; code < count; ++code)
        for (int column = 0; column < mapping->keysyms_per_keycode; ++column)
            if (symbols[code * mapping->keysyms_per_keycode + column] == wanted)
                return xcb_keycode_t(setup->min_keycode + code);
    throw std::runtime_error("the keyboard has no such key");
}

void XDisplay::fakeInput(std::uint8_t type, std::uint8_t detail, int x, int y)
{
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, root_, std::int16_t(x), std::int16_t(y), 0);
}

std::uint32_t XDisplay::KeyPress(const std::string& keyName, const std::string& modifierName)
{
    const xcb_keycode_t key = keycode(keysym(keyName));
    // Zero serves as "no modifier", since real keycodes start at the setup's minimum.
    const xcb_keycode_t modifier = modifierName.empty() ? 0 : keycode(keysym(modifierName));
    if (modifier != 0)
        fakeInput(XCB_KEY_PRESS, modifier);
    // The modifier goes down before the stamp and the key after it, so the time returned dates the
    // key itself.
    const std::uint32_t time = ServerTime();
    fakeInput(XCB_KEY_PRESS, key);
    fakeInput(XCB_KEY_RELEASE, key);
    if (modifier != 0)
        fakeInput(XCB_KEY_RELEASE, modifier);
    xcb_flush(connection_);
    return time;
}

void XDisplay::MovePointer(int x, int y)
{
    fakeInput(XCB_MOTION_NOTIFY, 0, x, y);
    xcb_flush(connection_);
}

std::uint32_t XDisplay::Click(int x, int y)
{
    MovePointer(x, y);
    // Hovering repaints some controls: that is not the click's answer.
    Settle(150, 2000);
    const std::uint32_t time = ServerTime();
    fakeInput(XCB_BUTTON_PRESS, 1);
    fakeInput(XCB_BUTTON_RELEASE, 1);
    xcb_flush(connection_);
    return time;
}

bool XDisplay::drainEvents()
{
    bool any = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        any = true;
        // The top bit only marks events sent by another client; masking it lets those match too.
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == damageEvent_ + XCB_DAMAGE_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            painted_ = true;
            lastPaint_ = notify->timestamp;
            // Each later report overwrites the earlier, keeping the server time and the local time
            // it arrived.
            lastPaintLocalMs_ = localMs();
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (notify->window == stampWindow_) {
                stampSeen_ = true;
                stampTime_ = notify->time;
            }
        }
        std::free(event);
    }
    // A closed connection also makes poll_for_event return null, so the error is checked after the
    // queue is empty.
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("the display closed");
    return any;
}

bool XDisplay::waitForEvent(int timeoutMs)
{
    // Events already queued by xcb would not wake poll on the socket, so they are taken first.
    if (drainEvents())
        return true;
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    if (poll(&descriptor, 1, timeoutMs) <= 0)
        return false;
    return drainEvents();
}

long long XDisplay::LastPaintAfter(std::uint32_t since, int quietMs, int timeoutMs, const BusyTicks& busy)
{
    return waitForStill(since, quietMs, timeoutMs, busy, true);
}

long long XDisplay::waitForStill(std::uint32_t since, int quietMs, int timeoutMs, const BusyTicks& busy,
                                 bool paintNeeded)
{
    // A tick or two may go to the program's timers (a blinking text
    // cursor) while it waits for the user.
    constexpr long long kIdleTicks = 2;
    // Processor time sends no event, so with a busy function the loop wakes at least every 20 ms
    // to read it again.
    constexpr int kSampleMs = 20;
    const long long start = localMs();
    long long last = -1;
    // With a paint needed, nothing counts as still until a paint arrives; Settle instead counts
    // quiet from the call.
    long long lastLocal = paintNeeded ? 0 : start;
    long long ticks = busy ? busy() : 0;
    long long lastBusyLocal = start;
    for (;;) {
        // Reports of paints before the input are the previous answer's.
        if (painted_ && std::int32_t(lastPaint_ - since) >= 0) {
            // The signed difference survives the 32-bit clock wrapping: since 0xFFFFFFF0 and a
            // paint at 0x10 give 32, so the paint counts.
            last = lastPaint_;
            lastLocal = lastPaintLocalMs_;
        }
        const long long now = localMs();
        if (busy) {
            const long long used = busy();
            // More than two ticks over the baseline, or a count that fell, is activity and
            // restarts the quiet time.
            if (used - ticks > kIdleTicks || used < ticks) {
                ticks = used;
                lastBusyLocal = now;
            } else if (now - lastBusyLocal >= quietMs) {
                // Idle over a whole quiet time: the next one starts here.
                ticks = used;
                // With 300 ms quiet and one tick crept in over 300 ms, the baseline moves up and
                // the program counts as already still, so slow timers cannot hold the wait
                // forever.
                lastBusyLocal = now - quietMs;
            }
        }
        // Still since whichever came later, the last paint or the last burst of processor use.
        const long long stillSince = std::max(lastLocal, busy ? lastBusyLocal : 0);
        const bool answered = last >= 0 || !paintNeeded;
        if (answered && now - stillSince >= quietMs)
            return last;
        // On timeout the last paint is returned as it stands: -1 when none came.
        if (now - start >= timeoutMs)
            return last;
        // Sleeps until the quiet time would end, or until the timeout while no answer has come,
        // and never less than 1 ms.
        const long long wait = answered ? quietMs - (now - stillSince) : timeoutMs - (now - start);
        waitForEvent(int(std::max<long long>(1, busy ? std::min<long long>(wait, kSampleMs) : wait)));
    }
}

void XDisplay::Settle(int quietMs, int timeoutMs, const BusyTicks& busy)
{
    // A fresh stamp makes paints from before the call irrelevant; a timeout here passes silently.
    waitForStill(ServerTime(), quietMs, timeoutMs, busy, false);
}

std::string XDisplay::title(xcb_window_t window)
{
    // Reads up to 1024 32-bit units of _NET_WM_NAME; a window without it gives an empty title.
    const auto reply = own(xcb_get_property_reply(connection_,
                                                  xcb_get_property(connection_, 0, window, atom("_NET_WM_NAME"),
                                                                   atom("UTF8_STRING"), 0, 1024),
                                                  nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       std::size_t(xcb_get_property_value_length(reply.get())));
}

std::vector<ClientWindow> XDisplay::Clients()
{
    std::vector<ClientWindow> clients;
    const auto list = own(xcb_get_property_reply(connection_,
                                                 xcb_get_property(connection_, 0, root_, atom("_NET_CLIENT_LIST"),
                                                                  XCB_ATOM_WINDOW, 0, 1024),
                                                 nullptr));
    if (!list)
        return clients;
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(list.get()));
    const int count = xcb_get_property_value_length(list.get()) / int(sizeof(xcb_window_t));
    for (int index = 0; index < count; ++index) {
        ClientWindow client;
        client.id = windows[index];
        client.title = title(client.id);
        const auto geometry = own(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, client.id), nullptr));
        const auto origin = own(
            xcb_translate_coordinates_reply(connection_, xcb_translate_coordinates(connection_, client.id, root_, 0, 0),
                                            nullptr));
        // A window closed between the requests has no replies and is left out.
        if (!geometry || !origin)
            continue;
        client.x = origin->dst_x;
        client.y = origin->dst_y;
        client.width = geometry->width;
        client.height = geometry->height;
        clients.push_back(client);
    }
    return clients;
}

bool XDisplay::WaitForClient(const std::string& part, int timeoutMs, ClientWindow& found)
{
    const long long start = localMs();
    // Reads the list about every 20 ms, sooner when events arrive; the first title containing the
    // text wins, in the list's order.
    while (localMs() - start < timeoutMs) {
        for (const ClientWindow& client : Clients()) {
            if (client.title.find(part) != std::string::npos) {
                found = client;
                return true;
            }
        }
        waitForEvent(20);
    }
    return false;
}

} // namespace real_window
