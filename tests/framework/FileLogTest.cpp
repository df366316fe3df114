/*
 * Checks that each failed open or save logs exactly one warning in the files category, holding the
 * path and the reason, while a good save and read log nothing. LogCapture installs a message
 * handler for as long as it lives. It keeps categorised warnings in a static list, because a plain
 * function handler has no object to write to.
 */
#include "framework/core/CheckedFile.h"
#include "framework/core/FileLog.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The file errors logged while one lives: "category: text" each.
class LogCapture
{
public:
    LogCapture()
    {
        // Clearing first makes each capture start empty, since all captures share the one static
        // list.
        captured().clear();
        // The handler found here is put back by the destructor, so captures made one after another
        // each see only their own lines.
        previous_ = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(previous_); }

    QStringList Lines() const { return captured(); }

private:
    static QStringList& captured()
    {
        static QStringList lines;
        return lines;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Only warnings that carry a category are kept, so other messages cannot upset the line
        // count.
        if (type == QtWarningMsg && context.category)
            captured().append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
    }

    QtMessageHandler previous_ = nullptr;
};

} // namespace

// The windows show fixed messages; the log keeps which file and why.
TEST(FileLog, FailedOpensAndSavesAreLoggedWithTheirPathAndReason)
{
    QTemporaryDir folder;
    const QString blocker = folder.filePath("plain file");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case
    {
        const char* name;
        // Each case fails an open or create, sets path to what it tried, and returns the reason
        // text the log line must contain.
        std::function<QString(QString& path)> fail;
        const char* verb;
    };
    const Case cases[] = {
        {"missing file",
         [&](QString& path) {
             path = folder.filePath("missing.tvl");
             framework::TextInputStream stream;
             EXPECT_FALSE(stream.Open(path));
             return framework::CheckedFile::Reason(stream.Outcome());
         },
         "Cannot read"},
        {"folder read as a file",
         [&](QString& path) {
             path = folder.path();
             framework::TextInputStream stream;
             EXPECT_FALSE(stream.Open(path));
             return framework::CheckedFile::Reason(stream.Outcome());
         },
         "Cannot read"},
        {"save under a plain file",
         [&](QString& path) {
             // A file cannot be created under a plain file, because its parent is not a folder.
             path = blocker + "/out.tvl";
             framework::TextOutputStream stream;
             EXPECT_FALSE(stream.Create(path));
             return stream.ErrorText();
         },
         "Cannot write"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.name);
        // A fresh capture for each case, so the single expected line belongs to this failure
        // alone.
        const LogCapture capture;
        QString path;
        const QString reason = entry.fail(path);
        ASSERT_FALSE(reason.isEmpty());
        ASSERT_EQ(capture.Lines().size(), 1) << capture.Lines().join('\n').toStdString();
        const QString line = capture.Lines().constFirst();
        // The prefix ties the line to the tarvelin.files category and to the verb of the failed
        // operation.
        EXPECT_TRUE(line.startsWith(QStringLiteral("tarvelin.files: ") + entry.verb)) << line.toStdString();
        EXPECT_TRUE(line.contains(path)) << line.toStdString();
        EXPECT_TRUE(line.contains(reason)) << line.toStdString();
    }

    // One last capture around a good write and read must catch nothing.
    const LogCapture capture;
    framework::TextOutputStream good;
    ASSERT_TRUE(good.Create(folder.filePath("good.tvl")));
    ASSERT_TRUE(good.WriteLine("x"));
    ASSERT_TRUE(good.Close());
    framework::TextInputStream read;
    ASSERT_TRUE(read.Open(folder.filePath("good.tvl")));
    EXPECT_TRUE(capture.Lines().isEmpty()) << "a good save and read log nothing";
}
