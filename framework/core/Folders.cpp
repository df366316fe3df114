/*
 * Keeps two process-wide override strings, one for each folder. The setters fill them and Reset
 * clears them. Each getter returns its override when it is not empty, and otherwise the system's
 * folder, so setting an empty folder acts like Reset for that folder.
 */
#include "framework/core/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace framework {

namespace {
// A function-local static is made on first use, so the order in which statics start up across
// files does not matter.
QString& applicationFolderOverride()
{
    static QString folder;
    return folder;
}

QString& preferencesFolderOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString Folders::ApplicationFolder()
{
    if (!applicationFolderOverride().isEmpty())
        return applicationFolderOverride();
    return QCoreApplication::applicationDirPath();
}

QString Folders::PreferencesFolder()
{
    if (!preferencesFolderOverride().isEmpty())
        return preferencesFolderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void Folders::SetApplicationFolder(const QString& folder)
{
    applicationFolderOverride() = folder;
}

void Folders::SetPreferencesFolder(const QString& folder)
{
    preferencesFolderOverride() = folder;
}

void Folders::Reset()
{
    applicationFolderOverride().clear();
    preferencesFolderOverride().clear();
}

bool Folders::MakeFolder(const QString& folder)
{
    return !folder.isEmpty() && QDir().mkpath(folder);
}

} // namespace framework
