#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace framework {

// Reads a whole file that came from outside the program (an account, an
// import file, the preferences) once it has been found safe to read: a
// regular file, links followed, of at most a stated size. Anything else, a
// pipe that would block the reading forever, a device without end, a folder
// or a file larger than the size, is refused before a byte is read, and
// nothing beyond the size is ever held in memory.
class CheckedFile
{
public:
    enum class Outcome {
        Read,
        Missing,
        Folder,
        // A pipe, a device, a socket: reading it could block or never end.
        NotRegular,
        TooLarge,
        // Permissions or an input error.
        Unreadable,
    };

    // The bytes of the file at path into content (emptied on refusal).
    static Outcome Read(const QString& path, qint64 maximumSize, QByteArray& content);
    // The digest (ContentHash) of the bytes of the file at path, read a
    // block at a time: a file as large as the size is never held whole.
    static Outcome Hash(const QString& path, qint64 maximumSize, quint64& hash);
    // The outcome in words, for the log.
    static QString Reason(Outcome outcome);
};

} // namespace framework
