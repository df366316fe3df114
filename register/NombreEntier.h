#pragma once

#include <QStringView>
#include <QtGlobal>
#include <algorithm>
#include <limits>

// The whole number at the start of a text, as the program reads numbers
// ("." decimal point, blanks skipped, 0 when there is none): only its whole
// part, saturated to 32 bits so that sums of parts never overflow 64 bits.
// Reads the text in place: the register's comparisons run it millions of
// times when 100,000 rows are sorted.
inline qint64 nombreEntier(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    qint64 value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        value = std::min(value * 10 + (text[at].unicode() - u'0'), limit + 1);
    return negative ? -std::min(value, limit + 1) : std::min(value, limit);
}
