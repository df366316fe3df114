#include "framework/gui/SingleInstance.h"

#include "framework/core/PrivateFolder.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>

#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace framework {
namespace {

// A program that does not take the connection in this time is not there.
constexpr int connectionTime = 3000;
// How long a start waits for the holder of the name to listen, at most: the
// holder listens right after it takes the name, so only a machine stalled
// for that long makes the start run on its own.
constexpr int holderWait = 15000;
constexpr unsigned long retryPause = 50;
// Far more than any list of paths: a larger message is not read.
constexpr qint64 largestMessage = 1 << 20;
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_0;

// Whether the count of documents a message starts with fits in its bytes,
// each document taking four at least. A count that does not is a message
// still arriving, or garbage left to wait for its connection to end: never
// a list to make room for.
bool countFits(const QByteArray& message)
{
    QDataStream stream(message);
    stream.setVersion(streamVersion);
    quint32 count = 0;
    stream >> count;
    return stream.status() == QDataStream::Ok && qint64(count) <= (message.size() - qint64(sizeof count)) / 4;
}

// A display such as ":0.0" or "wayland-0" as part of a file name.
QString fileNamePart(QString text)
{
    static const QRegularExpression unsafe(u"[^A-Za-z0-9._-]"_s);
    return text.replace(unsafe, u"_"_s);
}

// Whether the other end of a connected local socket runs as this user, as
// the system saw it when it connected or listened.
bool peerIsThisUser(qintptr descriptor)
{
    ucred credentials = {};
    socklen_t size = sizeof credentials;
    return descriptor >= 0 && ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0
           && size == sizeof credentials && credentials.uid == ::geteuid();
}

// The folder of the name: the run-time one when it is this user's alone.
// Without it (no XDG_RUNTIME_DIR under su, cron, some ssh logins) Qt would
// fall back to a name in /tmp that another user can take first: a folder
// of this machine's under the user's cache folder instead, since a home
// may be shared by several machines.
QString privateFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (PrivateFolder::IsPrivate(runtime))
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {};
    return PrivateFolder::Made(QDir(cache).filePath(QCoreApplication::applicationName().toLower() + u"/run-"_s
                                                    + fileNamePart(QSysInfo::machineHostName())));
}

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), name_(std::move(serverName)), lock_(name_ + u".lock"_s)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::NameForThisDisplay()
{
    const QString platform = QGuiApplication::platformName();
    const QString display = qEnvironmentVariable(platform == u"wayland"_s ? "WAYLAND_DISPLAY" : "DISPLAY");
    const QString fileName = QCoreApplication::applicationName().toLower() + u'-' + fileNamePart(platform) + u'-'
                             + fileNamePart(display);
    const QString folder = privateFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

SingleInstance::Outcome SingleInstance::HandOverOrListen(const QStringList& documents)
{
    // Another user who could write in the folder could put a program of
    // theirs under the name, or the lock: neither is used.
    if (name_.isEmpty() || !PrivateFolder::IsPrivate(QFileInfo(name_).absolutePath()))
        return Outcome::Alone;
    const QDeadlineTimer deadline(holderWait);
    for (;;) {
        // The lock is free only when no program holds the name: a socket
        // found there is one a crashed program left.
        if (lock_.TryLock()) {
            if (listen())
                return Outcome::Listening;
            lock_.Release();
            return Outcome::Alone;
        }
        // The holder listens already, or is about to.
        if (handOver(documents))
            return Outcome::HandedOver;
        if (deadline.hasExpired())
            return Outcome::Alone;
        QThread::msleep(retryPause);
    }
}

// Once connected, the documents are the running program's: should it not
// read them at once, they wait in the socket until it does.
bool SingleInstance::handOver(const QStringList& documents)
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(connectionTime))
        return false;
    if (!peerIsThisUser(socket.socketDescriptor())) {
        socket.abort();
        return false;
    }
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream << documents;
    socket.write(message);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(connectionTime)) {
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(connectionTime);
    return true;
}

bool SingleInstance::listen()
{
    if (!server_) {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    }
    QLocalServer::removeServer(name_);
    return server_->listen(name_);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Only a start of this user's names documents to open.
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readDocuments(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readDocuments(socket);
    }
}

void SingleInstance::readDocuments(QLocalSocket* socket)
{
    if (socket->bytesAvailable() > largestMessage) {
        socket->abort();
        return;
    }
    // Read from a copy of what arrived, never from the socket: a stream
    // on the socket makes room for whatever size the bytes claim.
    const QByteArray message = socket->peek(socket->bytesAvailable());
    if (!countFits(message))
        return;
    QDataStream stream(message);
    stream.setVersion(streamVersion);
    QStringList documents;
    stream >> documents;
    if (stream.status() != QDataStream::Ok) {
        if (stream.status() == QDataStream::ReadCorruptData)
            socket->abort();
        return;
    }
    socket->disconnect(this);
    socket->disconnectFromServer();
    // Opening a document may wait for a person (an error sheet): not from
    // within the socket's own signal.
    QMetaObject::invokeMethod(
        this, [this, documents] { emit DocumentsHanded(documents); }, Qt::QueuedConnection);
}

} // namespace framework
