#pragma once

#include <QGuiApplication>
#include <QList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace windowing_test {

// Keys pressed on the X server itself, as a keyboard sends them: what Qt
// makes of a key only on an X display (the Menu key's request for the
// context menu) comes from those alone. Pressed in order, released in the
// reverse order; false when the server lacks a key or the extension.
inline bool frappeSurLeServeur(const QList<xcb_keysym_t>& keys)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int first = setup->min_keycode;
    xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, setup->max_keycode - first + 1), nullptr);
    if (!mapping)
        return false;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping);
    const int count = xcb_get_keyboard_mapping_keysyms_length(mapping);
    const int perCode = std::max<int>(mapping->keysyms_per_keycode, 1);
    QList<xcb_keycode_t> codes;
    for (const xcb_keysym_t key : keys) {
        for (int at = 0; at < count; ++at) {
            if (symbols[at] == key) {
                codes << xcb_keycode_t(first + at / perCode);
                break;
            }
        }
    }
    std::free(mapping);
    if (codes.size() != qsizetype(keys.size()))
        return false;
    for (const xcb_keycode_t code : codes)
        xcb_test_fake_input(connection, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    for (auto code = codes.crbegin(); code != codes.crend(); ++code)
        xcb_test_fake_input(connection, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
    return true;
}

// The window the X server sends the keys to now. Qt tells a window that
// lost them only a moment later, in case they come back at once: a key
// pressed meanwhile goes to the window the server names.
inline xcb_window_t fenetreDesTouchesSurLeServeur()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return XCB_WINDOW_NONE;
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection),
                                                                   nullptr);
    const xcb_window_t window = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
    std::free(focus);
    return window;
}

} // namespace windowing_test
