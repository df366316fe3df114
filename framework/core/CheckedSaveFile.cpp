#include "framework/core/CheckedSaveFile.h"

#include <QFileInfo>

#include <cerrno>

namespace framework {

CheckedSaveFile::CheckedSaveFile(const QString& path) : CheckedSaveFile(path, StandInName::For(path))
{
}

CheckedSaveFile::CheckedSaveFile(const QString& path, std::unique_ptr<StandInName> standIn)
    : QSaveFile(standIn ? standIn->Path() : path), standIn_(std::move(standIn))
{
}

CheckedSaveFile::~CheckedSaveFile() = default;

bool CheckedSaveFile::Open()
{
    errno = 0;
    if (open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    const int systemError = errno;
    // Qt refuses a folder, and a file it may not write, before any call
    // that fails: errno then holds whatever its checks left there.
    const QFileInfo existing(fileName());
    int error = systemError;
    if (existing.isDir())
        error = EISDIR;
    else if (existing.exists() && !existing.isWritable())
        error = EACCES;
    keepError(error, error);
    return false;
}

bool CheckedSaveFile::Commit()
{
    // A write that went only part way leaves QSaveFile unaware, and a
    // writer that stops at it never makes one that QSaveFile sees fail.
    if (errorNumber_ != 0) {
        Drop();
        return false;
    }
    errno = 0;
    if (commit() && (!standIn_ || standIn_->PutInPlace()))
        return true;
    const int error = errno;
    keepError(error, error);
    return false;
}

void CheckedSaveFile::Drop()
{
    cancelWriting();
    commit();
}

int CheckedSaveFile::ErrorNumber() const
{
    return errorNumber_;
}

WriteFailure::Cause CheckedSaveFile::Failure() const
{
    return WriteFailure::FromDevice(*this, systemError_);
}

qint64 CheckedSaveFile::writeData(const char* data, qint64 length)
{
    errno = 0;
    const qint64 written = QSaveFile::writeData(data, length);
    if (written != length) {
        const int error = errno;
        keepError(error, error);
    }
    return written;
}

void CheckedSaveFile::keepError(int systemError, int errorNumber)
{
    if (errorNumber_ != 0)
        return;
    systemError_ = systemError;
    // A failure that left no error number still failed.
    errorNumber_ = errorNumber != 0 ? errorNumber : EIO;
}

} // namespace framework
