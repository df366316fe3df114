#include "framework/core/FileLock.h"
#include "framework/core/PrivateFolder.h"
#include "framework/gui/SingleInstance.h"
#include "tests/support/Patience.h"

#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using framework::SingleInstance;
using Outcome = SingleInstance::Outcome;

namespace {

// Two ends of the program in one process, under a name in a private folder,
// so that a program someone runs is never reached.
class SingleInstanceTest : public ::testing::Test
{
protected:
    QString name() const { return folder.filePath(QStringLiteral("tarvelin-test")); }

    // The documents the running end receives, or nothing within the wait.
    static std::optional<QStringList> received(QSignalSpy& spy)
    {
        if (spy.isEmpty() && !spy.wait(test_support::Patience))
            return std::nullopt;
        return spy.takeFirst().at(0).toStringList();
    }

    // The lock a start takes before it listens, as another start holds it.
    QString lockName() const { return name() + QStringLiteral(".lock"); }

    // A socket bound under the name, not listening yet.
    int boundSocket() const
    {
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name());
        if (descriptor < 0 || size_t(path.size()) >= sizeof(address.sun_path))
            return -1;
        std::copy(path.begin(), path.end(), address.sun_path);
        if (::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(descriptor);
            return -1;
        }
        return descriptor;
    }

    // What a crashed program leaves: the socket's file, with nobody on it.
    void leaveStaleSocket() const
    {
        const int descriptor = boundSocket();
        ASSERT_GE(descriptor, 0);
        ::close(descriptor);
        ASSERT_TRUE(QFileInfo::exists(name()));
    }

    // A start in a thread of its own, as another process would be: it may
    // wait for the program holding the name. It ends once it has answered.
    static std::future<Outcome> startLater(const QString& name, const QStringList& documents)
    {
        auto answer = std::make_shared<std::promise<Outcome>>();
        std::future<Outcome> outcome = answer->get_future();
        QThread* thread = QThread::create([name, documents, answer] {
            SingleInstance later(name);
            answer->set_value(later.HandOverOrListen(documents));
        });
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start();
        return outcome;
    }

    QTemporaryDir folder;
};

TEST_F(SingleInstanceTest, ALaterStartHandsItsDocumentsToTheFirstWhichReceivesThemWhole)
{
    SingleInstance first(name());
    QSignalSpy spy(&first, &SingleInstance::DocumentsHanded);
    ASSERT_EQ(first.HandOverOrListen({QStringLiteral("/comptes/premier.tvl")}), Outcome::Listening);

    const QStringList handed[] = {
        {QStringLiteral("/comptes/a.tvl"), QStringLiteral("/comptes/b.tvl")},
        {QStringLiteral("/Mes comptes/Léa «\u00A0joint\u00A0».tvl"), QStringLiteral("/comptes/deux\nlignes.tvl")},
        // A start without a document only brings the program forward.
        {},
    };
    for (const QStringList& documents : handed) {
        SingleInstance later(name());
        EXPECT_EQ(later.HandOverOrListen(documents), Outcome::HandedOver);
        EXPECT_EQ(received(spy), documents);
    }
    EXPECT_FALSE(spy.wait(100)) << "each start's documents arrive once";
}

// Whatever was left under the name while no program holds it (the socket
// of a program that crashed, a plain file) gives way to the next start.
TEST_F(SingleInstanceTest, WhatWasLeftUnderTheNameIsReplaced)
{
    const std::pair<const char*, std::function<void()>> leftovers[] = {
        {"a crashed program's socket", [this] { leaveStaleSocket(); }},
        {"a plain file", [this] { QFile(name()).open(QIODevice::WriteOnly); }},
    };
    for (const auto& [leftover, leave] : leftovers) {
        SCOPED_TRACE(leftover);
        QTemporaryDir caseFolder;
        folder.swap(caseFolder);
        leave();
        ASSERT_TRUE(QFileInfo::exists(name()));
        SingleInstance first(name());
        QSignalSpy spy(&first, &SingleInstance::DocumentsHanded);
        ASSERT_EQ(first.HandOverOrListen({}), Outcome::Listening);

        SingleInstance later(name());
        EXPECT_EQ(later.HandOverOrListen({QStringLiteral("/comptes/a.tvl")}), Outcome::HandedOver);
        EXPECT_EQ(received(spy), QStringList{QStringLiteral("/comptes/a.tvl")});
    }
}

