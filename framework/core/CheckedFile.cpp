#include "framework/core/CheckedFile.h"

#include "framework/core/FileNames.h"

#include "framework/core/ContentHash.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace framework {

namespace {

constexpr qint64 blockSize = qint64{1024} * 1024;

CheckedFile::Outcome outcomeOfType(const struct stat& status, qint64 maximumSize)
{
    if (S_ISDIR(status.st_mode))
        return CheckedFile::Outcome::Folder;
    if (!S_ISREG(status.st_mode))
        return CheckedFile::Outcome::NotRegular;
    if (status.st_size > maximumSize)
        return CheckedFile::Outcome::TooLarge;
    return CheckedFile::Outcome::Read;
}

CheckedFile::Outcome outcomeOfError(int error)
{
    return error == ENOENT || error == ENOTDIR ? CheckedFile::Outcome::Missing : CheckedFile::Outcome::Unreadable;
}

// Reads to the end of the file, but never more than one byte past
// maximumSize: a file that grew since it was checked is caught without
// holding more of it.
CheckedFile::Outcome readBounded(int descriptor, qint64 expectedSize, qint64 maximumSize, QByteArray& content,
                                 const CheckedFile::Progress& progress)
{
    content.reserve(qsizetype(qMin(expectedSize, maximumSize) + 1));
    while (content.size() <= maximumSize) {
        const qsizetype start = content.size();
        if (progress && !progress(start, qMax(expectedSize, qint64(start))))
            return CheckedFile::Outcome::Stopped;
        const qint64 wanted = qMin(blockSize, maximumSize + 1 - start);
        content.resize(start + qsizetype(wanted));
        const ssize_t count = ::read(descriptor, content.data() + start, size_t(wanted));
        content.resize(start + qMax<qsizetype>(count, 0));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return CheckedFile::Outcome::Unreadable;
        if (count == 0)
            return CheckedFile::Outcome::Read;
    }
    return CheckedFile::Outcome::TooLarge;
}

// Opens the file at path once it is found safe to read, into descriptor;
// its size into size.
CheckedFile::Outcome openChecked(const QString& path, qint64 maximumSize, int& descriptor, qint64& size)
{
    descriptor = -1;
    const QByteArray name = FileNames::Encode(path);
    if (name.isEmpty())
        return CheckedFile::Outcome::Missing;
    // The type is known before the file is opened: opening a pipe waits for
    // a writer, and opening some devices acts on them.
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return outcomeOfError(errno);
    if (const CheckedFile::Outcome outcome = outcomeOfType(status, maximumSize); outcome != CheckedFile::Outcome::Read)
        return outcome;
    // Not blocking, and checked again once open, in case another file took
    // the name in between.
    descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return outcomeOfError(errno);
    const CheckedFile::Outcome outcome = ::fstat(descriptor, &status) == 0 ? outcomeOfType(status, maximumSize)
                                                                           : CheckedFile::Outcome::Unreadable;
    if (outcome != CheckedFile::Outcome::Read) {
        ::close(descriptor);
        descriptor = -1;
    }
    size = qint64(status.st_size);
    return outcome;
}

} // namespace

CheckedFile::Outcome CheckedFile::Read(const QString& path, qint64 maximumSize, QByteArray& content,
                                       const Progress& progress)
{
    content.clear();
    int descriptor = -1;
    qint64 size = 0;
    Outcome outcome = openChecked(path, maximumSize, descriptor, size);
    if (outcome == Outcome::Read) {
        outcome = readBounded(descriptor, size, maximumSize, content, progress);
        ::close(descriptor);
    }
    if (outcome != Outcome::Read)
        content.clear();
    return outcome;
}

CheckedFile::Outcome CheckedFile::Hash(const QString& path, qint64 maximumSize, quint64& hash)
{
    int descriptor = -1;
    qint64 size = 0;
    Outcome outcome = openChecked(path, maximumSize, descriptor, size);
    if (outcome != Outcome::Read)
        return outcome;
    ContentHash digest;
    QByteArray block(qsizetype(blockSize), Qt::Uninitialized);
    // As in readBounded, a file that grew past the size since it was
    // checked is caught.
    for (qint64 total = 0; outcome == Outcome::Read;) {
        const ssize_t count = ::read(descriptor, block.data(), size_t(block.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            outcome = count == 0 ? Outcome::Read : Outcome::Unreadable;
            break;
        }
        total += count;
        if (total > maximumSize)
            outcome = Outcome::TooLarge;
        digest.Add(QByteArrayView(block.constData(), qsizetype(count)));
    }
    ::close(descriptor);
    hash = digest.Value();
    return outcome;
}

QString CheckedFile::Reason(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Read:
        return QStringLiteral("read");
    case Outcome::Missing:
        return QStringLiteral("no such file");
    case Outcome::Folder:
        return QStringLiteral("a folder");
    case Outcome::NotRegular:
        return QStringLiteral("not a regular file");
    case Outcome::TooLarge:
        return QStringLiteral("larger than the limit");
    case Outcome::Unreadable:
        return QStringLiteral("cannot be read");
    case Outcome::Stopped:
        return QStringLiteral("stopped");
    }
    return QString();
}

} // namespace framework
