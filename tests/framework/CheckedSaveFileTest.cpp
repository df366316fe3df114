#include "framework/core/CheckedSaveFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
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