TEST_F(SingleInstanceTest, AMessageThatIsNoListOfDocumentsOpensNothingAndTheNextStartIsHeard)
{
    SingleInstance first(name());
    QSignalSpy spy(&first, &SingleInstance::DocumentsHanded);
    ASSERT_EQ(first.HandOverOrListen({}), Outcome::Listening);

    const QByteArray messages[] = {
        QByteArray("\xff\xff\xff\xfe garbage", 12),
        QByteArray(2 << 20, '\x7f'),
        QByteArray(),
    };
    for (const QByteArray& message : messages) {
        QLocalSocket stranger;
        stranger.connectToServer(name());
        ASSERT_TRUE(stranger.waitForConnected(test_support::Patience));
        stranger.write(message);
        while (stranger.bytesToWrite() > 0 && stranger.state() == QLocalSocket::ConnectedState)
            QTest::qWait(10);
        stranger.disconnectFromServer();
    }
    EXPECT_FALSE(spy.wait(200));

    SingleInstance later(name());
    EXPECT_EQ(later.HandOverOrListen({QStringLiteral("/comptes/a.tvl")}), Outcome::HandedOver);
    EXPECT_EQ(received(spy), QStringList{QStringLiteral("/comptes/a.tvl")});
}

// A start slowed between taking the name and listening (a loaded machine)
// must still be the one later starts reach: they wait for it rather than
// listen too and leave it unreachable.
TEST_F(SingleInstanceTest, AStartThatFindsTheNameHeldWaitsForItsHolder)
{
    struct Case
    {
        const char* holder;
        bool listensLate;
        Outcome expected;
    };
    const Case cases[] = {
        {"listens after a while", true, Outcome::HandedOver},
        {"ends without listening", false, Outcome::Listening},
    };
    for (const Case& holder : cases) {
        SCOPED_TRACE(holder.holder);
        QTemporaryDir caseFolder;
        folder.swap(caseFolder);
        auto held = std::make_unique<framework::FileLock>(lockName());
        ASSERT_TRUE(held->TryLock());
        std::future<Outcome> later = startLater(name(), {QStringLiteral("/comptes/a.tvl")});
        EXPECT_EQ(later.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout)
            << "the later start did not wait";

        QLocalServer slowHolder;
        if (holder.listensLate)
            ASSERT_TRUE(slowHolder.listen(name()));
        else
            held.reset();
        ASSERT_EQ(later.wait_for(std::chrono::milliseconds(test_support::Patience)), std::future_status::ready);
        EXPECT_EQ(later.get(), holder.expected);
        if (holder.listensLate) {
            ASSERT_TRUE(slowHolder.waitForNewConnection(test_support::Patience));
            QLocalSocket* connection = slowHolder.nextPendingConnection();
            connection->waitForReadyRead(test_support::Patience);
            QDataStream stream(connection->readAll());
            stream.setVersion(QDataStream::Qt_6_0);
            QStringList documents;
            stream >> documents;
            EXPECT_EQ(documents, QStringList{QStringLiteral("/comptes/a.tvl")});
        }
    }
}

// A name longer than a socket's address holds cannot be listened under:
// the start runs alone and lets the name go, so that a later start does not
// wait for a holder that will never listen.
TEST_F(SingleInstanceTest, AStartThatCannotListenLetsTheNameGo)
{
    const QString tooLong = folder.filePath(QString(sizeof(sockaddr_un::sun_path), u'n'));
    SingleInstance first(tooLong);
    EXPECT_EQ(first.HandOverOrListen({}), Outcome::Alone);
    {
        framework::FileLock later(tooLong + QStringLiteral(".lock"));
        ASSERT_TRUE(later.TryLock()) << "the start kept the name it could not listen under";
    }
    SingleInstance later(tooLong);
    EXPECT_EQ(later.HandOverOrListen({}), Outcome::Alone);
}

TEST_F(SingleInstanceTest, TheNameIsFreeAgainOnceTheProgramHoldingItEnds)
{
    for (int round = 0; round < 2; ++round) {
        SingleInstance program(name());
        EXPECT_EQ(program.HandOverOrListen({}), Outcome::Listening) << "round " << round;
    }
}

