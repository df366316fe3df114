#include "framework/core/TextOutputStream.h"

namespace framework {

TextOutputStream::TextOutputStream() = default;

TextOutputStream::~TextOutputStream()
{
    Cancel();
}

bool TextOutputStream::Create(const QString& path)
{
    Cancel();
    failed_ = false;
    errorText_.clear();
    file_ = std::make_unique<QSaveFile>(path);
    if (!file_->open(QIODevice::WriteOnly)) {
        Fail(file_->errorString());
        file_.reset();
        return false;
    }
    return true;
}

bool TextOutputStream::WriteLine(const QString& line)
{
    if (!file_ || failed_) {
        if (!failed_)
            Fail(QStringLiteral("No file is open for writing"));
        return false;
    }
    const QByteArray bytes = line.toUtf8() + '\n';
    if (file_->write(bytes) != bytes.size()) {
        Fail(file_->errorString());
        return false;
    }
    return true;
}

bool TextOutputStream::Close()
{
    if (!file_) {
        if (!failed_)
            Fail(QStringLiteral("No file is open for writing"));
        return false;
    }
    if (failed_) {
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

void TextOutputStream::Fail(const QString& text)
{
    failed_ = true;
    errorText_ = text.isEmpty() ? QStringLiteral("The file could not be written") : text;
    if (file_)
        file_->cancelWriting();
}

} // namespace framework
