#include "framework/gui/SingleInstance.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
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
        if (spy.isEmpty() && !spy.wait(5000))
            return std::nullopt;
        return spy.takeFirst().at(0).toStringList();
    }

    // What a crashed program leaves: the socket's file, with nobody on it.
    void leaveStaleSocket() const
    {
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(descriptor, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(name());
        ASSERT_LT(size_t(path.size()), sizeof(address.sun_path));
        std::copy(path.begin(), path.end(), address.sun_path);
        ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(descriptor);
        ASSERT_TRUE(QFileInfo::exists(name()));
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

TEST_F(SingleInstanceTest, TheSocketOfACrashedProgramIsReplaced)
{
    leaveStaleSocket();
    SingleInstance first(name());
    QSignalSpy spy(&first, &SingleInstance::DocumentsHanded);
    ASSERT_EQ(first.HandOverOrListen({}), Outcome::Listening);

    SingleInstance later(name());
    EXPECT_EQ(later.HandOverOrListen({QStringLiteral("/comptes/a.tvl")}), Outcome::HandedOver);
    EXPECT_EQ(received(spy), QStringList{QStringLiteral("/comptes/a.tvl")});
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
        ASSERT_TRUE(stranger.waitForConnected(3000));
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

} // namespace
