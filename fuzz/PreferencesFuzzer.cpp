// The preferences reader on arbitrary bytes: it never crashes; it either
// refuses them and leaves the settings as they were, or leaves the settings
// in the shape the rest of the program relies on. A canonical file, one the
// writer wrote from a reading, is never refused and reads and saves back
// byte for byte, bytes that are not UTF-8 included.
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "fuzz/FuzzSupport.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"

#include <QString>

namespace {

void CheckList(const char* name, const QStringList& list, qint32 count)
{
    if (count < 0 || count > list.size())
        fuzzing::Fail("a list count does not match its list", QByteArray(name) + " count " + QByteArray::number(count)
                                                                  + " of " + QByteArray::number(list.size()));
}

// The bytes a save at close writes for the settings as they are. Made in
// memory rather than through a real save: a save syncs the disk, which
// would leave the fuzzer a few hundred inputs a minute.
QByteArray Saved()
{
    QByteArray content;
    for (const QString& line : routines::PreferencesFile::CurrentLayoutLines())
        content += framework::TextOutputStream::Utf8(line) + '\n';
    return content;
}

QByteArray ReadAndSave(const QByteArray& content)
{
    routines::ResetSettings();
    framework::TextInputStream stream(content);
    if (!routines::PreferencesFile::LecturePrefs(stream))
        fuzzing::Fail("a file the writer wrote was refused", content);
    return Saved();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content = fuzzing::TakeLocale(data, size);
    routines::ResetSettings();
    const QByteArray untouched = Saved();
    framework::TextInputStream stream(content);
    if (!routines::PreferencesFile::LecturePrefs(stream)) {
        if (Saved() != untouched)
            fuzzing::Fail("a refused file changed the settings", content);
        return 0;
    }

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
