// The preferences reader on arbitrary bytes: it never fails, and leaves
// the settings in the shape the rest of the program relies on. A canonical
// file, one the writer wrote from a reading, reads and saves back byte for
// byte, bytes that are not UTF-8 included.
#include "framework/core/Folders.h"
#include "framework/core/TextInputStream.h"
#include "fuzz/FuzzSupport.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace {

void CheckList(const char* name, const QStringList& list, qint32 count)
{
    if (count < 0 || count > list.size())
        fuzzing::Fail("a list count does not match its list",
                      QByteArray(name) + " count " + QByteArray::number(count) + " of "
                          + QByteArray::number(list.size()));
}

// The settings as a save at close writes them.
QByteArray Saved()
{
    static QTemporaryDir folder;
    framework::Folders::setApplicationFolder(folder.path());
    framework::Folders::setPreferencesFolder(folder.path());
    routines::PreferencesFile preferences;
    if (!preferences.SavePrefs())
        fuzzing::Fail("the preferences could not be saved", folder.path().toUtf8());
    QFile file(QDir(folder.path()).filePath(routines::PreferencesFile::FileName()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ReadAndSave(const QByteArray& content)
{
    routines::ResetSettings();
    framework::TextInputStream stream(content);
    routines::PreferencesFile::LecturePrefs(stream);
    return Saved();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content = fuzzing::TakeLocale(data, size);
    routines::ResetSettings();
    framework::TextInputStream stream(content);
    routines::PreferencesFile::LecturePrefs(stream);

    CheckList("categories", routines::ListeCategories, routines::NbCategories);
    CheckList("libelles", routines::ListeLibelles, routines::NbLibelles);
    CheckList("natures", routines::ListeNature, routines::nbNature);
    if (routines::nbNature < 1)
        fuzzing::Fail("the natures lost the cheque nature", content);
    if (routines::gSonorisation.size() != routines::NombreSons)
        fuzzing::Fail("the sound slots are not seven", content);

    const QByteArray canonical = ReadAndSave(Saved());
    if (ReadAndSave(canonical) != canonical)
        fuzzing::Fail("a canonical preferences file did not save back byte for byte", canonical);
    return 0;
}
