#include "framework/core/CheckedSaveFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

using framework::CheckedSaveFile;

namespace {

// Keeps the ranges the file asked the disk to write, then asks for them.
class WritebackRecorder : public CheckedSaveFile
{
public:
    using CheckedSaveFile::CheckedSaveFile;

    std::vector<std::pair<qint64, qint64>> requested;

protected:
    void StartWriteback(qint64 from, qint64 length) override
    {
        requested.emplace_back(from, length);
        CheckedSaveFile::StartWriteback(from, length);
    }
};

// Reads what the replaced file held through the descriptor handed over,
// then lets it go.
class ReplacedReader : public CheckedSaveFile
{
public:
    using CheckedSaveFile::CheckedSaveFile;

    int released = 0;
    int handed = -1;
    QByteArray replaced;

protected:
    void ReleaseReplaced(int descriptor) override
    {
        ++released;
        handed = descriptor;
        char bytes[64];
        for (ssize_t count = 0; (count = ::read(descriptor, bytes, sizeof bytes)) > 0;)
            replaced.append(bytes, qsizetype(count));
        CheckedSaveFile::ReleaseReplaced(descriptor);
    }
};

// The bytes of a save as a writer hands them over: pieces of uneven sizes.
QByteArray writeInPieces(CheckedSaveFile& file, qint64 total)
{
    QByteArray all;
    for (qint64 piece = 0; all.size() < total; ++piece) {
        const qint64 size = std::min<qint64>(total - all.size(), 100'003 + piece * 7'919);
        const QByteArray bytes(qsizetype(size), char('a' + piece % 26));
        EXPECT_EQ(file.write(bytes), size);
        all += bytes;
    }
    return all;
}

} // namespace

// A long save has the disk write its start while the rest is made; each
// request follows the last, none past what was written, and the file put in
// place holds every byte.
TEST(CheckedSaveFile, AsksTheDiskToWriteEachStepAsItIsWritten)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("compte.tvl"));
    const struct
    {
        qint64 size;
        qint64 requestedUpTo;
    } cases[] = {
        {CheckedSaveFile::WritebackStep - 1, 0},
        {CheckedSaveFile::WritebackStep * 5 / 2, CheckedSaveFile::WritebackStep * 2},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.size);
        WritebackRecorder file(path);
        ASSERT_TRUE(file.Open());
        const QByteArray written = writeInPieces(file, entry.size);
        qint64 next = 0;
        for (const auto& [from, length] : file.requested) {
            EXPECT_EQ(from, next);
            EXPECT_GE(length, CheckedSaveFile::WritebackStep);
            next = from + length;
        }
        EXPECT_GE(next, entry.requestedUpTo);
        EXPECT_LT(next, entry.requestedUpTo + CheckedSaveFile::WritebackStep);
        ASSERT_TRUE(file.Commit());
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll() == written);
    }
}

// The file a save replaces stays open until the new one is in place, then is
// handed over to be closed apart; a first save replaces none.
TEST(CheckedSaveFile, HandsOverTheReplacedFileOnceTheNewOneIsInPlace)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("compte.tvl"));
    for (const QByteArray& previous : {QByteArray(), QByteArray("the previous save\n")}) {
        SCOPED_TRACE(previous.constData());
        if (!previous.isNull()) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(previous);
        }
        ReplacedReader file(path);
        ASSERT_TRUE(file.Open());
        file.write("the new save\n");
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(file.released, previous.isNull() ? 0 : 1);
        EXPECT_TRUE(file.replaced == previous);
        // Closed apart, not left open.
        QThreadPool::globalInstance()->waitForDone();
        if (file.handed >= 0)
            EXPECT_EQ(::fcntl(file.handed, F_GETFD), -1);
        QFile saved(path);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), QByteArray("the new save\n"));
    }
}
