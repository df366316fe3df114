#pragma once

#include <QFileInfo>
#include <QLatin1String>
#include <QString>

namespace framework {

// Whether the file name of path ends with ending (".txt"), whatever the
// case: the exchange files are told apart by it, as users name them.
inline bool HasExtension(const QString& path, QLatin1String ending)
{
    return QFileInfo(path).fileName().endsWith(ending, Qt::CaseInsensitive);
}

} // namespace framework
