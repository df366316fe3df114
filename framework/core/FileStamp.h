#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace framework {

// The size and modification time of a file, as the system keeps them: what
// tells, without reading it, that a file was written since.
struct FileStamp
{
    qint64 size = 0;
    // Nanoseconds since 1970, as precise as the file system keeps them.
    qint64 modified = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;

    // The stamp of the file at path, links followed; none when there is no
    // file there.
    static std::optional<FileStamp> Of(const QString& path);
};

} // namespace framework
