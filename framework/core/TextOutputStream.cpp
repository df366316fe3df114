#include "framework/core/TextOutputStream.h"

#include "framework/core/FileLog.h"
#include "framework/core/TextInputStream.h"

#include <QStringEncoder>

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
    path_ = path;
    file_ = std::make_unique<QSaveFile>(path);
    // Unbuffered: Qt's own buffer hides a write that fails part way (a full
    // disk), and the truncated file would then replace the good one. The
    // stream keeps its own buffer and checks every block it hands over.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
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
    if (encode_ == Utf8 && !hasSurrogate(line))
        appendUtf8(line);
    else
        pending_ += encode_(line);
    return endLine();
}

QByteArray TextOutputStream::Encode(const QString& text) const
{
    return encode_(text);
}

bool TextOutputStream::WriteEncodedLine(const QByteArray& bytes)
{
    if (!writable())
        return false;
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
    if (pending_.size() >= blockSize)
        return WritePending();
    return true;
}

bool TextOutputStream::WritePending()
{
    const qint64 written = file_->write(pending_);
    if (written != pending_.size()) {
        Fail(file_->errorString());
        return false;
    }
    // Emptied but kept: the next block fills the same memory.
    pending_.resize(0);
    return true;
}

// The encoder writes U+FFFD for a lone surrogate, where Utf8 writes the
// byte an escape stands for (or "?"), so lines holding surrogates keep to
// Utf8.
bool TextOutputStream::hasSurrogate(const QString& line)
{
    // Without an early exit, the loop runs on whole vectors of characters.
    bool found = false;
    for (const QChar c : QStringView(line))
        found |= (c.unicode() & 0xF800) == 0xD800;
    return found;
}

// Encodes straight into the block: a save writes a hundred thousand lines,
// and a QByteArray of its own for each costs more than the encoding.
void TextOutputStream::appendUtf8(const QString& line)
{
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const qsizetype start = pending_.size();
    pending_.resize(start + encoder.requiredSpace(line.size()));
    char* end = encoder.appendToBuffer(pending_.data() + start, line);
    pending_.resize(end - pending_.constData());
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
    const bool committed = file_->commit();
    if (!committed)
        Fail(file_->errorString());
    file_.reset();
    return committed;
}

void TextOutputStream::Cancel()
{
    pending_.clear();
    if (!file_)
        return;
    file_->cancelWriting();
    file_->commit();
    file_.reset();
}

bool TextOutputStream::Failed() const
{
    return failed_;
}

QString TextOutputStream::ErrorText() const
{
    return errorText_;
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
    errorText_ = text.isEmpty() ? QStringLiteral("The file could not be written") : text;
    qCWarning(fileErrors).noquote() << "Cannot write" << path_ << "-" << errorText_;
    if (file_)
        file_->cancelWriting();
}

} // namespace framework
