#pragma once

#include "framework/core/FileStamp.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace framework {
class TextInputStream;
}

// What an account last saw of its file, when it read it or wrote it: the
// file's size and modification time, and a digest of its bytes. A save
// compares the file with it first, so as never to replace changes it has
// not seen: another window's save, another program's edit.
class DocumentFileState
{
public:
    // Nothing seen: a new account, or one read from bytes in memory.
    DocumentFileState() = default;
    // What stream just read, when it was opened on a file; the digest is
    // taken of the bytes already in memory.
    static DocumentFileState OfReading(const framework::TextInputStream& stream);
    // What a save just wrote into path: bytes whose digest is hash.
    static DocumentFileState OfWriting(const QString& path, quint64 hash);

    // True when path is the file seen and it changed since: another size
    // or time tells it at once; with both the same, its bytes are read
    // again and their digest compared, since a file system may keep times
    // too coarse to tell two writes in a row apart, and a program may set
    // a file's time back. False for any other file, for a file seen that is
    // gone (nothing of it is lost by writing it again), and while nothing
    // was seen.
    bool ChangedOnDisk(const QString& path) const;

private:
    DocumentFileState(const QString& path, const framework::FileStamp& stamp, quint64 hash);
    bool isFile(const QString& path) const;

    QString path_;
    framework::FileStamp stamp_;
    quint64 hash_ = 0;
};
