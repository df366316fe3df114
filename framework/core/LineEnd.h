#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QStringView>
#include <QtGlobal>

namespace framework {

// Where the lines of a text file end: at LF, CR or CRLF, whatever system
// wrote them, as a file copied between systems or joined from the files of
// several mixes them. A CR right before an LF ends one line with it. The
// same rule holds for the bytes of a file and for its decoded text, so that
// a line is counted alike before and after decoding.
class LineEnd
{
public:
    static bool At(QChar c) { return c == u'\n' || c == u'\r'; }
    static bool At(char c) { return c == '\n' || c == '\r'; }

    // Where the line that starts at `start` ends: at its line end, or at the
    // end of the text.
    template <typename View>
    static qsizetype Find(View text, qsizetype start)
    {
        while (start < text.size() && !At(text[start]))
            ++start;
        return start;
    }

    // Past the line end at `at`; at the end of the text, the end itself.
    template <typename View>
    static qsizetype Past(View text, qsizetype at)
    {
        if (at >= text.size())
            return at;
        return isCarriageReturn(text[at]) && at + 1 < text.size() && isLineFeed(text[at + 1]) ? at + 2 : at + 1;
    }

    // The line ends that end in text[from, to): a CR at to - 1 that an LF
    // at `to` follows is the LF's, so that a text counted in parts is
    // counted once.
    static qint64 Count(QStringView text, qsizetype from, qsizetype to);
    // The lines of a text: the end of the last line ends no other, and an
    // empty text has none.
    static qint64 Lines(QStringView text);

private:
    static bool isCarriageReturn(QChar c) { return c == u'\r'; }
    static bool isCarriageReturn(char c) { return c == '\r'; }
    static bool isLineFeed(QChar c) { return c == u'\n'; }
    static bool isLineFeed(char c) { return c == '\n'; }
};

} // namespace framework
