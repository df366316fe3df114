#include "framework/core/CheckedFile.h"
#include "framework/core/ContentHash.h"
#include "framework/core/FileStamp.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace test_support;

using framework::CheckedFile;
using framework::ContentHash;

namespace {

QByteArray randomBytes(qsizetype size, unsigned seed)
{
    std::mt19937 generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator());
    return bytes;
}

} // namespace

// Blocks of a file and lines of a save cut the bytes anywhere: the digest
// must be that of the whole run whatever the cuts, around a stripe's end
// or inside one.
TEST(ContentHash, TheDigestOfPiecesIsTheDigestOfTheWhole)
{
    const QByteArray bytes = randomBytes(1000, 1);
    for (const qsizetype size : {0, 1, 7, 31, 32, 33, 64, 100, 1000}) {
        const QByteArrayView whole(bytes.constData(), size);
        const quint64 expected = ContentHash::Of(whole);
        for (const qsizetype piece : {1, 3, 8, 31, 32, 33, 200}) {
            SCOPED_TRACE(testing::Message() << size << " bytes in pieces of " << piece);
            ContentHash hash;
            for (qsizetype at = 0; at < size; at += piece)
                hash.Add(whole.sliced(at, std::min(piece, size - at)));
            hash.Add(QByteArrayView());
            EXPECT_EQ(hash.Value(), expected);
        }
    }
}

TEST(ContentHash, AnyChangedByteGivesAnotherDigest)
{
    const QByteArray bytes = randomBytes(300, 2);
    QSet<quint64> digests{ContentHash::Of(bytes)};
    // Each byte of every place a stripe, its lanes and its tail take.
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        for (const char flip : {char(0x01), char(0x80)}) {
            QByteArray changed = bytes;
            changed[at] = char(changed[at] ^ flip);
            digests.insert(ContentHash::Of(changed));
        }
    }
    EXPECT_EQ(digests.size(), 1 + 2 * bytes.size());
    // Length counts: trailing zeros are bytes too.
    EXPECT_NE(ContentHash::Of(QByteArray()), ContentHash::Of(QByteArray(1, '\0')));
    EXPECT_NE(ContentHash::Of(QByteArray(32, '\0')), ContentHash::Of(QByteArray(33, '\0')));
}

// Every length around a stripe takes its own path: tail only, exactly one
// stripe, stripes and a tail. Each byte of each of them must count.
TEST(ContentHash, EachByteCountsAtEveryLengthAroundAStripe)
{
    const QByteArray bytes = randomBytes(100, 4);
    for (const qsizetype size : {1, 4, 8, 12, 31, 32, 33, 40, 63, 64, 65, 96, 100}) {
        SCOPED_TRACE(testing::Message() << size << " bytes");
        const QByteArray whole = bytes.left(size);
        QSet<quint64> digests{ContentHash::Of(whole)};
        for (qsizetype at = 0; at < size; ++at) {
            QByteArray changed = whole;
            changed[at] = char(changed[at] ^ 0x10);
            digests.insert(ContentHash::Of(changed));
        }
        EXPECT_EQ(digests.size(), 1 + size);
    }
}

// A file is hashed the same way whether it was just read, just written or
// read again block by block.
TEST(ContentHash, ReadingWritingAndCheckingAFileGiveOneDigest)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("file");
    const QString line = QString::fromLatin1(randomBytes(400000, 3).toBase64());
    framework::TextOutputStream output;
    ASSERT_TRUE(output.Create(path));
    // Short lines then one longer than a block, which goes to the file alone.
    for (int number = 0; number < 2000; ++number)
        ASSERT_TRUE(output.WriteLine(QStringLiteral("ligne %1").arg(number)));
    ASSERT_TRUE(output.WriteLine(line));
    ASSERT_TRUE(output.WriteLine(QString::fromUtf8("fin é")));
    ASSERT_TRUE(output.Close());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const quint64 expected = ContentHash::Of(bytes);
    EXPECT_EQ(output.WrittenHash(), expected);

    framework::TextInputStream input;
    ASSERT_TRUE(input.Open(path));
    EXPECT_EQ(input.Bytes().toByteArray(), bytes);
    EXPECT_EQ(input.Path(), path);
    const std::optional<framework::FileStamp> stamp = framework::FileStamp::Of(path);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(input.Stamp(), stamp);
    EXPECT_EQ(stamp->size, bytes.size());

    quint64 checked = 0;
    EXPECT_EQ(CheckedFile::Hash(path, bytes.size(), checked), CheckedFile::Outcome::Read);
    EXPECT_EQ(checked, expected);

    // A stream over bytes in memory has no file.
    framework::TextInputStream memory(bytes);
    EXPECT_EQ(memory.Bytes().toByteArray(), bytes);
    EXPECT_FALSE(memory.Stamp());
    EXPECT_TRUE(memory.Path().isEmpty());
}

TEST(ContentHash, CheckingAFileRefusesWhatReadingRefuses)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("file");
    ASSERT_TRUE(WriteFile(path, "0123456789"));
    const std::pair<QString, CheckedFile::Outcome> cases[] = {
        {folder.filePath("missing"), CheckedFile::Outcome::Missing},
        {folder.path(), CheckedFile::Outcome::Folder},
        {QStringLiteral("/dev/zero"), CheckedFile::Outcome::NotRegular},
    };
    for (const auto& [refused, outcome] : cases) {
        SCOPED_TRACE(refused.toStdString());
        quint64 hash = 0;
        EXPECT_EQ(CheckedFile::Hash(refused, 100, hash), outcome);
    }
    quint64 hash = 0;
    EXPECT_EQ(CheckedFile::Hash(path, 9, hash), CheckedFile::Outcome::TooLarge);
    EXPECT_EQ(CheckedFile::Hash(path, 10, hash), CheckedFile::Outcome::Read);
    EXPECT_EQ(hash, ContentHash::Of("0123456789"));
}

TEST(FileStamp, TellsAWriteWithoutReadingTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("file");
    EXPECT_FALSE(framework::FileStamp::Of(path));
    ASSERT_TRUE(WriteFile(path, "abc"));
    const std::optional<framework::FileStamp> first = framework::FileStamp::Of(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size, 3);
    ASSERT_TRUE(WriteFile(path, "abcd"));
    const std::optional<framework::FileStamp> second = framework::FileStamp::Of(path);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->size, 4);
    EXPECT_GE(second->modified, first->modified);
}
