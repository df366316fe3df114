#include "framework/gui/SingleInstance.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace framework {
namespace {

// A program that does not take the connection in this time is not there.
constexpr int connectionTime = 3000;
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

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent) : QObject(parent), name(std::move(serverName))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::NameForThisDisplay()
{
    const QString platform = QGuiApplication::platformName();
    const QString display = qEnvironmentVariable(platform == u"wayland"_s ? "WAYLAND_DISPLAY" : "DISPLAY");
    QString fileName = QCoreApplication::applicationName().toLower() + u'-' + fileNamePart(platform) + u'-'
                       + fileNamePart(display);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!folder.isEmpty())
        return QDir(folder).filePath(fileName);
    // Without a private folder the socket goes to the shared temporary one,
    // under a name of this user's, open to this user only.
    return fileName + u'-' + fileNamePart(qEnvironmentVariable("USER"));
}

SingleInstance::Outcome SingleInstance::HandOverOrListen(const QStringList& documents)
{
    if (handOver(documents))
        return Outcome::HandedOver;
    if (listen())
        return Outcome::Listening;
    // The name is taken: by a program started at the same moment, which
    // answers now, or by the socket of a program that crashed.
    if (handOver(documents))
        return Outcome::HandedOver;
    QLocalServer::removeServer(name);
    return listen() ? Outcome::Listening : Outcome::Alone;
}

// Once connected, the documents are the running program's: should it not
// read them at once, they wait in the socket until it does.
bool SingleInstance::handOver(const QStringList& documents)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(connectionTime))
        return false;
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
    if (!server) {
        server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    }
    return server->listen(name);
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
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
