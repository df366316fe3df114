// The chunked reading, balancing and saving give the same account and the
// same bytes on one thread (TARVELIN_ONE_THREAD) as on the thread pool: a
// fault that shows on one side only lies in the threading, not the chunks.
#include "framework/core/Clock.h"
#include "framework/core/ParallelChunks.h"
#include "framework/core/TextInputStream.h"
#include "register/DocumentWriter.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"
#include "tests/robustness/RandomAccount.h"
#include "tests/support/RegistreDeTest.h"
#include "tests/support/TestFiles.h"
#include "text/Erreurs.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using namespace test_support;

namespace {

constexpr int operations = 30000;

// The environment variable set or cleared for one scope.
class ScopedOneThread
{
public:
    explicit ScopedOneThread(bool oneThread)
        : saved_(qgetenv("TARVELIN_ONE_THREAD")), wasSet_(qEnvironmentVariableIsSet("TARVELIN_ONE_THREAD"))
    {
        if (oneThread)
            qputenv("TARVELIN_ONE_THREAD", "1");
        else
            qunsetenv("TARVELIN_ONE_THREAD");
    }
    ~ScopedOneThread()
    {
        if (wasSet_)
            qputenv("TARVELIN_ONE_THREAD", saved_);
        else
            qunsetenv("TARVELIN_ONE_THREAD");
    }

private:
    QByteArray saved_;
    bool wasSet_;
};

// The account saved, read back and saved again; both files' bytes.
struct Trip
{
    QByteArray first;
    QByteArray second;
    QString bankBalance;
};

Trip SaveReadSave(const QString& folder, const QString& name)
{
    Trip trip;
    Compte written;
    random_account::Options options;
    options.operations = operations;
    options.seed = 7;
    random_account::Fill(written, options);
    RegistreDeTest::myFile(written) = QDir(folder).filePath(name + QStringLiteral("-1.tvl"));
    EXPECT_TRUE(written.Enregistre(true));
    trip.first = ReadFile(written.myFile());

    Compte read;
    framework::TextInputStream stream;
    EXPECT_TRUE(stream.Open(written.myFile()));
    read.Lecture(stream);
    RegistreDeTest::myFile(read) = QDir(folder).filePath(name + QStringLiteral("-2.tvl"));
    read.CalcSoldeBanque();
    trip.bankBalance = read.FieldSoldeBanque();
    EXPECT_TRUE(read.Enregistre(true));
    trip.second = ReadFile(read.myFile());
    return trip;
}

} // namespace

TEST(OneThread, ChunksRunOnTheCallingThreadInOrder)
{
    for (const bool oneThread : {false, true}) {
        SCOPED_TRACE(oneThread ? "one thread" : "thread pool");
        const ScopedOneThread scope(oneThread);
        EXPECT_EQ(framework::ParallelChunks::OneThread(), oneThread);
        QMutex mutex;
        QList<int> order;
        QSet<QThread*> threads;
        framework::ParallelChunks::Run(qsizetype{64} * 4096, 64, [&](qsizetype, qsizetype, int chunk) {
            QMutexLocker lock(&mutex);
            order.append(chunk);
            threads.insert(QThread::currentThread());
        });
        ASSERT_EQ(order.size(), 64);
        if (oneThread) {
            EXPECT_EQ(threads, QSet<QThread*>{QThread::currentThread()});
            for (int chunk = 0; chunk < 64; ++chunk)
                EXPECT_EQ(order.at(chunk), chunk);
        }
    }
}

// On one thread a run in order hands each chunk over before it works on the
// next: what a save has built is written before more is built.
TEST(OneThread, RunInOrderHandsEachChunkOverBeforeWorkingOnTheNext)
{
    const ScopedOneThread scope(true);
    QStringList events;
    framework::ParallelChunks::RunInOrder(
        qsizetype{4} * 4096, 4,
        [&](qsizetype, qsizetype, int chunk) { events << QStringLiteral("work %1").arg(chunk); },
        [&](int chunk) { events << QStringLiteral("done %1").arg(chunk); });
    EXPECT_EQ(events, QStringList({"work 0", "done 0", "work 1", "done 1", "work 2", "done 2", "work 3", "done 3"}));
}

// On one thread every chunk of a save is built in the block the chunk before
// it gave back, chunks of unequal length too: a save touches one block's
// memory, not one block's for each chunk.
TEST(OneThread, EveryChunkOfASaveIsBuiltInTheBlockGivenBack)
{
    const ScopedOneThread scope(true);
    Compte compte;
    random_account::Options options;
    // Not a multiple of the chunk count: the last chunks are a row longer.
    options.operations = 8 * 4096 + 5;
    options.seed = 3;
    random_account::Fill(compte, options);
    ASSERT_GT(framework::ParallelChunks::ChunkCount(options.operations), 1);
    QSet<const QChar*> blocks;
    qsizetype rows = 0;
    DocumentWriter(compte).Write(
        [&](const QString& text) {
            // Only the register's rows come in blocks of many lines.
            if (text.count(u'\n') > 0) {
                blocks.insert(text.constData());
                rows += text.count(u'\n') + 1;
            }
            return true;
        },
        1, compte.ListOperation.ListCount(), true);
    EXPECT_EQ(rows, options.operations);
    EXPECT_EQ(blocks.size(), 1);
}

TEST(OneThread, ReadingBalancingAndSavingGiveTheSameOnOneThreadAsOnThePool)
{
    routines::ResetSettings();
    routines::PreferencesFile::InstallDefaults();
    framework::Clock::SetTodaySource([] { return random_account::Today(); });
    QStringList errors;
    Erreurs::SetReporter([&errors](const QString& message, QObject*) { errors << message; });
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_GT(framework::ParallelChunks::ChunkCount(operations), 1) << "long enough to be cut into chunks";

    Trip pool;
    Trip alone;
    {
        const ScopedOneThread scope(false);
        pool = SaveReadSave(folder.path(), QStringLiteral("pool"));
    }
    {
        const ScopedOneThread scope(true);
        alone = SaveReadSave(folder.path(), QStringLiteral("alone"));
    }
    EXPECT_GT(pool.first.count('\n'), operations);
    EXPECT_TRUE(pool.first == alone.first) << "the saves of the same account differ";
    EXPECT_TRUE(pool.second == alone.second) << "the accounts read back differ";
    EXPECT_EQ(pool.bankBalance, alone.bankBalance);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();

    Erreurs::SetReporter({});
    framework::Clock::Reset();
    routines::ResetSettings();
}
