#include "framework/core/CheckedSaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QThreadPool>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The last name of a large file gone, the system frees its blocks in
    // the rename itself, tens of milliseconds the user would wait for: held
    // open, they are freed when it is closed, after the save.
    const int replaced = holdReplaced();
    errno = 0;
    const bool committed = commit() && (!standIn_ || standIn_->PutInPlace());
    const int error = errno;
    if (replaced >= 0)
        ReleaseReplaced(replaced);
    if (committed)
        return true;
    keepError(error, error);
    return false;
}

int CheckedSaveFile::holdReplaced() const
{
    const QByteArray path = QFile::encodeName(fileName());
    struct stat status
    {
    };
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

void CheckedSaveFile::ReleaseReplaced(int descriptor)
{
    QThreadPool::globalInstance()->start([descriptor] { ::close(descriptor); });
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
    if (written > 0) {
        written_ += written;
        if (written_ - writebackFrom_ >= WritebackStep) {
            StartWriteback(writebackFrom_, written_ - writebackFrom_);
            writebackFrom_ = written_;
        }
    }
    return written;
}

void CheckedSaveFile::StartWriteback(qint64 from, qint64 length)
{
#ifdef Q_OS_LINUX
    // Only a request: the flush that commit() waits for still reports any
    // failure of these bytes.
    static_cast<void>(::sync_file_range(handle(), from, length, SYNC_FILE_RANGE_WRITE));
#else
    Q_UNUSED(from);
    Q_UNUSED(length);
#endif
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
