#include "framework/core/TextInputStream.h"

#include "framework/core/ByteSearch.h"
#include "framework/core/FileLog.h"
#include "framework/core/ParallelChunks.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <numeric>

namespace framework {

namespace {

const QByteArray byteOrderMark("\xEF\xBB\xBF");

// Calls visit(at) for each line end of bytes [first, end), until it returns
// true: each CR or LF, but the LF of a CRLF, unless the reading starts on
// it at start (ReadLineView would then read an empty line).
template <typename Visit>
void forEachLineEnd(const char* bytes, qsizetype start, qsizetype first, qsizetype end, Visit visit)
{
    byte_search::ForEach(
        QByteArrayView(bytes + first, end - first),
        [&](qsizetype index) {
            const qsizetype at = first + index;
            if (bytes[at] == '\n' && at > start && bytes[at - 1] == '\r')
                return false;
            return visit(at);
        },
        '\r', '\n');
}

// Where the line ending at end of bytes [0, size) is followed by the next:
// past its CR, LF or CRLF.
qsizetype afterLineEnd(const char* bytes, qsizetype size, qsizetype end)
{
    return end + (bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n' ? 2 : 1);
}

} // namespace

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
    path_ = path;
    stamp_ = FileStamp::Of(path);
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
    path_.clear();
    stamp_.reset();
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

const QString& TextInputStream::Path() const
{
    return path_;
}

const std::optional<FileStamp>& TextInputStream::Stamp() const
{
    return stamp_;
}

QByteArrayView TextInputStream::Bytes() const
{
    return content_;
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

std::vector<QByteArrayView> TextInputStream::ReadLineViews(qsizetype count)
{
    std::vector<QByteArrayView> lines;
    const qsizetype left = content_.size() - position_;
    if (count <= 0 || left <= 0)
        return lines;
    if (left < kBytesForThreads || ParallelChunks::ThreadCount() == 1)
        return readLineViewsHere(count);
    // The line ends of each piece are counted side by side, then the lines
    // ending in the pieces holding the first count of them are cut there.
    const int pieces = int(std::min<qsizetype>(left / (kBytesForThreads / 4), 64));
    const auto pieceStart = [this, left, pieces](int piece) { return position_ + left * piece / pieces; };
    const char* const bytes = content_.constData();
    const qsizetype size = content_.size();
    const auto after = [bytes, size](qsizetype end) { return afterLineEnd(bytes, size, end); };
    std::vector<size_t> counts(static_cast<size_t>(pieces));
    std::vector<qsizetype> lastEnds(static_cast<size_t>(pieces), -1);
    ParallelChunks::Run(pieces, pieces, [&](qsizetype, qsizetype, int piece) {
        // Counted apart: the counts of neighbouring pieces share a cache line.
        size_t ends = 0;
        qsizetype lastEnd = -1;
        forEachLineEnd(bytes, position_, pieceStart(piece), pieceStart(piece + 1), [&](qsizetype at) {
            ++ends;
            lastEnd = at;
            return false;
        });
        counts[size_t(piece)] = ends;
        lastEnds[size_t(piece)] = lastEnd;
    });
    // Where the first line ending in each piece starts, and how many lines
    // end before it.
    std::vector<qsizetype> firstStarts(static_cast<size_t>(pieces));
    std::vector<size_t> before(static_cast<size_t>(pieces));
    qsizetype start = position_;
    size_t ended = 0;
    for (size_t piece = 0; piece < size_t(pieces); ++piece) {
        firstStarts[piece] = start;
        before[piece] = ended;
        ended += counts[piece];
        if (lastEnds[piece] >= 0)
            start = after(lastEnds[piece]);
    }
    const size_t wanted = size_t(std::min<qsizetype>(count, qsizetype(ended)));
    lines.resize(wanted);
    ParallelChunks::Run(pieces, pieces, [&](qsizetype, qsizetype, int piece) {
        size_t next = before[size_t(piece)];
        if (next >= wanted)
            return;
        qsizetype lineStart = firstStarts[size_t(piece)];
        forEachLineEnd(bytes, position_, pieceStart(piece), pieceStart(piece + 1), [&](qsizetype at) {
            lines[next++] = QByteArrayView(bytes + lineStart, at - lineStart);
            lineStart = after(at);
            return next == wanted;
        });
    });
    if (wanted > 0)
        position_ = after(lines.back().constData() + lines.back().size() - bytes);
    // A last line without its end.
    if (qsizetype(lines.size()) < count && position_ < size) {
        lines.emplace_back(bytes + position_, size - position_);
        position_ = size;
    }
    return lines;
}

// The line ends are found sixteen bytes at a time in one pass, as the
// threads find them, rather than by a search for each line, which cost
// more than the search itself on lines of a few dozen bytes.
std::vector<QByteArrayView> TextInputStream::readLineViewsHere(qsizetype count)
{
    std::vector<QByteArrayView> lines;
    const char* const bytes = content_.constData();
    const qsizetype size = content_.size();
    // The count only bounds the reading: the memory follows the lines.
    lines.reserve(size_t(std::min<qsizetype>(count, (size - position_) / 16 + 1)));
    qsizetype start = position_;
    forEachLineEnd(bytes, position_, position_, size, [&](qsizetype end) {
        lines.emplace_back(bytes + start, end - start);
        start = afterLineEnd(bytes, size, end);
        return qsizetype(lines.size()) == count;
    });
    position_ = start;
    // A last line without its end.
    if (qsizetype(lines.size()) < count && position_ < size) {
        lines.emplace_back(bytes + position_, size - position_);
        position_ = size;
    }
    return lines;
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
