/*
 * Reads a file's size and modification time with stat, passing the name's raw bytes so that names
 * with escaped bytes are reached too.
 */
#include "framework/core/FileStamp.h"

#include "framework/core/FileNames.h"

#include <sys/stat.h>

namespace framework {

std::optional<FileStamp> FileStamp::Of(const QString& path)
{
    const QByteArray name = FileNames::Encode(path);
    struct stat status = {};
    // An empty name and any failure of stat, a missing file included, give no stamp.
    if (name.isEmpty() || ::stat(name.constData(), &status) != 0)
        return std::nullopt;
    constexpr qint64 nanoseconds = 1'000'000'000;
    return FileStamp{qint64(status.st_size), qint64(status.st_mtim.tv_sec) * nanoseconds + status.st_mtim.tv_nsec};
}

} // namespace framework
