/*
 * Tests the framework's line reader and its UTF-8 file writer, plus the folder and file-code
 * helpers. TextInputStream reads bytes from memory or from a file, splits them into lines on CR,
 * LF or CRLF, drops a byte order mark at the very start, and hands back raw bytes. DecodeUtf8
 * turns those bytes into text, keeping each invalid byte as an escape that TextOutputStream::Utf8
 * writes back unchanged. TextOutputStream is used as Create, then WriteLine or WriteEncodedLine,
 * then Close, and only Close puts the new file in place of the old one. The failure tests cap the
 * file size or hold ordinary rights around the calls, and lift them before checking.
 */
#include "framework/core/Folders.h"
#include "framework/core/MacFileInfo.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OrdinaryRights.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>

using namespace test_support;

using framework::TextInputStream;
using framework::TextOutputStream;

namespace {

// One splitting case: the raw input bytes and the lines ReadLine must give, with their line ends
// removed.
struct LineCase
{
    const char* name;
    QByteArray content;
    QList<QByteArray> lines;
};

// Every line the stream gives, then two more reads past the end.
QList<QByteArray> ReadAll(TextInputStream& stream)
{
    QList<QByteArray> lines;
    // The guard stops the loop after 100 reads, so a stream whose AtEnd never turns true fails the
    // comparison instead of hanging; no case here has more than four lines.
    for (int guard = 0; !stream.AtEnd() && guard < 100; ++guard)
        lines.append(stream.ReadLine());
    return lines;
}

} // namespace

TEST(TextInputStream, SplitsLinesOnEveryLineEnd)
{
    // A final line end adds no empty line ("a\nb\n" gives two lines), but line ends in a row each
    // close an empty line. CR directly followed by LF counts as one end, while LF followed by CR
    // counts as two. Bytes above ASCII and NUL bytes pass through as they are.
    const QList<LineCase> cases = {
        {"empty", "", {}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"no final line end", "abc", {"abc"}},
        {"empty lines kept", "\n\r\n\r", {"", "", ""}},
        {"LF then CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"byte order mark",
         "\xEF\xBB\xBF"
         "310\n12\n",
         {"310", "12"}},
        {"byte order mark alone", "\xEF\xBB\xBF", {}},
        {"mark only at the start",
         "a\n\xEF\xBB\xBF"
         "b",
         {"a", "\xEF\xBB\xBF"
               "b"}},
        {"MacRoman bytes untouched", "D\x8Epense\r\xA5", {"D\x8Epense", "\xA5"}},
        {"NUL bytes kept", QByteArray("a\0b\n", 4), {QByteArray("a\0b", 3)}},
    };
    for (const LineCase& lineCase : cases) {
        SCOPED_TRACE(lineCase.name);
        // A stream built on a byte array counts as open at once, with no Open call.
        TextInputStream stream(lineCase.content);
        EXPECT_TRUE(stream.IsOpen());
        EXPECT_EQ(ReadAll(stream), lineCase.lines);
        EXPECT_TRUE(stream.AtEnd());
        // Reads past the end keep giving an empty array and leave AtEnd true, so a loop that
        // overshoots gets empty lines rather than an error.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stream.ReadLine(), QByteArray());
        EXPECT_TRUE(stream.AtEnd());
    }
}

