#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace test_support {

// The bytes of a file, or a mark no file of a test holds when it cannot be
// read, so that a missing file never passes for an expected content.
inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True when the file holds exactly these bytes now; a test asserts it.
inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace test_support
