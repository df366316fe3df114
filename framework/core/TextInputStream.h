#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace framework {

// Reads a text file line by line as raw bytes: old files hold MacRoman
// texts that must reach their reader untouched, so no decoding happens
// here. Lines end at LF, CR or CRLF; a UTF-8 byte order mark in front of
// the first line is dropped. Past the end every line reads as "".
//
// The whole file is read at Open: documents and preferences are small, and
// a file that cannot be read fails at once instead of half way through.
class TextInputStream
{
public:
    TextInputStream() = default;
    // A stream over bytes already in memory (tests, fuzzers, benchmarks).
    explicit TextInputStream(QByteArray content);

    // False, with ErrorText() set, when the file cannot be opened or read.
    bool Open(const QString& path);
    void Close();
    bool IsOpen() const;
    QString ErrorText() const;

    QByteArray ReadLine();
    // The next line decoded as UTF-8.
    QString ReadLineUtf8();
    // UTF-8 bytes read from a file as text. A byte order mark at their start
    // stays in the text (U+FEFF): past the file's first bytes it is a
    // character of the text like any other, and a text read back must be the
    // text that was written.
    static QString DecodeUtf8(QByteArrayView bytes);
    // True once every line has been read.
    bool AtEnd() const;

private:
    bool openFile(const QString& path);
    void Start(QByteArray content);

    QByteArray content_;
    qsizetype position_ = 0;
    bool open_ = false;
    QString errorText_;
};

} // namespace framework