// Lines read in one go are the lines read one by one, and the stream goes on
// from the same place: short texts, read on the calling thread, and texts
// long enough to have their line ends found on several threads, of short
// lines ended by CR, LF or CRLF, so that a CRLF falls across the places
// where the text is cut for the threads.
TEST(TextInputStream, LinesReadInOneGoAreTheLinesReadOneByOne)
{
    // A fixed seed draws the same long texts on every run, so a failure can be repeated.
    std::mt19937 random(20261213);
    const auto below = [&random](int bound) { return int(random() % unsigned(bound)); };
    std::vector<QByteArray> contents = {"",
                                        "a\nb\n",
                                        "a\r\nb\r\n",
                                        "a\r\nb\rc\nd",
                                        "\n\r\n\r",
                                        "a\n\rb",
                                        "a\r\r\nb",
                                        "abc",
                                        "\xEF\xBB\xBF"
                                        "310\n12\n"};
    for (int text = 0; text < 8; ++text) {
        QByteArray content;
        // The bound is drawn again at each check, so each long text stops somewhere past 1 MiB (1
        // << 20 bytes) and below 1.5 MiB.
        while (content.size() < (qsizetype(1) << 20) + below(1 << 19)) {
            // Each line has 0 to 7 characters from 'a', 'b', tab and one byte above ASCII, then a
            // line end. CRLF is drawn twice as often as LF or CR, so many CRLF pairs fall across
            // any place where the text is cut.
            for (int length = below(8); length > 0; --length)
                content += char("ab\t\x8E"[below(4)]);
            content += QByteArray(std::array<const char*, 4>{"\r\n", "\r\n", "\n", "\r"}[size_t(below(4))]);
        }
        // Half the long texts have no final line end, so their last line runs to the end of the
        // data.
        if (below(2) == 0)
            content += "last";
        contents.push_back(content);
    }
    for (const QByteArray& content : contents) {
        TextInputStream oneByOne(content);
        QList<QByteArray> expected;
        // The reference: the same content read one line at a time.
        while (!oneByOne.AtEnd())
            expected.append(oneByOne.ReadLine());
        const qsizetype total = expected.size();
        // Counts of zero, one, half, all, and more lines than remain, so ReadLineViews is tried
        // both at and past the end.
        for (const qsizetype count : {qsizetype(0), qsizetype(1), total / 2, total, total + 5}) {
            SCOPED_TRACE(std::to_string(content.size()) + " bytes, " + std::to_string(count) + " lines");
            TextInputStream stream(content);
            QList<QByteArray> lines;
            // Zero to two lines are read first, so the views start partway into the stream and not
            // only at its start.
            const qsizetype skipped = std::min<qsizetype>(total, below(3));
            for (qsizetype line = 0; line < skipped; ++line)
                lines.append(stream.ReadLine());
            // The views point into the stream's own bytes; each is copied into an array at once.
            const std::vector<QByteArrayView> views = stream.ReadLineViews(count);
            // With a count of total + 5 and two lines skipped, total - 2 views come back: the call
            // stops at the end instead of padding with empty lines.
            ASSERT_EQ(qsizetype(views.size()), std::min(count, total - skipped));
            for (const QByteArrayView view : views)
                lines.append(view.toByteArray());
            // The lines read one by one afterwards must go on exactly where ReadLineViews stopped.
            while (!stream.AtEnd())
                lines.append(stream.ReadLine());
            ASSERT_EQ(lines, expected);
        }
    }
}

TEST(TextInputStream, AtEndOnlyAfterTheLastLine)
{
    // In "a\n\n" the second line is empty and closed by the last LF, so AtEnd stays false until
    // that empty line has been read.
    TextInputStream stream(QByteArray("a\n\n"));
    EXPECT_FALSE(stream.AtEnd());
    EXPECT_EQ(stream.ReadLine(), "a");
    EXPECT_FALSE(stream.AtEnd());
    EXPECT_EQ(stream.ReadLine(), "");
    EXPECT_TRUE(stream.AtEnd());
}

TEST(TextInputStream, DecodesUtf8OnRequest)
{
    TextInputStream stream(QByteArray("D\xC3\xA9pense\n\xE2\x99\xAA\n"));
    // DecodeUtf8 is static and takes any byte view, not only a line from this stream.
    EXPECT_EQ(TextInputStream::DecodeUtf8(stream.ReadLine()), QString::fromUtf8("Dépense"));
    EXPECT_EQ(TextInputStream::DecodeUtf8(stream.ReadLine()), QString::fromUtf8("♪"));
    // The third read is past the end; its empty array decodes to an empty text.
    EXPECT_EQ(TextInputStream::DecodeUtf8(stream.ReadLine()), QString());
    // Every ASCII character alone and amid others, NUL included, reads as
    // the decoder reads it.
    for (int byte = 0; byte < 0x80; ++byte) {
        for (const QByteArray& bytes : {QByteArray(1, char(byte)), "12/" + QByteArray(1, char(byte)) + "/2026"}) {
            // The library's stateless UTF-8 decoder is the reference for plain ASCII input.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString expected = decoder.decode(bytes);
            EXPECT_EQ(TextInputStream::DecodeUtf8(bytes), expected) << byte;
        }
    }
    // A default-constructed view, with no data behind it, decodes to an empty text.
    EXPECT_TRUE(TextInputStream::DecodeUtf8(QByteArrayView()).isEmpty());
}

