/*
 * Tests that file names held as raw bytes survive a round trip through FileNames::Decode and
 * Encode, and that only valid UTF-8 names are reported as usable by Qt. Relative names must be
 * made absolute against the working folder with their bytes kept. The last test makes a file whose
 * name is not UTF-8 with POSIX calls, then reads and saves it through CheckedFile and
 * CheckedSaveFile. It checks the content, the permissions, and that the folder holds no other
 * entry.
 */
#include "framework/core/CheckedFile.h"
#include "framework/core/CheckedSaveFile.h"
#include "framework/core/FileNames.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using framework::FileNames;

namespace {

// Names as a file system may hold them; each comes back byte for byte.
// Overlong forms are invalid whatever their length, and a valid character
// is whole also at the very end of a name.
TEST(FileNames, EveryNameComesBackAsItsBytesAndOnlyValidUtf8IsLeftToQt)
{
    struct Case
    {
        QByteArray name;
        // Whether QtCanUse must accept the decoded name; when true the decoded text must also
        // equal QString::fromUtf8 of the bytes.
        bool validUtf8;
    };
    const Case cases[] = {
        {"compte.tvl", true},
        {"Mes comptes/L\xc3\xa9"
         "a \xc2\xab joint \xc2\xbb.tvl",
         true},
        {"\xf0\x9f\x92\xb6 \xef\xbf\xbd.tvl", true},
        {"caf\xe9.tvl", false},
        {"\xe9t\xe9 \xe0 Orl\xe9"
         "ans",
         false},
        {"\xc3", false},
        {"a\x80\xbf"
         "b",
         false},
        {"\xc0\xaf overlong", false},
        {"\xe0\x80\xaf overlong in three bytes", false},
        {"\xf0\x80\x80\xaf overlong in four bytes", false},
        {"caf\xc3\xa9", true},
        {"\xe2\x82\xac", true},
        {"\xf0\x9f\x92\xb6", true},
        {"\xed\xa0\x80 surrogate", false},
        {"\xf4\x90\x80\x80 past the last", false},
        {"\xe2\x82 cut", false},
        {"\xff\xfe", false},
    };
    for (const Case& line : cases) {
        // The name is traced as hex so a failing case is identified even when its bytes do not
        // print.
        SCOPED_TRACE(line.name.toHex().toStdString());
        const QString decoded = FileNames::Decode(line.name);
        // Encode must give back the exact bytes for invalid names as well as valid ones.
        EXPECT_EQ(FileNames::Encode(decoded), line.name);
        EXPECT_EQ(FileNames::QtCanUse(decoded), line.validUtf8);
        if (line.validUtf8)
            EXPECT_EQ(decoded, QString::fromUtf8(line.name));
    }
    // The valid bytes at the start of the name still decode to ordinary characters, so a name that
    // fails as a whole keeps its readable part.
    EXPECT_EQ(FileNames::Decode("caf\xe9.tvl").left(3), QStringLiteral("caf")) << "the readable part stays readable";
}

TEST(FileNames, ANameIsMadeAbsoluteFromTheWorkingFolderWithItsBytesKept)
{
    QTemporaryDir folder;
    const QByteArray rawFolder = QFile::encodeName(folder.path()) + "/Archives \xe9t\xe9";
    // Made and entered with POSIX calls on raw bytes, so the folder's name is exactly rawFolder,
    // bytes that are not UTF-8 included.
    ASSERT_EQ(::mkdir(rawFolder.constData(), 0700), 0);
    const QString previous = QDir::currentPath();
    ASSERT_EQ(::chdir(rawFolder.constData()), 0);
    const QString here = FileNames::Decode(rawFolder);
    struct Case
    {
        QByteArray name;
        QByteArray absolute;
    };
    // In these cases "." and "sous/.." fold away, ".." climbs to the temporary folder, and an
    // absolute name comes back unchanged.
    const Case cases[] = {
        {"caf\xe9.tvl", rawFolder + "/caf\xe9.tvl"},
        {"./sous/../caf\xe9.tvl", rawFolder + "/caf\xe9.tvl"},
        {"../a.tvl", QFile::encodeName(folder.path()) + "/a.tvl"},
        {"/comptes/d\xe9p\xf4t.tvl", "/comptes/d\xe9p\xf4t.tvl"},
    };
    for (const Case& line : cases)
        EXPECT_EQ(FileNames::Encode(FileNames::Absolute(FileNames::Decode(line.name))), line.absolute)
            << line.name.toStdString();
    // here is the working folder decoded, so a plain name must land beneath it.
    EXPECT_TRUE(FileNames::Absolute(QStringLiteral("b.tvl")).startsWith(here));
    QDir::setCurrent(previous);
}

// What the folder holds, whatever the names' bytes.
int entriesIn(const QString& folder)
{
    DIR* listing = ::opendir(QFile::encodeName(folder).constData());
    int count = 0;
    // A null listing ends the loop at once, so a folder that cannot be opened counts as 0.
    while (const dirent* entry = listing ? ::readdir(listing) : nullptr)
        count += std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 ? 1 : 0;
    if (listing)
        ::closedir(listing);
    return count;
}

int modeOf(const QByteArray& path)
{
    struct stat status = {};
    // Only the permission bits are kept; -1 marks a failed stat and never equals an expected mode.
    return ::stat(path.constData(), &status) == 0 ? int(status.st_mode & 0777) : -1;
}

// An account named in another encoding is read and saved under its own
// name, keeps its permissions, and no other file appears beside it.
TEST(FileNames, AFileWhoseNameIsNotUtf8IsReadAndSavedUnderItsOwnName)
{
    QTemporaryDir folder;
    const QByteArray rawName = QFile::encodeName(folder.path()) + "/caf\xe9.tvl";
    const int descriptor = ::open(rawName.constData(), O_WRONLY | O_CREAT, 0640);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::write(descriptor, "avant", 5), 5);
    ::close(descriptor);
    // chmod sets 0640 exactly, since the mode given to open is masked by the process umask.
    ASSERT_EQ(::chmod(rawName.constData(), 0640), 0);
    const QString path = FileNames::Decode(rawName);

    QByteArray content;
    ASSERT_EQ(framework::CheckedFile::Read(path, 1000, content), framework::CheckedFile::Outcome::Read);
    EXPECT_EQ(content, QByteArray("avant"));

    framework::CheckedSaveFile saved(path);
    ASSERT_TRUE(saved.Open());
    // Six bytes: three, then a two-byte sequence, then one.
    ASSERT_EQ(saved.write("apr\xc3\xa8s"), 6);
    ASSERT_TRUE(saved.Commit()) << saved.ErrorNumber();
    ASSERT_EQ(framework::CheckedFile::Read(path, 1000, content), framework::CheckedFile::Outcome::Read);
    EXPECT_EQ(content, QByteArray("apr\xc3\xa8s"));
    // The saved file keeps the original's permissions, and the folder still holds one entry.
    EXPECT_EQ(modeOf(rawName), 0640);
    EXPECT_EQ(entriesIn(folder.path()), 1) << "a stand-in or a file of another name was left";

    // A save that fails leaves the file as it was.
    framework::CheckedSaveFile dropped(path);
    ASSERT_TRUE(dropped.Open());
    dropped.write("perdu");
    dropped.Drop();
    ASSERT_EQ(framework::CheckedFile::Read(path, 1000, content), framework::CheckedFile::Outcome::Read);
    EXPECT_EQ(content, QByteArray("apr\xc3\xa8s"));
    EXPECT_EQ(entriesIn(folder.path()), 1);
}

} // namespace
