#include "framework/core/TextOutputStream.h"

#include "framework/core/FileLog.h"
#include "framework/core/TextInputStream.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace framework {

TextOutputStream::TextOutputStream(Encoder encode) : encode_(encode)
{
}

TextOutputStream::~TextOutputStream()
{
    Cancel();
}

bool TextOutputStream::Create(const QString& path)
{
    Cancel();
    failed_ = false;
    errorText_.clear();
    written_ = ContentHash();
    failure_ = WriteFailure::Cause::Unknown;
    path_ = path;
    file_ = std::make_unique<CheckedSaveFile>(path);
    // The file is unbuffered: the stream keeps its own buffer and checks
    // every block it hands over.
    if (!file_->Open()) {
        Fail(file_->errorString());
        file_.reset();
        return false;
    }
    return true;
}

bool TextOutputStream::WriteLine(const QString& line)
{
    if (!writable())
        return false;
    if (WritesUtf8()) {
        AppendUtf8(pending_, line);
    } else {
        const QByteArray encoded = encode_(line);
        pending_.append(encoded.constData(), size_t(encoded.size()));
    }
    return endLine();
}

bool TextOutputStream::WritesUtf8() const
{
    return encode_ == Utf8;
}

bool TextOutputStream::WriteEncodedLine(std::string_view bytes)
{
    if (!writable())
        return false;
    // A text as long as a block goes to the file as it stands, after the
    // block before it: copying it into the block would cost more than a
    // write of its own.
    if (qsizetype(bytes.size()) >= blockSize) {
        if (!WritePending() || !writeBytes(bytes))
            return false;
        pending_ += '\n';
        return true;
    }
    pending_ += bytes;
    return endLine();
}

bool TextOutputStream::writable()
{
    if (file_ && !failed_)
        return true;
    if (!failed_)
        Fail(QStringLiteral("No file is open for writing"));
    return false;
}

bool TextOutputStream::endLine()
{
    pending_ += '\n';
    if (qsizetype(pending_.size()) >= blockSize)
        return WritePending();
    return true;
}

bool TextOutputStream::WritePending()
{
    if (!writeBytes(pending_))
        return false;
    // Emptied but kept: the next block fills the same memory.
    pending_.clear();
    return true;
}

bool TextOutputStream::writeBytes(std::string_view bytes)
{
    const qint64 written = file_->write(bytes.data(), qint64(bytes.size()));
    if (written != qint64(bytes.size())) {
        Fail(file_->errorString());
        return false;
    }
    written_.Add(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return true;
}

// Only lines holding a surrogate may hold escapes of bytes.
bool TextOutputStream::hasSurrogate(const QString& line)
{
    // Without an early exit, the loop runs on whole vectors of characters.
    bool found = false;
    for (const QChar c : QStringView(line))
        found |= (c.unicode() & 0xF800) == 0xD800;
    return found;
}

void TextOutputStream::AppendUtf8(std::string& bytes, QStringView text)
{
    const size_t start = bytes.size();
    bytes.resize(start + 3 * size_t(text.size()));
    bytes.resize(size_t(WriteUtf8(text, bytes.data() + start) - bytes.data()));
}

// Written straight where the caller wants the bytes: a save writes a hundred
// thousand lines, and bytes of their own for each cost more than the
// encoding. Texts holding a surrogate take Utf8 for its escapes.
char* TextOutputStream::WriteUtf8(QStringView text, char* out)
{
    char* const start = out;
    const char16_t* unitAt = text.utf16();
    const char16_t* const end = unitAt + text.size();
    // Runs of four ASCII characters at once: most of what a register holds.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kBeyondAscii = 0xFF80'FF80'FF80'FF80;
        for (std::uint64_t units; end - unitAt >= 4; unitAt += 4, out += 4) {
            std::memcpy(&units, unitAt, sizeof units);
            if ((units & kBeyondAscii) != 0)
                break;
            const auto bytes = std::uint32_t((units & 0xFF) | ((units >> 8) & 0xFF00) | ((units >> 16) & 0xFF'0000)
                                             | ((units >> 24) & 0xFF00'0000));
            std::memcpy(out, &bytes, sizeof bytes);
        }
    }
    for (; unitAt != end; ++unitAt) {
        const char16_t unit = *unitAt;
        if (unit < 0x80) {
            *out++ = char(unit);
        } else if (unit < 0x800) {
            *out++ = char(0xC0 | (unit >> 6));
            *out++ = char(0x80 | (unit & 0x3F));
        } else if (QChar::isSurrogate(unit)) {
            const QByteArray encoded = Utf8(text.toString());
            return std::copy(encoded.begin(), encoded.end(), start);
        } else {
            *out++ = char(0xE0 | (unit >> 12));
            *out++ = char(0x80 | ((unit >> 6) & 0x3F));
            *out++ = char(0x80 | (unit & 0x3F));
        }
    }
    return out;
}

bool TextOutputStream::Close()
{
    if (!file_) {
        if (!failed_)
            Fail(QStringLiteral("No file is open for writing"));
        return false;
    }
    if (failed_ || !WritePending()) {
        Cancel();
        return false;
    }
    const bool committed = file_->Commit();
    if (!committed)
        Fail(file_->errorString());
    file_.reset();
    return committed;
}

void TextOutputStream::Cancel()
{
    pending_ = std::string();
    if (!file_)
        return;
    file_->Drop();
    file_.reset();
}

quint64 TextOutputStream::WrittenHash() const
{
    return written_.Value();
}

bool TextOutputStream::Failed() const
{
    return failed_;
}

QString TextOutputStream::ErrorText() const
{
    return errorText_;
}

WriteFailure::Cause TextOutputStream::Failure() const
{
    return failure_;
}

QByteArray TextOutputStream::Utf8(const QString& line)
{
    if (!hasSurrogate(line))
        return line.toUtf8();
    // The escapes of bytes a reading found invalid go back as those bytes;
    // pairs and other lone surrogates are encoded as before.
    QByteArray bytes;
    bytes.reserve(line.size() * 3);
    qsizetype start = 0;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const char16_t unit = line.at(at).unicode();
        if (QChar::isHighSurrogate(unit) && at + 1 < line.size() && QChar::isLowSurrogate(line.at(at + 1).unicode())) {
            ++at;
            continue;
        }
        if (unit >= TextInputStream::EscapeBase + 0x80 && unit <= TextInputStream::EscapeBase + 0xFF) {
            bytes += QStringView(line).mid(start, at - start).toUtf8();
            bytes += char(unit - TextInputStream::EscapeBase);
            start = at + 1;
        }
    }
    bytes += QStringView(line).mid(start).toUtf8();
    return bytes;
}

void TextOutputStream::Fail(const QString& text)
{
    failed_ = true;
    failure_ = file_ ? file_->Failure() : WriteFailure::Cause::Unknown;
    errorText_ = text.isEmpty() ? QStringLiteral("The file could not be written") : text;
    qCWarning(fileErrors).noquote() << "Cannot write" << path_ << "-" << errorText_;
    if (file_)
        file_->cancelWriting();
}

} // namespace framework