// Bytes that are not UTF-8 are held as escapes no UTF-8 text can give, and
// written back as the same bytes; valid texts are not touched.
TEST(TextInputStream, BytesThatAreNotUtf8ComeBackAsTheyWere)
{
    // An invalid byte b is held as the single UTF-16 unit EscapeBase + b; this builds the expected
    // unit for a byte.
    const auto escape = [](int byte) { return QChar(char16_t(TextInputStream::EscapeBase + byte)); };
    // Each byte of an invalid or overlong sequence is escaped on its own, while a valid sequence
    // before it stays decoded. A sequence cut short at the end escapes only its leading byte.
    const std::pair<QByteArray, QString> cases[] = {
        {"Caf\xE9", QStringLiteral("Caf") + escape(0xE9)},
        {"D\x8Epense", QStringLiteral("D") + escape(0x8E) + QStringLiteral("pense")},
        {"\xC3\xA9t\xC3", QString::fromUtf8("\xC3\xA9t") + escape(0xC3)},
        {"\xED\xA0\x80", QString(escape(0xED)) + escape(0xA0) + escape(0x80)},
        {"\xC0\xAF", QString(escape(0xC0)) + escape(0xAF)},
        // Overlong forms of every length, the longest value each may not
        // take, and the smallest value each may take.
        {"\xE0\x80\x80", QString(escape(0xE0)) + escape(0x80) + escape(0x80)},
        {"\xE0\x81\x81", QString(escape(0xE0)) + escape(0x81) + escape(0x81)},
        {"\xE0\x9F\xBF", QString(escape(0xE0)) + escape(0x9F) + escape(0xBF)},
        {"\xE0\xA0\x80\xFF", QString(QChar(0x800)) + escape(0xFF)},
        {"\xF0\x80\x80\x80", QString(escape(0xF0)) + escape(0x80) + escape(0x80) + escape(0x80)},
        {"\xF0\x80\x81\x81", QString(escape(0xF0)) + escape(0x80) + escape(0x81) + escape(0x81)},
        {"\xF0\x8F\xBF\xBF", QString(escape(0xF0)) + escape(0x8F) + escape(0xBF) + escape(0xBF)},
        {"\xF0\x90\x80\x80\xFF", QString::fromUtf8("\xF0\x90\x80\x80") + escape(0xFF)},
        {"\xF4\x90\x80\x80", QString(escape(0xF4)) + escape(0x90) + escape(0x80) + escape(0x80)},
        {"\xF0\x9F\x98\x80\xFF", QString::fromUtf8("\xF0\x9F\x98\x80") + escape(0xFF)},
    };
    // Every case is checked both ways: the bytes decode to the text, and Utf8 gives back the exact
    // bytes.
    for (const auto& [bytes, text] : cases) {
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        EXPECT_EQ(TextInputStream::DecodeUtf8(bytes), text);
        EXPECT_EQ(TextOutputStream::Utf8(text), bytes);
    }
    // Every byte value placed between ASCII and a valid two-byte sequence must round-trip, so an
    // escape neither swallows nor shifts its neighbours.
    for (int byte = 0; byte < 256; ++byte) {
        const QByteArray bytes = "a" + QByteArray(1, char(byte)) + "\xC3\xA9";
        EXPECT_EQ(TextOutputStream::Utf8(TextInputStream::DecodeUtf8(bytes)), bytes) << byte;
    }
}

