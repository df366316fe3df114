#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QPointer>

class QWidget;

namespace framework {

// Asks for the keys for a window. A window manager that keeps the keys from
// a window the user did not just choose ignores a request older than its own
// last choice, and Qt stamps its request with the time of the last event the
// program saw. On X11 the request is made once more with the server's
// present time, read from the answer to a change of a property of the window.
// Elsewhere it is Qt's request alone.
class WindowActivation : public QAbstractNativeEventFilter
{
public:
    static void Request(QWidget* window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    WindowActivation() = default;
    static WindowActivation& instance();

    void askServerTime(QWidget* window);
    void requestAt(QWidget* window, quint32 serverTime) const;

    // The windows waiting for the server's time, by their native window.
    QHash<quint32, QPointer<QWidget>> waiting;
    // The property changed to learn the time, interned once per connection.
    void* atomConnection = nullptr;
    quint32 timeAtom = 0;
    quint32 activeWindowAtom = 0;
};

} // namespace framework