// Another user who can write in the folder could take the name first and
// receive every account opened, or leave a file there that stops the program
// from listening: such a folder is never used.
TEST_F(SingleInstanceTest, ANameInAFolderOthersCanWriteInOrOwnIsNeverUsed)
{
    const bool root = ::geteuid() == 0;
    struct Case
    {
        const char* folder;
        mode_t mode;
        bool someoneElses;
    };
    const Case cases[] = {
        {"open to the group", 0770, false},
        {"open to all", 0777, false},
        {"shared and sticky, as /tmp", 01777, false},
        {"another user's", 0700, true},
    };
    for (const Case& shared : cases) {
        SCOPED_TRACE(shared.folder);
        QTemporaryDir caseFolder;
        folder.swap(caseFolder);
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), shared.mode), 0);
        // As root, a folder handed to nobody; otherwise root's own.
        const QString used = shared.someoneElses && !root ? QStringLiteral("/") : folder.path();
        if (shared.someoneElses && root)
            ASSERT_EQ(::chown(QFile::encodeName(used).constData(), 65534, 65534), 0);
        const QString inside = QDir(used).filePath(QStringLiteral("tarvelin-test"));
        EXPECT_FALSE(framework::PrivateFolder::IsPrivate(used));

        SingleInstance first(inside);
        EXPECT_EQ(first.HandOverOrListen({}), Outcome::Alone);
        EXPECT_FALSE(QFileInfo::exists(inside)) << "a socket was left in it";
        EXPECT_FALSE(QFileInfo::exists(inside + QStringLiteral(".lock"))) << "a lock was left in it";
    }
}

// Without a run-time folder of the user's alone, the name goes to a folder
// made under the home, never to one where another user could be first.
TEST_F(SingleInstanceTest, TheNameForTheDisplayLivesInAFolderOfTheUsersAlone)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QTemporaryDir shared;
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    struct Case
    {
        const char* situation;
        QByteArray runtimeFolder;
        bool inRuntimeFolder;
    };
    const Case cases[] = {
        {"a private run-time folder", folder.path().toUtf8(), true},
        {"no run-time folder", QByteArray(), false},
        {"a run-time folder others can write in", shared.path().toUtf8(), false},
        {"a run-time folder that does not exist", "/nonexistent/run", false},
    };
    for (const Case& line : cases) {
        SCOPED_TRACE(line.situation);
        if (line.runtimeFolder.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", line.runtimeFolder);
        const QString found = SingleInstance::NameForThisDisplay();
        const QString foundFolder = QFileInfo(found).absolutePath();
        EXPECT_TRUE(framework::PrivateFolder::IsPrivate(foundFolder)) << found.toStdString();
        if (line.inRuntimeFolder)
            EXPECT_EQ(foundFolder, folder.path());
        else
            EXPECT_TRUE(found.startsWith(cache + u'/')) << found.toStdString();
    }
    qputenv("XDG_RUNTIME_DIR", runtime);
}

// A program of another user's listening under the name (possible for root,
// or where a folder check is missed) never receives a document.
TEST_F(SingleInstanceTest, DocumentsAreNeverHandedToAnotherUsersProgram)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can listen as another user";
    const int listening = boundSocket();
    ASSERT_GE(listening, 0);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    // The stranger: bound where the name is, then listening as nobody; it
    // tells how many bytes it received in two seconds.
    const pid_t stranger = ::fork();
    ASSERT_GE(stranger, 0);
    if (stranger == 0) {
        long received = 0;
        if (::setresgid(65534, 65534, 65534) == 0 && ::setresuid(65534, 65534, 65534) == 0
            && ::listen(listening, 4) == 0) {
            pollfd waiting{listening, POLLIN, 0};
            while (::poll(&waiting, 1, 2000) > 0) {
                const int connection = ::accept(listening, nullptr, nullptr);
                char buffer[256];
                ssize_t count = 0;
                pollfd reading{connection, POLLIN, 0};
                while (::poll(&reading, 1, 500) > 0 && (count = ::read(connection, buffer, sizeof buffer)) > 0)
                    received += count;
                ::close(connection);
            }
        } else {
            received = -1;
        }
        (void)!::write(report[1], &received, sizeof received);
        ::_exit(0);
    }
    ::close(listening);
    ::close(report[1]);

    auto held = std::make_unique<framework::FileLock>(lockName());
    ASSERT_TRUE(held->TryLock());
    std::future<Outcome> later = startLater(name(), {QStringLiteral("/comptes/secret.tvl")});
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    held.reset();
    EXPECT_EQ(later.get(), Outcome::Listening);

    long received = -2;
    EXPECT_EQ(::read(report[0], &received, sizeof received), ssize_t(sizeof received));
    ::close(report[0]);
    ::waitpid(stranger, nullptr, 0);
    EXPECT_EQ(received, 0) << "the stranger received the documents";
}

} // namespace