// Cells are encoded straight after what a line already holds, into the
// same bytes, each exactly as Utf8 encodes it alone.
TEST(TextOutputStream, AppendUtf8AddsWhatUtf8Makes)
{
    const auto escape = [](int byte) { return QChar(char16_t(TextInputStream::EscapeBase + byte)); };
    // The texts cover the empty text, ASCII long enough to span several vector widths, the first
    // and last units of each encoded length, lone high and low surrogates, escapes, a
    // 300-character run, and single non-ASCII characters placed after ASCII runs of different
    // lengths.
    const QString texts[] = {
        QString(),
        QStringLiteral("Loyer"),
        QStringLiteral("a long ASCII text that fills several vectors of characters\t\r\n"),
        QString::fromUtf8("Dépense € 😀 and more ASCII after the characters beyond it"),
        QString(QChar(0x7F)) + QChar(0x80) + QChar(0x7FF) + QChar(0x800) + QChar(0xFFFD) + QChar(0xFFFF),
        QString(QChar(0xD83D)),
        QStringLiteral("a") + QChar(0xDE00) + QStringLiteral("b"),
        QStringLiteral("Caf") + escape(0xE9) + QString::fromUtf8(" crème"),
        QString(escape(0xED)) + escape(0xA0) + escape(0x80),
        QString(300, QChar(u'\u00E9')),
        QStringLiteral("abcd\u0080efgh\u007Fijk"),
        QStringLiteral("abcdefg\u00E9"),
        QStringLiteral("abcdef") + QChar(0xD83D) + QChar(0xDE00) + QStringLiteral("gh"),
    };
    // Each text is appended after what the string already holds, so AppendUtf8 must add bytes and
    // never overwrite.
    std::string bytes = "start";
    std::string expected = bytes;
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        TextOutputStream::AppendUtf8(bytes, text);
        expected += TextOutputStream::Utf8(text).toStdString();
        // The check runs after every append, so the trace names the first text that went wrong.
        EXPECT_EQ(bytes, expected);
    }

    // Characters of every encoded length at every place of a run of ASCII.
    const QChar alphabet[] = {u'a',          u'\t',         QChar(0x7F),  QChar(0x80),   QChar(0xFF),
                              QChar(0x100),  QChar(0x7FF),  QChar(0x800), QChar(0x20AC), QChar(0xFFFF),
                              QChar(0xD83D), QChar(0xDE00), escape(0xE9)};
    std::mt19937 random(5);
    for (int draw = 0; draw < 5000; ++draw) {
        QString text;
        const int length = int(random() % 24);
        for (int at = 0; at < length; ++at)
            text += random() % 3 != 0 ? QChar(u'a' + char16_t(random() % 26))
                                      : alphabet[random() % std::size(alphabet)];
        std::string made = "x";
        TextOutputStream::AppendUtf8(made, text);
        EXPECT_EQ(made, ("x" + TextOutputStream::Utf8(text)).toStdString()) << draw;
    }
}

TEST(TextInputStream, OpensFilesAndRefusesWhatCannotBeRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("lines");
    // The file starts with a byte order mark and has no final line end, so the second line ends at
    // the end of the file.
    ASSERT_TRUE(WriteFile(path, "\xEF\xBB\xBF"
                                "one\r\ntwo"));
    TextInputStream stream;
    EXPECT_FALSE(stream.IsOpen());
    ASSERT_TRUE(stream.Open(path));
    EXPECT_EQ(stream.ReadLine(), "one");
    EXPECT_EQ(stream.ReadLine(), "two");
    EXPECT_TRUE(stream.AtEnd());
    stream.Close();
    EXPECT_FALSE(stream.IsOpen());

    // After a successful open, Outcome reports Read, and it still does after Close.
    EXPECT_EQ(stream.Outcome(), framework::CheckedFile::Outcome::Read);

    // Each way of being unreadable has its own outcome: a missing path, a folder, and a device
    // node that is not a regular file.
    const std::pair<QString, framework::CheckedFile::Outcome> unreadables[] = {
        {folder.filePath("missing"), framework::CheckedFile::Outcome::Missing},
        {folder.path(), framework::CheckedFile::Outcome::Folder},
        {QStringLiteral("/dev/zero"), framework::CheckedFile::Outcome::NotRegular},
    };
    for (const auto& [unreadable, outcome] : unreadables) {
        SCOPED_TRACE(unreadable.toStdString());
        TextInputStream failed;
        EXPECT_FALSE(failed.Open(unreadable));
        EXPECT_FALSE(failed.IsOpen());
        EXPECT_EQ(failed.Outcome(), outcome);
        // A stream that failed to open counts as at its end and gives empty lines, so a read loop
        // over it ends at once.
        EXPECT_TRUE(failed.AtEnd());
        EXPECT_EQ(failed.ReadLine(), QByteArray());
    }

    // Larger than the size the caller allows: refused whole.
    TextInputStream bounded;
    // The file is 11 bytes: the 3-byte mark plus the 8 bytes of "one\r\ntwo". A limit of 7 refuses
    // it, while a limit of 11 accepts it, so the limit includes its bound and counts the mark.
    EXPECT_FALSE(bounded.Open(path, 7));
    EXPECT_EQ(bounded.Outcome(), framework::CheckedFile::Outcome::TooLarge);
    EXPECT_TRUE(bounded.AtEnd());
    EXPECT_TRUE(bounded.Open(path, 11));
}

