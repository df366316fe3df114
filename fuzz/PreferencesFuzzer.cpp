// The preferences reader on arbitrary bytes: it never fails, and leaves
// the settings in the shape the rest of the program relies on.
#include "framework/core/TextInputStream.h"
#include "fuzz/FuzzSupport.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"

#include <QString>

namespace {

void CheckList(const char* name, const QStringList& list, qint32 count)
{
    if (count < 0 || count > list.size())
        fuzzing::Fail("a list count does not match its list",
                      QByteArray(name) + " count " + QByteArray::number(count) + " of "
                          + QByteArray::number(list.size()));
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
    return 0;
}
