#include "framework/core/TextInputStream.h"

#include "framework/core/FileLog.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace framework {

namespace {
const QByteArray byteOrderMark("\xEF\xBB\xBF");
}

TextInputStream::TextInputStream(QByteArray content)
{
    Start(std::move(content));
}

bool TextInputStream::Open(const QString& path)
{
    if (openFile(path))
        return true;
    qCWarning(fileErrors).noquote() << "Cannot read" << path << "-" << errorText_;
    return false;
}

bool TextInputStream::openFile(const QString& path)
{
    Close();
    errorText_.clear();
    if (QFileInfo(path).isDir()) {
        errorText_ = QStringLiteral("%1 is a folder").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errorText_ = file.errorString();
        return false;
    }
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        errorText_ = file.errorString();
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

QString TextInputStream::ErrorText() const
{
    return errorText_;
}

QByteArray TextInputStream::ReadLine()
{
    if (AtEnd())
        return {};
    qsizetype end = position_;
    while (end < content_.size() && content_[end] != '\n' && content_[end] != '\r')
        ++end;
    QByteArray line = content_.mid(position_, end - position_);
    if (end < content_.size() && content_[end] == '\r' && end + 1 < content_.size() && content_[end + 1] == '\n')
        ++end;
    position_ = end < content_.size() ? end + 1 : end;
    return line;
}

QString TextInputStream::ReadLineUtf8()
{
    return DecodeUtf8(ReadLine());
}

QString TextInputStream::DecodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

bool TextInputStream::AtEnd() const
{
    return position_ >= content_.size();
}

} // namespace framework