TEST(TextOutputStream, WritesUtf8LinesWithLineFeedsAndReplacesTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("out");
    // The old content is longer than the new, so any tail left behind by writing in place would
    // show in the result.
    ASSERT_TRUE(WriteFile(path, "old content that is longer than the new one\n"));
    TextOutputStream stream;
    ASSERT_TRUE(stream.Create(path));
    EXPECT_TRUE(stream.WriteLine(QString::fromUtf8("Dépense")));
    EXPECT_TRUE(stream.WriteLine(QString()));
    EXPECT_TRUE(stream.WriteLine("a\tb"));
    // Until Close, the lines go elsewhere and the target keeps its old bytes.
    EXPECT_EQ(ReadFile(path), "old content that is longer than the new one\n") << "nothing replaced before Close";
    EXPECT_TRUE(stream.Close());
    // Each line ends with one LF, an empty text gives an empty line, and no byte order mark is
    // written.
    EXPECT_EQ(ReadFile(path), "D\xC3\xA9pense\n\na\tb\n");
    // Hidden files are listed too, so a temporary file whose name begins with a dot would still be
    // caught.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out"})
        << "no temporary file left";

    TextInputStream reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(TextInputStream::DecodeUtf8(reader.ReadLine()), QString::fromUtf8("Dépense"));
    EXPECT_EQ(TextInputStream::DecodeUtf8(reader.ReadLine()), QString());
    EXPECT_EQ(TextInputStream::DecodeUtf8(reader.ReadLine()), "a\tb");
    EXPECT_TRUE(reader.AtEnd());
}

// Lines are encoded straight into the stream's blocks; the bytes must stay
// those of QString::toUtf8, lone surrogates ("?") and block ends included.
TEST(TextOutputStream, WritesTheBytesOfToUtf8WhateverTheLine)
{
    // The 300000-character line is longer than a block, so its encoding crosses block ends. Lone
    // surrogates must come out as toUtf8 writes them.
    const QString lines[] = {
        QString::fromUtf8("Dépense € 😀"),
        QString(QChar(0xD83D)),
        QStringLiteral("a") + QChar(0xDE00) + QStringLiteral("b"),
        QString(300000, QChar(u'é')),
        QStringLiteral("fin"),
    };
    QTemporaryDir folder;
    const QString path = folder.filePath("out");
    TextOutputStream stream;
    ASSERT_TRUE(stream.Create(path));
    QByteArray expected;
    for (const QString& line : lines) {
        EXPECT_TRUE(stream.WriteLine(line));
        expected += line.toUtf8() + '\n';
    }
    ASSERT_TRUE(stream.Close());
    EXPECT_EQ(ReadFile(path), expected);
}

TEST(TextOutputStream, CancelledOrDestroyedStreamLeavesTheFileAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("out");
    ASSERT_TRUE(WriteFile(path, "previous\n"));
    {
        // The stream is destroyed at the end of this block without Close.
        TextOutputStream stream;
        ASSERT_TRUE(stream.Create(path));
        stream.WriteLine("half written");
    }
    EXPECT_EQ(ReadFile(path), "previous\n");
    TextOutputStream stream;
    ASSERT_TRUE(stream.Create(path));
    stream.WriteLine("half written");
    // After Cancel, Close returns false and the target is not replaced.
    stream.Cancel();
    EXPECT_FALSE(stream.Close());
    EXPECT_EQ(ReadFile(path), "previous\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out"});
}

