#pragma once

#include "framework/core/FileLock.h"

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace framework {

// One program per user and display, over QLocalServer and QLocalSocket: the
// first start listens under a name; a later start hands its documents to the
// program listening and ends, so that two programs never save over each
// other's accounts or preferences. Which start listens is settled by a lock
// beside the name, held for the program's life: Qt's listen replaces a
// socket already there, so it cannot tell that another program took the
// name. The name lives in a folder of this user's alone, and a document is
// handed only to a program of the same user. Tests give a name of their
// own, so they never meet a program a person is running.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        // The program already running has the documents: this one ends.
        HandedOver,
        // This program runs and receives the documents of later starts.
        Listening,
        // Neither: the program runs on its own, as if no other ran.
        Alone,
    };

    explicit SingleInstance(QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The name for this user and display, with the application's name, the
    // platform and the display: in the user's run-time folder when it is
    // theirs alone, else in a folder made under their home; empty when there
    // is neither.
    static QString NameForThisDisplay();

    // Hands the documents (absolute paths; none only brings the running
    // program forward) to the program listening under the name, else
    // listens there itself. A start that finds the name held waits for its
    // holder to listen; the socket a crashed program left behind is
    // replaced. A name outside a private folder is never used: Alone.
    Outcome HandOverOrListen(const QStringList& documents);

signals:
    // Documents a later start handed over; empty when it named none.
    void DocumentsHanded(const QStringList& documents);

private:
    bool handOver(const QStringList& documents);
    bool listen();
    void acceptConnections();
    void readDocuments(QLocalSocket* socket);

    QString name_;
    FileLock lock_;
    QLocalServer* server_ = nullptr;
};

} // namespace framework
