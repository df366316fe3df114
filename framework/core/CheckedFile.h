#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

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
        // Who asked for the bytes stopped the reading (Read's progress).
        Stopped,
    };

    // Told of the bytes read so far out of the file's size, a block at a
    // time; the reading stops once it answers false.
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // The bytes of the file at path into content (emptied on refusal).
    static Outcome Read(const QString& path, qint64 maximumSize, QByteArray& content, const Progress& progress = {});
    // The digest (ContentHash) of the bytes of the file at path, read a
    // block at a time: a file as large as the size is never held whole.
    static Outcome Hash(const QString& path, qint64 maximumSize, quint64& hash);
    // The outcome in words, for the log.
    static QString Reason(Outcome outcome);
};

} // namespace framework
