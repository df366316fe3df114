/*
 * Converts file names between the system's bytes and QString so that every byte survives the round
 * trip. Decode walks the bytes, copying each valid UTF-8 sequence as text and turning any other
 * byte into U+DC00 plus that byte. Encode walks the string, encoding runs of ordinary text as
 * UTF-8 and turning each such character back into its byte. Absolute builds a full path from
 * getcwd's bytes through Decode. QtCanUse checks whether a name comes back unchanged from a UTF-8
 * round trip, which a name holding escaped bytes does not.
 */
#include "framework/core/FileNames.h"

#include <QDir>

#include <climits>
#include <unistd.h>

namespace framework {
namespace {

// Added to a byte that cannot be decoded: 0xE9 becomes U+DCE9. Only bytes 0x80 to 0xFF reach it,
// since every byte below 0x80 is valid on its own.
constexpr char16_t escapedBytes = 0xDC00;

// The length of the valid UTF-8 sequence that starts at index, 0 when none
// does: overlong forms, surrogates and values past U+10FFFF are not valid.
qsizetype validSequence(const QByteArray& name, qsizetype index)
{
    const auto byte = [&name](qsizetype at) { return static_cast<unsigned char>(name.at(at)); };
    const unsigned char lead = byte(index);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 the second byte must be at least A0, or the value would fit in fewer bytes.
        // After ED it must be at most 9F, or the value would be a surrogate.
        lowest = lead == 0xE0 ? 0xA0 : 0x80;
        highest = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 the second byte must be at least 90, or the value is overlong. After F4 it must
        // be at most 8F, which keeps the value at or below U+10FFFF.
        lowest = lead == 0xF0 ? 0x90 : 0x80;
        highest = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is not valid, so its bytes are escaped one by one.
    if (index + length > name.size())
        return 0;
    for (qsizetype next = 1; next < length; ++next) {
        const unsigned char continuation = byte(index + next);
        const bool second = next == 1;
        // Only the second byte has the narrowed range; any later one takes 80 to BF.
        if (continuation < (second ? lowest : 0x80) || continuation > (second ? highest : 0xBF))
            return 0;
    }
    return length;
}

} // namespace

QString FileNames::Decode(const QByteArray& name)
{
    QString decoded;
    decoded.reserve(name.size());
    qsizetype index = 0;
    while (index < name.size()) {
        const qsizetype length = validSequence(name, index);
        if (length == 0) {
            // For "caf\xe9", the c, a and f are single valid bytes. E9 would lead a three-byte
            // sequence that runs past the end, so it becomes U+DCE9.
            decoded += QChar(char16_t(escapedBytes + static_cast<unsigned char>(name.at(index))));
            ++index;
            continue;
        }
        decoded += QString::fromUtf8(name.constData() + index, length);
        index += length;
    }
    return decoded;
}

QByteArray FileNames::Encode(const QString& name)
{
    QByteArray encoded;
    encoded.reserve(name.size());
    qsizetype start = 0;
    // The loop runs one past the end so that the last run of plain text is flushed.
    for (qsizetype index = 0; index <= name.size(); ++index) {
        // A character in U+DC80 to U+DCFF counts as an escaped byte unless a high surrogate comes
        // right before it. In that case the two form a valid pair and are encoded as text.
        const bool escaped = index < name.size() && name.at(index).unicode() >= escapedBytes + 0x80
                             && name.at(index).unicode() <= escapedBytes + 0xFF
                             && !(index > 0 && name.at(index - 1).isHighSurrogate());
        if (index < name.size() && !escaped)
            continue;
        // Flushes the plain text written since the last escaped character.
        encoded += QStringView(name).mid(start, index - start).toUtf8();
        if (escaped)
            encoded += char(name.at(index).unicode() - escapedBytes);
        start = index + 1;
    }
    return encoded;
}

QString FileNames::Absolute(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'/'))
        return QDir::cleanPath(name);
    // getcwd gives the folder as raw bytes, so names with escaped bytes pass through Decode
    // instead of being read by Qt.
    QByteArray folder(PATH_MAX, '\0');
    if (::getcwd(folder.data(), size_t(folder.size())) == nullptr)
        return QDir::cleanPath(QDir::currentPath() + u'/' + name);
    // qstrlen cuts the buffer at getcwd's terminating zero.
    return QDir::cleanPath(Decode(folder.left(qsizetype(qstrlen(folder.constData())))) + u'/' + name);
}

bool FileNames::QtCanUse(const QString& name)
{
    // A lone surrogate cannot pass through toUtf8 unchanged, so a name holding an escaped byte
    // does not come back equal.
    return QString::fromUtf8(name.toUtf8()) == name;
}

} // namespace framework
