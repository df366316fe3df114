/*
 * Turns text into Mac Roman bytes. The text is composed first, then each code point below 0x80 is
 * written as its own byte and any other is looked up in a reverse table. That table is built once
 * from the Mac Roman decoder's high half. A code point missing from the table falls back to its
 * compatibility decomposition with its non-spacing marks dropped, and to a single '?' when no part
 * of that can be written.
 */
#include "exchange/MacRomanEncoder.h"

#include "framework/core/MacRoman.h"

#include <QChar>
#include <QHash>

namespace {

// Character to byte, for the high half of the table (the low half is ASCII).
const QHash<char32_t, char>& tableInverse()
{
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> inverse;
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const QString character = framework::MacRoman::ToUnicode(QByteArray(1, char(byte)));
            inverse.insert(character.at(0).unicode(), char(byte));
        }
        return inverse;
    }();
    return table;
}

bool encode(char32_t character, QByteArray& out)
{
    if (character < 0x80) {
        out.append(char(character));
        return true;
    }
    const auto found = tableInverse().constFind(character);
    if (found == tableInverse().constEnd())
        return false;
    out.append(found.value());
    return true;
}

// The compatibility form of a character the table lacks, its marks dropped.
void encodeApproche(char32_t character, QByteArray& out)
{
    const QString decomposed = QString::fromUcs4(&character, 1).normalized(QString::NormalizationForm_KD);
    qsizetype written = 0;
    for (const char32_t part : decomposed.toUcs4()) {
        if (QChar::category(part) == QChar::Mark_NonSpacing)
            continue;
        if (encode(part, out))
            ++written;
    }
    // Each part was a mark or had no byte, so one '?' stands for the whole character.
    if (written == 0)
        out.append('?');
}

} // namespace

QByteArray MacRomanEncoder::FromUnicode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    // Composing first turns "e" + combining acute into "é", which the table holds, so no accent is
    // lost to the fallback.
    for (const char32_t character : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (!encode(character, out))
            encodeApproche(character, out);
    }
    return out;
}
