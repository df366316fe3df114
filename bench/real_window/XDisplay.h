#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace real_window {

// A window of the display as the window manager lists it.
struct ClientWindow
{
    xcb_window_t id = XCB_NONE;
    std::string title;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The display the timed programs paint on, seen from outside as a person
// sees it: keys and clicks go in through the XTest extension, and every
// paint on the screen comes back as a DAMAGE report stamped with the
// server's own millisecond clock, the clock the input is stamped with too.
class XDisplay
{
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // The server's clock now, in milliseconds.
    std::uint32_t ServerTime();

    // Each input is stamped with the server's clock just before it.
    // A key pressed and released, with a modifier held ("Control_L",
    // "Alt_L") unless empty.
    std::uint32_t KeyPress(const std::string& keyName, const std::string& modifierName = {});
    void MovePointer(int x, int y);
    std::uint32_t Click(int x, int y);

    // The processor time a program has used so far, in clock ticks.
    using BusyTicks = std::function<long long()>;

    // Waits for the answer to end after `since`: at least one paint after
    // it, then `quietMs` without any paint and without the program working
    // (a long sort or reading paints nothing until it ends). Returns the
    // time of the last paint after `since`, or -1 when nothing was painted
    // within `timeoutMs`.
    long long LastPaintAfter(std::uint32_t since, int quietMs, int timeoutMs, const BusyTicks& busy = {});
    // Lets whatever is being painted or worked on end, and forgets it.
    void Settle(int quietMs, int timeoutMs, const BusyTicks& busy = {});

    // The top-level windows the window manager lists.
    std::vector<ClientWindow> Clients();
    // Waits for a window whose title holds `part`; false after timeoutMs.
    bool WaitForClient(const std::string& part, int timeoutMs, ClientWindow& found);

private:
    xcb_atom_t atom(const char* name);
    xcb_keycode_t keycode(std::uint32_t keysym);
    std::string title(xcb_window_t window);
    void fakeInput(std::uint8_t type, std::uint8_t detail, int x = 0, int y = 0);
    // The time of the last paint after since, once quietMs passed without
    // paint or work; with paintNeeded, only after some paint.
    long long waitForStill(std::uint32_t since, int quietMs, int timeoutMs, const BusyTicks& busy, bool paintNeeded);
    // Handles the events already received; true when one came.
    bool drainEvents();
    bool waitForEvent(int timeoutMs);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_window_t stampWindow_ = XCB_NONE;
    xcb_atom_t stampAtom_ = XCB_NONE;
    std::uint32_t damage_ = 0;
    std::uint8_t damageEvent_ = 0;
    bool stampSeen_ = false;
    std::uint32_t stampTime_ = 0;
    bool painted_ = false;
    std::uint32_t lastPaint_ = 0;
    long long lastPaintLocalMs_ = 0;
};

} // namespace real_window
