/*
 * Lets Qt write a file whose own name it cannot use: Path names a temporary file in the same
 * folder through the folder's open descriptor, and PutInPlace renames it to the real name with
 * system calls. The object owns that descriptor until it is destroyed.
 */
#include "framework/core/StandInName.h"

#include "framework/core/FileNames.h"

#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace framework {

std::unique_ptr<StandInName> StandInName::For(const QString& path)
{
    if (FileNames::QtCanUse(path))
        return nullptr;
    const QByteArray encoded = FileNames::Encode(QFileInfo(path).absoluteFilePath());
    const qsizetype slash = encoded.lastIndexOf('/');
    // A path whose only slash is the first, such as /a, has the root as its folder.
    const QByteArray folderName = slash == 0 ? QByteArray("/") : encoded.left(slash);
    const int folder = ::open(folderName.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return nullptr;
    return std::unique_ptr<StandInName>(new StandInName(folder, encoded.mid(slash + 1)));
}

StandInName::StandInName(int folderDescriptor, QByteArray fileName)
    : folder_(folderDescriptor), name_(std::move(fileName))
{
    static std::atomic<int> count{0};
    standIn_ = ".tarvelin-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(++count) + ".tmp";
}

StandInName::~StandInName()
{
    ::close(folder_);
}

QString StandInName::Path() const
{
    return QStringLiteral("/proc/self/fd/%1/").arg(folder_) + QString::fromUtf8(standIn_);
}

bool StandInName::PutInPlace()
{
    struct stat replaced = {};
    // A mode is copied only when a file already bears the real name.
    const bool keepMode = ::fstatat(folder_, name_.constData(), &replaced, 0) == 0;
    if ((!keepMode || ::fchmodat(folder_, standIn_.constData(), replaced.st_mode & 07777, 0) == 0)
        && ::renameat(folder_, standIn_.constData(), folder_, name_.constData()) == 0)
        return true;
    const int error = errno;
    ::unlinkat(folder_, standIn_.constData(), 0);
    errno = error;
    return false;
}

} // namespace framework