TEST(TextOutputStream, FailuresAreReportedAndKeepThePreviousFile)
{
    QTemporaryDir folder;
    // A parent that is a file: nobody, root included, can create there.
    const QString blocker = folder.filePath("plain file");
    ASSERT_TRUE(WriteFile(blocker, "previous\n"));
    TextOutputStream underAFile;
    // Create fails here, and every later call on the stream returns false too.
    EXPECT_FALSE(underAFile.Create(blocker + "/out"));
    EXPECT_FALSE(underAFile.WriteLine("x"));
    EXPECT_FALSE(underAFile.Close());
    EXPECT_TRUE(underAFile.Failed());
    EXPECT_FALSE(underAFile.ErrorText().isEmpty());
    EXPECT_EQ(ReadFile(blocker), "previous\n");

    // A target that is a folder is refused at once.
    const QString target = folder.filePath("a folder");
    // The folder is not empty, so replacing it would also lose what it holds.
    ASSERT_TRUE(QDir().mkpath(target + "/inside"));
    TextOutputStream overAFolder;
    EXPECT_FALSE(overAFolder.Create(target));
    EXPECT_TRUE(overAFolder.Failed());
    EXPECT_EQ(overAFolder.Failure(), framework::WriteFailure::Cause::FolderInTheWay);
    EXPECT_TRUE(QFileInfo(target + "/inside").isDir());

    // A target that became a folder while the lines were written: the
    // temporary file cannot take its place, and Close says so.
    const QString late = folder.filePath("late");
    TextOutputStream stream;
    // Create succeeds because nothing exists at the target yet; the folder only appears
    // afterwards.
    ASSERT_TRUE(stream.Create(late));
    EXPECT_TRUE(stream.WriteLine("x"));
    ASSERT_TRUE(QDir().mkpath(late + "/inside"));
    EXPECT_FALSE(stream.Close());
    EXPECT_TRUE(stream.Failed());
    EXPECT_FALSE(stream.ErrorText().isEmpty());
    EXPECT_EQ(stream.Failure(), framework::WriteFailure::Cause::FolderInTheWay);
    EXPECT_TRUE(QFileInfo(late + "/inside").isDir());
    // QDir::Files lists no folders, so only the blocking file may remain, and no temporary file
    // beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plain file"})
        << "no temporary file left";
}

// Bytes made by the writer go after the lines before them, short ones into
// the block, long ones straight to the file; a long one failing fails the
// stream.
TEST(TextOutputStream, EncodedLinesShortAndLongKeepTheirOrder)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("out");
    // These two long lines go straight to the file, while "a" and "é" go through the block; the
    // file must still hold all of them in call order.
    const std::string longLine(300000, 'b');
    const std::string longerLine(600000, 'd');
    TextOutputStream stream;
    ASSERT_TRUE(stream.Create(path));
    EXPECT_TRUE(stream.WriteEncodedLine("a"));
    EXPECT_TRUE(stream.WriteEncodedLine(longLine));
    EXPECT_TRUE(stream.WriteLine(QString::fromUtf8("é")));
    EXPECT_TRUE(stream.WriteEncodedLine(longerLine));
    // An empty encoded line adds a lone LF.
    EXPECT_TRUE(stream.WriteEncodedLine(""));
    ASSERT_TRUE(stream.Close());
    const std::string expected = "a\n" + longLine + "\n\xC3\xA9\n" + longerLine + "\n\n";
    EXPECT_EQ(ReadFile(path).toStdString(), expected);

    // The limit caps the size of any file the process writes at 1024 bytes. Holds confirms it took
    // effect, and it is lifted before any check reads the file.
    FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Holds());
    TextOutputStream failing;
    const bool created = failing.Create(path);
    // The 300000-byte line is far over the limit, so this write fails on its own, not only at
    // Close.
    const bool written = failing.WriteEncodedLine(longLine);
    const bool closed = failing.Close();
    limit.Lift();
    EXPECT_TRUE(created);
    EXPECT_FALSE(written);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(failing.Failed());
    // The file written by the first stream is still in place.
    EXPECT_EQ(ReadFile(path).toStdString(), expected);
}

// A full disk, here a file size limit that binds the administrator too: a
// write failing part way is reported and the truncated file replaces nothing.
TEST(TextOutputStream, AWriteFailingPartWayKeepsThePreviousFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("out");
    ASSERT_TRUE(WriteFile(path, "previous\n"));
    FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Holds());
    TextOutputStream stream;
    bool written = stream.Create(path);
    // 2000 lines of 41 bytes, 82000 bytes in all, overrun 1024 bytes, so some block write must
    // fail; the loop stops at the first failed call.
    for (int line = 0; line < 2000 && written; ++line)
        written = stream.WriteLine(QString(40, u'x'));
    // Close still runs after a failed line, and both results are combined.
    written = stream.Close() && written;
    limit.Lift();

    EXPECT_FALSE(written);
    EXPECT_TRUE(stream.Failed());
    EXPECT_EQ(ReadFile(path), "previous\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out"});
}

