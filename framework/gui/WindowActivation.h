#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWindow>

class QWidget;

namespace framework {

// Asks for the keys for a window. A window manager that keeps the keys from
// a window the user did not just choose ignores a request older than its own
// last choice, and Qt stamps its request with the time of the last event the
// program saw. On X11 the request is made once more with the server's
// present time, read from the answer to a change of a property of the window.
// Elsewhere it is Qt's request alone.
//
// A request, or one made again later on its behalf, never takes the keys
// from a window chosen since it was made: shown since, or already showing
// and brought in front by the program since. That window came by the user's
// doing or the program's, after the wish the request stood for. Asked for a
// window it blocks, Qt would hand the keys straight back to it, and the two
// requests would take them from each other without end.
class WindowActivation : public QAbstractNativeEventFilter
{
public:
    // When a request was made, to tell what came after it.
    struct Moment
    {
        // The windows on the screen.
        QList<QPointer<QWindow>> showing;
        // How many windows already showing the program had brought in front.
        quint64 broughtInFront = 0;
    };

    static void Request(QWidget* window);
    // The program brings a window that is already showing in front (a
    // request for the keys counts as one).
    static void NoteBroughtInFront();

    static Moment Now();
    // True when, since moment, a window came on the screen or the program
    // brought one already showing in front.
    static bool ChosenSince(const Moment& moment);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    WindowActivation() = default;
    static WindowActivation& instance();

    void askServerTime(QWidget* window);
    void requestAt(QWidget* window, quint32 serverTime) const;

    struct Waiting
    {
        QPointer<QWidget> window;
        Moment asked;
    };

    // The windows waiting for the server's time, by their native window.
    QHash<quint32, Waiting> waiting_;
    // The property changed to learn the time, interned once per connection.
    void* atomConnection_ = nullptr;
    quint32 timeAtom_ = 0;
    quint32 activeWindowAtom_ = 0;
    quint64 broughtInFront_ = 0;
};

} // namespace framework
