/*
 * Counts line ends in decoded text by the CR, LF and CRLF rule.
 */
#include "framework/core/LineEnd.h"

namespace framework {

qint64 LineEnd::Count(QStringView text, qsizetype from, qsizetype to)
{
    qint64 ends = 0;
    for (qsizetype at = from; at < to; ++at) {
        const QChar c = text[at];
        // A CR is counted only when no LF follows it: in "a\r\nb" the pair counts once, at the LF.
        if (c == u'\n' || (c == u'\r' && (at + 1 == text.size() || text[at + 1] != u'\n')))
            ++ends;
    }
    return ends;
}

qint64 LineEnd::Lines(QStringView text)
{
    const qint64 ends = Count(text, 0, text.size());
    // For "a\nb" there is one end plus the unended last line, giving 2; "a\n" gives 1.
    return !text.isEmpty() && !At(text.back()) ? ends + 1 : ends;
}

} // namespace framework
