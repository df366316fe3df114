#include "framework/core/TextInputStream.h"

#include "framework/core/FileLog.h"

#include <QStringDecoder>
#include <cstring>

namespace framework {

namespace {
const QByteArray byteOrderMark("\xEF\xBB\xBF");
}

TextInputStream::TextInputStream(QByteArray content)
{
    Start(std::move(content));
}

bool TextInputStream::Open(const QString& path, qint64 maximumSize)
{
    Close();
    QByteArray content;
    outcome_ = CheckedFile::Read(path, maximumSize, content);
    if (outcome_ != CheckedFile::Outcome::Read) {
        qCWarning(fileErrors).noquote() << "Cannot read" << path << "-" << CheckedFile::Reason(outcome_);
        return false;
    }
    Start(std::move(content));
    return true;
}

void TextInputStream::Start(QByteArray content)
{
    content_ = std::move(content);
    position_ = content_.startsWith(byteOrderMark) ? byteOrderMark.size() : 0;
    open_ = true;
}

void TextInputStream::Close()
{
    content_.clear();
    position_ = 0;
    open_ = false;
}

bool TextInputStream::IsOpen() const
{
    return open_;
}

CheckedFile::Outcome TextInputStream::Outcome() const
{
    return outcome_;
}

QByteArray TextInputStream::ReadLine()
{
    return ReadLineView().toByteArray();
}

QByteArrayView TextInputStream::ReadLineView()
{
    if (AtEnd())
        return {};
    const char* const bytes = content_.constData();
    const qsizetype size = content_.size();
    const char* const start = bytes + position_;
    // The end of the line is the first CR or LF: a CR is rarer, so it is
    // looked for only before the first LF.
    const auto* lineFeed = static_cast<const char*>(std::memchr(start, '\n', size_t(size - position_)));
    const char* const limit = lineFeed ? lineFeed : bytes + size;
    const auto* carriageReturn = static_cast<const char*>(std::memchr(start, '\r', size_t(limit - start)));
    const char* const lineEnd = carriageReturn ? carriageReturn : limit;
    qsizetype end = lineEnd - bytes;
    const QByteArrayView line(start, lineEnd - start);
    if (end < size && bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n')
        ++end;
    position_ = end < size ? end + 1 : end;
    return line;
}

QString TextInputStream::ReadLineUtf8()
{
    return DecodeUtf8(ReadLine());
}

QString TextInputStream::DecodeUtf8(QByteArrayView bytes)
{
    // Most texts of a document (dates, numbers, plain words) are ASCII,
    // which reads the same in UTF-8 and in Latin-1 and costs no decoder.
    uchar high = 0;
    for (const char byte : bytes)
        high |= uchar(byte);
    if (!bytes.isEmpty() && high < 0x80)
        return QString::fromLatin1(bytes);
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? DecodeUtf8Escaped(bytes) : text;
}

QString TextInputStream::DecodeUtf8Escaped(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    const auto byte = [&bytes](qsizetype at) { return uchar(bytes[at]); };
    const auto continuation = [&](qsizetype at) { return at < bytes.size() && (byte(at) & 0xC0) == 0x80; };
    qsizetype at = 0;
    while (at < bytes.size()) {
        const uchar lead = byte(at);
        char32_t code = 0;
        int length = 0;
        char32_t smallest = 0;
        if (lead < 0x80) {
            code = lead;
            length = 1;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            code = lead & 0x1F;
            length = 2;
            smallest = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            code = lead & 0x0F;
            length = 3;
            smallest = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            code = lead & 0x07;
            length = 4;
            smallest = 0x10000;
        }
        bool valid = length > 0;
        for (int next = 1; valid && next < length; ++next) {
            valid = continuation(at + next);
            if (valid)
                code = (code << 6) | (byte(at + next) & 0x3F);
        }
        // Only the shortest form of a scalar value is UTF-8: anything else
        // would not come back as the same bytes.
        valid = valid && code >= smallest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            text += QChar(char16_t(EscapeBase + lead));
            ++at;
            continue;
        }
        if (code >= 0x10000) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(char16_t(code));
        }
        at += length;
    }
    return text;
}

bool TextInputStream::AtEnd() const
{
    return position_ >= content_.size();
}

} // namespace framework
