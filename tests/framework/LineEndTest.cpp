#include "framework/core/LineEnd.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace {

struct LinesCase
{
    const char* text;
    // The lines of the text, each without its line end.
    QList<QByteArray> lines;
};

// The lines of bytes as Find and Past cut them.
QList<QByteArray> cut(QByteArrayView bytes)
{
    QList<QByteArray> lines;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = framework::LineEnd::Find(bytes, start);
        lines << bytes.sliced(start, end - start).toByteArray();
        start = framework::LineEnd::Past(bytes, end);
    }
    return lines;
}

// Bytes and their decoded text are cut alike, counted alike whole or in
// parts, CRLF being one line end even where the parts split it.
TEST(LineEndTest, LfCrAndCrlfEndOneLineEachInBytesAndText)
{
    const LinesCase cases[] = {
        {"", {}},
        {"un", {"un"}},
        {"un\ndeux", {"un", "deux"}},
        {"un\r\ndeux\r\n", {"un", "deux"}},
        {"un\rdeux\r", {"un", "deux"}},
        {"un\r\r\ndeux", {"un", "", "deux"}},
        {"un\n\rdeux", {"un", "", "deux"}},
        {"\n\n", {"", ""}},
        {"\r\n", {""}},
        {"un\r\n\r\ndeux\rtrois\nquatre", {"un", "", "deux", "trois", "quatre"}},
    };
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(QByteArray(c.text).toHex().toStdString());
        const QByteArrayView bytes(c.text);
        EXPECT_EQ(cut(bytes), c.lines);
        const QString text = QString::fromLatin1(bytes);
        EXPECT_EQ(framework::LineEnd::Lines(text), c.lines.size());
        for (qsizetype split = 0; split <= text.size(); ++split) {
            EXPECT_EQ(framework::LineEnd::Count(text, 0, split) + framework::LineEnd::Count(text, split, text.size()),
                      framework::LineEnd::Count(text, 0, text.size()))
                << "split at " << split;
        }
    }
}

} // namespace
