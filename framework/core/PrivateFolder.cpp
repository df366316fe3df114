#include "framework/core/PrivateFolder.h"

#include "framework/core/FileNames.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace framework {

bool PrivateFolder::IsPrivate(const QString& folder)
{
    struct stat status = {};
    if (folder.isEmpty() || ::stat(FileNames::Encode(folder).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString PrivateFolder::Made(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    // The parents as any folder is made; the last one closed from the start,
    // so that no one can slip an entry in before it is.
    if (!QFileInfo::exists(absolute)) {
        QDir().mkpath(QFileInfo(absolute).absolutePath());
        ::mkdir(FileNames::Encode(absolute).constData(), S_IRWXU);
    }
    return IsPrivate(absolute) ? absolute : QString();
}

} // namespace framework
