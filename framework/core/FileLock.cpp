#include "framework/core/FileLock.h"

#include "framework/core/FileNames.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace framework {

FileLock::FileLock(QString lockPath) : path_(std::move(lockPath))
{
}

FileLock::~FileLock()
{
    Release();
}

bool FileLock::TryLock()
{
    if (held_)
        return true;
    if (descriptor_ < 0) {
        // Not inherited by the programs this one starts, which would keep
        // the lock after it ended.
        descriptor_ = ::open(FileNames::Encode(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                             S_IRUSR | S_IWUSR);
        if (descriptor_ < 0)
            return false;
    }
    held_ = ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
    return held_;
}

void FileLock::Release()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    held_ = false;
}

} // namespace framework
