#include "framework/core/FileLock.h"

#include "framework/core/FileNames.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace framework {

FileLock::FileLock(QString lockPath) : path(std::move(lockPath))
{
}

FileLock::~FileLock()
{
    Release();
}

bool FileLock::TryLock()
{
    if (held)
        return true;
    if (descriptor < 0) {
        // Not inherited by the programs this one starts, which would keep
        // the lock after it ended.
        descriptor = ::open(FileNames::Encode(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                            S_IRUSR | S_IWUSR);
        if (descriptor < 0)
            return false;
    }
    held = ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    return held;
}

void FileLock::Release()
{
    if (descriptor >= 0)
        ::close(descriptor);
    descriptor = -1;
    held = false;
}

} // namespace framework
