#pragma once

#include "framework/core/CheckedSaveFile.h"
#include "framework/core/ContentHash.h"
#include "framework/core/WriteFailure.h"

#include <QString>
#include <QStringView>
#include <memory>
#include <string>
#include <string_view>

namespace framework {

// Writes a text file line by line, UTF-8 (or what the encoder given makes
// of each line) with LF line ends. The lines go to a temporary file beside
// the target, which replaces the target only when Close() succeeds: a
// failed save leaves the previous file as it was.
class TextOutputStream
{
public:
    // The bytes one line is written as, its line end left out.
    using Encoder = QByteArray (*)(const QString& line);

    explicit TextOutputStream(Encoder encode = Utf8);
    ~TextOutputStream();
    TextOutputStream(const TextOutputStream&) = delete;
    TextOutputStream& operator=(const TextOutputStream&) = delete;

    // Starts writing a file that will replace `path`. False when the
    // temporary file cannot be created.
    bool Create(const QString& path);
    // False when the line could not be written; the stream then stays
    // failed and Close() will not replace the target.
    bool WriteLine(const QString& line);
    // True when lines are written as Utf8 makes them: a writer may then
    // make its lines bytes itself, on the threads that build them.
    bool WritesUtf8() const;
    // WriteLine of a text already made bytes, its line end left out.
    bool WriteEncodedLine(std::string_view bytes);
    // Replaces the target with what was written. True only when every line
    // was written and the file is in place.
    bool Close();
    // Drops what was written; the target keeps its content.
    void Cancel();

    // The digest (ContentHash) of the bytes handed to the file since
    // Create: once Close() succeeded, of the whole file.
    quint64 WrittenHash() const;

    bool Failed() const;
    QString ErrorText() const;
    // Why the stream failed, as the system told it.
    WriteFailure::Cause Failure() const;

    // UTF-8, but the escapes TextInputStream::DecodeUtf8 makes of bytes that
    // were not UTF-8 are written as those bytes again.
    static QByteArray Utf8(const QString& line);
    // bytes += Utf8(text), without bytes of its own for the text: a save
    // writes each of a register's hundreds of thousands of cells so. Safe
    // to call on several threads at once, each with its own bytes.
    static void AppendUtf8(std::string& bytes, QStringView text);
    // Writes Utf8(text) at out, which has room for 3 bytes for each UTF-16
    // unit of text, the most Utf8 makes of one, and returns the end of what
    // it wrote. Safe to call on several threads at once.
    static char* WriteUtf8(QStringView text, char* out);

private:
    // The cause is the file's, taken before the file drops what it holds.
    void Fail(const QString& text);
    bool WritePending();
    // Hands bytes to the file; false, the stream failed, when not all went.
    bool writeBytes(std::string_view bytes);
    // True while lines can be written; fails the stream otherwise.
    bool writable();
    // Ends the line in the block, handing the block over once full.
    bool endLine();
    static bool hasSurrogate(const QString& line);

    static constexpr qsizetype blockSize = qsizetype{256} * 1024;

    const Encoder encode_;
    QString path_;
    std::unique_ptr<CheckedSaveFile> file_;
    std::string pending_;
    ContentHash written_;
    bool failed_ = false;
    QString errorText_;
    WriteFailure::Cause failure_ = WriteFailure::Cause::Unknown;
};

} // namespace framework
