#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <memory>

// Writes an exchange file line by line in Mac Roman, each line ended by LF
// as the account document's lines are. The lines go to a temporary file
// beside the target, which replaces the target only when Close() succeeds:
// an export that fails leaves the file that was there as it was.
class MacRomanOutputStream
{
public:
    MacRomanOutputStream();
    ~MacRomanOutputStream();
    MacRomanOutputStream(const MacRomanOutputStream&) = delete;
    MacRomanOutputStream& operator=(const MacRomanOutputStream&) = delete;

    // False when the temporary file cannot be created.
    bool Create(const QString& path);
    // False when the line could not be written; the stream then stays
    // failed and Close() will not replace the target.
    bool WriteLine(const QString& line);
    // True only when every line was written and the file is in place.
    bool Close();
    // Drops what was written; the target keeps its content.
    void Cancel();

    bool Failed() const;

private:
    bool writePending();

    static constexpr qsizetype blockSize = 256 * 1024;

    std::unique_ptr<QSaveFile> file_;
    QByteArray pending_;
    bool failed_ = false;
};
