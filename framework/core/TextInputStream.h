#pragma once

#include "framework/core/CheckedFile.h"
#include "framework/core/FileStamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace framework {

// Reads a text file line by line as raw bytes: old files hold MacRoman
// texts that must reach their reader untouched, so no decoding happens
// here. Lines end at LF, CR or CRLF; a UTF-8 byte order mark in front of
// the first line is dropped. Past the end every line reads as "".
//
// The whole file is read at Open, once checked (CheckedFile): a file that
// cannot be read fails at once instead of half way through.
class TextInputStream
{
public:
    // The largest file a stream opens unless told otherwise.
    static constexpr qint64 DefaultMaximumSize = qint64(1) << 30;

    TextInputStream() = default;
    // A stream over bytes already in memory (tests, fuzzers, benchmarks).
    explicit TextInputStream(QByteArray content);

    // False, with Outcome() saying why, when the file is refused or cannot
    // be read: a file larger than maximumSize among others.
    bool Open(const QString& path, qint64 maximumSize = DefaultMaximumSize);
    void Close();
    bool IsOpen() const;
    // How the last Open went.
    CheckedFile::Outcome Outcome() const;
    // The file opened, and its stamp taken once it was read; empty and none
    // for a stream over bytes in memory.
    const QString& Path() const;
    const std::optional<FileStamp>& Stamp() const;
    // Every byte of the file as read, the byte order mark included: what
    // tells later whether the file still holds them, without reading it
    // twice.
    QByteArrayView Bytes() const;

    QByteArray ReadLine();
    // The next line without a copy: a view of the stream's bytes, valid until
    // the stream is opened again, closed or destroyed.
    QByteArrayView ReadLineView();
    // The next count lines, or as many as there are, as ReadLineView gives
    // them one by one. A long text has its line ends found on several
    // threads.
    std::vector<QByteArrayView> ReadLineViews(qsizetype count);
    // UTF-8 bytes read from a file as text. A byte order mark at their start
    // stays in the text (U+FEFF): past the file's first bytes it is a
    // character of the text like any other, and a text read back must be the
    // text that was written.
    //
    // Bytes that are not UTF-8 (a Latin-1 "Caf\xE9" in a current file) are
    // kept, not replaced: each becomes the lone low surrogate EscapeBase +
    // byte, which no UTF-8 text can hold, and which TextOutputStream::Utf8
    // writes back as that byte. A text read and saved unedited keeps every
    // byte it had.
    static QString DecodeUtf8(QByteArrayView bytes);
    static constexpr char16_t EscapeBase = 0xDC00;
    // True once every line has been read.
    bool AtEnd() const;

private:
    // Below this many bytes left, lines are found on the calling thread.
    static constexpr qsizetype kBytesForThreads = qsizetype(1) << 20;

    void Start(QByteArray content);
    // ReadLineViews on the calling thread.
    std::vector<QByteArrayView> readLineViewsHere(qsizetype count);
    static QString DecodeUtf8Escaped(QByteArrayView bytes);

    QByteArray content_;
    QString path_;
    std::optional<FileStamp> stamp_;
    qsizetype position_ = 0;
    bool open_ = false;
    CheckedFile::Outcome outcome_ = CheckedFile::Outcome::Read;
};

} // namespace framework
