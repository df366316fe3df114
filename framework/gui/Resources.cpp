/*
 * Finds the resources folder and loads its pictures, keeping each loaded picture in a process-wide
 * cache keyed by file name and transparency flag. The folder is searched anew on every call.
 * SetFolder replaces it and empties the cache, since the keys do not record which folder a picture
 * came from.
 */
#include "framework/gui/Resources.h"

#include "framework/core/Folders.h"

#include <QBitmap>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace framework {
namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QHash<QString, QPixmap>& heldPictures()
{
    static QHash<QString, QPixmap> pictures;
    return pictures;
}

} // namespace

QString Resources::Folder()
{
    // A test's folder wins over all others, whether or not it exists.
    if (!folderOverride().isEmpty())
        return folderOverride();
    const QString besideProgram = QDir(Folders::ApplicationFolder()).filePath(QStringLiteral("resources"));
    if (QFileInfo(besideProgram).isDir())
        return besideProgram;
    const QString installed = QDir(Folders::ApplicationFolder()).filePath(QStringLiteral(TARVELIN_INSTALLED_RESOURCES));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    const QString sourceTree = QStringLiteral(TARVELIN_RESOURCES_DIR);
    return QFileInfo(sourceTree).isDir() ? sourceTree : QString();
}

void Resources::SetFolder(const QString& folder)
{
    folderOverride() = folder;
    heldPictures().clear();
}

QString Resources::File(const QString& name)
{
    const QString folder = Folder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

QPixmap Resources::Picture(const QString& fileName, bool whiteTransparent)
{
    // The suffix keeps a file's transparent copy apart from its plain copy in the cache.
    const QString key = fileName + (whiteTransparent ? QStringLiteral("#transparent") : QString());
    if (const auto held = heldPictures().constFind(key); held != heldPictures().constEnd())
        return *held;
    const QString path = File(fileName);
    QPixmap picture;
    // A missing folder or an unreadable file returns a null picture and caches nothing, so the
    // next call tries the file again.
    if (path.isEmpty() || !picture.load(path))
        return {};
    // Only pixels of exactly white become transparent; near-white ones stay.
    if (whiteTransparent)
        picture.setMask(picture.createMaskFromColor(Qt::white, Qt::MaskInColor));
    heldPictures().insert(key, picture);
    return picture;
}

const QStringList& Resources::ApplicationIconFiles()
{
    static const QStringList files{QStringLiteral("tarvelin-16.png"), QStringLiteral("tarvelin-32.png"),
                                   QStringLiteral("tarvelin-64.png")};
    return files;
}

QIcon Resources::ApplicationIcon()
{
    QIcon icon;
    // A size whose file fails to load is skipped; when none loads, the icon is null.
    for (const QString& name : ApplicationIconFiles())
        if (const QPixmap picture = Picture(name); !picture.isNull())
            icon.addPixmap(picture);
    return icon;
}

QPixmap Resources::Papierhell()
{
    return Picture(QStringLiteral("Papier_hell.tif"));
}

QPixmap Resources::Piggysmall()
{
    return Picture(QStringLiteral("Piggy_small.gif"), true);
}

QPixmap Resources::TRVInfo2()
{
    return Picture(QStringLiteral("TRV-Info2.jpg"));
}

QPixmap Resources::poignee()
{
    return Picture(QStringLiteral("poignee.jpg"));
}

} // namespace framework
