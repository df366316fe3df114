#pragma once

#include <QFileDevice>
#include <QString>

namespace framework {

// Why a file could not be written, told so that the user can act on it:
// free some room, recreate a folder, choose another place. Every save of
// the program reports its failure through Message, which names the file
// as the messages of a failed reading do.
class WriteFailure
{
public:
    enum class Cause {
        // Nothing the system said tells why.
        Unknown,
        DiskFull,
        // Larger than the disk or the system lets one file be.
        FileTooLarge,
        // The folder that should hold the file is not there (any more).
        FolderMissing,
        NoPermission,
        ReadOnlyDisk,
        DeviceError,
        // A folder has the file's name: nothing can replace it.
        FolderInTheWay,
    };

    // The cause of a system call that failed with error (errno).
    static Cause FromErrno(int error);
    // The cause of a failed QFile, QSaveFile or other file device: errno is
    // the errno right after the failing call, 0 when it is not known.
    static Cause FromDevice(const QFileDevice& device, int error);
    // The reason in French, as it ends the message ("le disque est plein");
    // empty for Unknown.
    static QString Reason(Cause cause);
    // The message of a save of path that failed for cause.
    static QString Message(const QString& path, Cause cause);
};

} // namespace framework