// The disk frees up after a write failed part way: later lines and the
// close must not write the file, else a retried write would commit a
// broken file over the good one.
TEST(TextOutputStream, AWriteFailedPartWayStaysFailedWhenTheDiskFreesUp)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("out");
    ASSERT_TRUE(WriteFile(path, "previous\n"));
    FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.Holds());
    TextOutputStream stream;
    const bool created = stream.Create(path);
    int failedAt = -1;
    // Up to 20000 lines of 41 bytes each; the loop stops at the first line that fails.
    for (int line = 0; line < 20000 && created && failedAt < 0; ++line) {
        if (!stream.WriteLine(QString(40, u'x')))
            failedAt = line;
    }
    limit.Lift();
    ASSERT_TRUE(created);
    // A failure must have happened under the limit before the stream is tried again with the limit
    // lifted.
    ASSERT_GE(failedAt, 0) << "the limit stopped a block";

    // The first reason is saved to check that later calls do not overwrite it.
    const QString reason = stream.ErrorText();
    EXPECT_FALSE(stream.WriteLine("after the disk freed up"));
    EXPECT_FALSE(stream.WriteEncodedLine("encoded"));
    EXPECT_FALSE(stream.Close());
    EXPECT_TRUE(stream.Failed());
    EXPECT_EQ(stream.ErrorText(), reason) << "the first reason is kept";
    EXPECT_EQ(ReadFile(path), "previous\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out"});
}

TEST(TextOutputStream, ReadOnlyFolderFailsCleanly)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("out");
    ASSERT_TRUE(WriteFile(path, "previous\n"));
    // The folder becomes read and execute only, so no new file can be made in it. OrdinaryRights
    // is held so that this permission applies to the process.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    OrdinaryRights rights;
    ASSERT_TRUE(rights.Holds());
    TextOutputStream stream;
    const bool written = stream.Create(path) && stream.WriteLine("new") && stream.Close();
    rights.Lift();
    // Write permission is given back so QTemporaryDir can remove the folder.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(written);
    EXPECT_TRUE(stream.Failed());
    EXPECT_EQ(stream.Failure(), framework::WriteFailure::Cause::NoPermission);
    EXPECT_EQ(ReadFile(path), "previous\n");
}

TEST(Folders, InjectedFoldersReplaceTheSystemOnesUntilReset)
{
    // The system folders are read before injection, to compare with them after Reset.
    const QString systemApplication = framework::Folders::ApplicationFolder();
    const QString systemPreferences = framework::Folders::PreferencesFolder();
    EXPECT_FALSE(systemApplication.isEmpty());
    EXPECT_FALSE(systemPreferences.isEmpty());
    framework::Folders::SetApplicationFolder("/some/app");
    framework::Folders::SetPreferencesFolder("/some/prefs");
    EXPECT_EQ(framework::Folders::ApplicationFolder(), "/some/app");
    EXPECT_EQ(framework::Folders::PreferencesFolder(), "/some/prefs");
    framework::Folders::Reset();
    EXPECT_EQ(framework::Folders::ApplicationFolder(), systemApplication);
    EXPECT_EQ(framework::Folders::PreferencesFolder(), systemPreferences);

    QTemporaryDir folder;
    const QString nested = folder.filePath("a/b");
    EXPECT_TRUE(framework::Folders::MakeFolder(nested));
    EXPECT_TRUE(QFileInfo(nested).isDir());
    // An empty path makes no folder and returns false.
    EXPECT_FALSE(framework::Folders::MakeFolder(QString()));
}

TEST(MacFileInfo, SettingCodesChangesNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("doc.tvl");
    ASSERT_TRUE(WriteFile(path, "-300\n"));
    // Setting the type and creator codes must leave the file's bytes as they were, and on a
    // missing path must create no file.
    framework::MacFileInfo::SetTypeAndCreator(path, "QHGd", "QHGB");
    framework::MacFileInfo::SetTypeAndCreator(folder.filePath("missing"), "QHGd", "QHGB");
    EXPECT_EQ(ReadFile(path), "-300\n");
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("missing")));
}
