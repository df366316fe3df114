// Files a user's machine can hold in place of an account, an import file or
// the preferences: a pipe, a folder, a device without end, links to each,
// a file far larger than any the program writes. Every one is refused at
// once, with a message that names the file and says why, and nothing of it
// is read: no reading blocks, no memory fills.
#include "app/Menu.h"
#include "exchange/ExchangeImport.h"
#include "framework/core/CheckedFile.h"
#include "framework/core/Folders.h"
#include "framework/gui/Application.h"
#include "framework/gui/Window.h"
#include "register/Compte.h"
#include "register/DocumentReader.h"
#include "register_window/OuvertureComptes.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"
#include "text/Erreurs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using Outcome = framework::CheckedFile::Outcome;

// How each kind of file is made at the path a reader is given.
enum class Kind { Pipe, Folder, Oversized, LinkToPipe, LinkToFolder, LinkToDevice, LinkToOversized, Device };

// Describes one hostile file: its trace name, how it is made, and the expected message fragment.
struct KindCase
{
    const char* name;
    Kind kind;
    // A fragment the message must hold: the reason in the user's words.
    const char* reason;
};

// Each link kind expects the same reason as its target, so a message that describes the link
// itself instead of the target fails.
const KindCase kinds[] = {
    {"pipe", Kind::Pipe, "n'est pas un fichier ordinaire"},
    {"folder", Kind::Folder, "est un dossier"},
    {"oversized sparse file", Kind::Oversized, "est trop volumineux"},
    {"link to a pipe", Kind::LinkToPipe, "n'est pas un fichier ordinaire"},
    {"link to a folder", Kind::LinkToFolder, "est un dossier"},
    {"link to a device", Kind::LinkToDevice, "n'est pas un fichier ordinaire"},
    {"link to an oversized file", Kind::LinkToOversized, "est trop volumineux"},
    // The device itself: only an account may carry any name.
    {"device", Kind::Device, "n'est pas un fichier ordinaire"},
};

class HostileFilesTest : public ::testing::Test
{
protected:
    // The application is created once for all tests, and the menu bar is set only when none has
    // been set yet.
    void SetUp() override
    {
        // Never destroyed: it would outlive the QApplication of main().
        static framework::Application* application = new framework::Application;
        if (!application->GetMenuBar())
            application->SetMenuBar(Menu::Shared());
        routines::ResetSettings();
        routines::PreferencesFile::InstallDefaults();
        Erreurs::SetReporter([this](const QString& message, QObject*) { errors << message; });
        ASSERT_TRUE(folder.isValid());
        // The targets folder holds the files and folders that the link kinds point to.
        ASSERT_TRUE(QDir().mkpath(Place("application")));
        ASSERT_TRUE(QDir().mkpath(Place("targets")));
        framework::Folders::SetApplicationFolder(Place("application"));
        framework::Folders::SetPreferencesFolder(Place("config"));
    }

    // Deferred deletions are run so that windows closed during a test are gone before the next one
    // starts.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString Place(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // Makes the kind of file at path; the path the reader is to be given.
    QString Make(Kind kind, const QString& path, qint64 maximumSize, const QString& tag)
    {
        // The tag differs for each kind and each test, so targets never collide within the shared
        // targets folder.
        const QString target = Place(QStringLiteral("targets/") + tag);
        switch (kind) {
        case Kind::Pipe:
            EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            return path;
        case Kind::Folder:
            EXPECT_TRUE(QDir().mkpath(path));
            return path;
        case Kind::Oversized:
            // The file is one byte over the reader's limit. For example, a limit of 10 gives a
            // size of 11.
            Sparse(path, maximumSize + 1);
            return path;
        case Kind::LinkToPipe:
            EXPECT_EQ(mkfifo(QFile::encodeName(target).constData(), 0600), 0);
            break;
        case Kind::LinkToFolder:
            EXPECT_TRUE(QDir().mkpath(target));
            break;
        case Kind::LinkToDevice:
            // This kind links straight to /dev/zero and needs no target.
            EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
            return path;
        case Kind::LinkToOversized:
            Sparse(target, maximumSize + 1);
            break;
        case Kind::Device:
            return QStringLiteral("/dev/zero");
        }
        EXPECT_TRUE(QFile::link(target, path));
        return path;
    }

    // A file of that size holding no data: no disk space is taken.
    static void Sparse(const QString& path, qint64 size)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }

    static void ExpectNamedRefusal(const QStringList& errors, const QString& path, const KindCase& kind)
    {
        // Exactly one message is expected. The path is compared in native separators, which is how
        // the message is checked to show it.
        ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
        EXPECT_TRUE(errors.front().contains(QDir::toNativeSeparators(path))) << errors.front().toStdString();
        EXPECT_TRUE(errors.front().contains(QString::fromUtf8(kind.reason))) << errors.front().toStdString();
    }

    QTemporaryDir folder;
    QStringList errors;
};

TEST_F(HostileFilesTest, AnAccountThatIsNoRegularFileOpensNoWindowAndSaysWhy)
{
    for (const KindCase& kind : kinds) {
        SCOPED_TRACE(kind.name);
        errors.clear();
        const QString path = Make(kind.kind, Place(QStringLiteral("account %1.tvl").arg(int(kind.kind))),
                                  DocumentReader::MaximumFileSize, QStringLiteral("account %1").arg(int(kind.kind)));
        // The window count is taken before the open and compared after the deferred deletions have
        // been run, so a window that was opened and then scheduled for deletion still counts as
        // closed.
        const qsizetype windows = framework::Window::Stack().size();
        EXPECT_EQ(OuvertureComptes::OpenDocument(path), nullptr);
        ExpectNamedRefusal(errors, path, kind);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(framework::Window::Stack().size(), windows) << "the empty window stays closed";
    }
}

TEST_F(HostileFilesTest, AnImportFileThatIsNoRegularFileAddsNothingAndSaysWhy)
{
    for (const KindCase& kind : kinds) {
        // The device kind is skipped here, since its path is /dev/zero rather than the import
        // name.
        if (kind.kind == Kind::Device)
            continue;
        SCOPED_TRACE(kind.name);
        errors.clear();
        const QString path = Make(kind.kind, Place(QStringLiteral("import %1.txt").arg(int(kind.kind))),
                                  ExchangeImport::TailleMaximum, QStringLiteral("import %1").arg(int(kind.kind)));
        Compte compte;
        // The returned reason is added to any reported messages, so the single-message check also
        // proves that the import reported nothing else.
        errors.append(ExchangeImport::Importer(compte, path).reason);
        ExpectNamedRefusal(errors, path, kind);
        EXPECT_EQ(compte.ListOperation.ListCount(), 0);
    }
}

TEST_F(HostileFilesTest, APreferencesFileThatIsNoRegularFileGivesTheDefaultsAndStaysAsItIs)
{
    routines::PreferencesFile::InstallDefaults();
    // The default categories are kept to check that a refused file leaves the defaults in place.
    const QStringList defaultCategories = routines::ListeCategories;
    for (const KindCase& kind : kinds) {
        if (kind.kind == Kind::Device)
            continue;
        SCOPED_TRACE(kind.name);
        errors.clear();
        // The same place is reused by every kind, so what each kind made is removed at the end of
        // the loop.
        const QString place = QDir(Place("application")).filePath(routines::PreferencesFile::FileName());
        const QString path = Make(kind.kind, place, routines::PreferencesFile::MaximumFileSize,
                                  QStringLiteral("preferences %1").arg(int(kind.kind)));
        routines::ResetSettings();
        routines::PreferencesFile preferences;
        preferences.ReadPrefs();
        ExpectNamedRefusal(errors, path, kind);
        // The message must also say that the defaults are used.
        EXPECT_TRUE(errors.value(0).contains(QStringLiteral("par défaut")));
        EXPECT_EQ(routines::ListeCategories, defaultCategories);

        const QFileInfo before(path);
        // The save must refuse, and the file's kind, size and modification time must stay the
        // same.
        EXPECT_FALSE(preferences.SavePrefs());
        const QFileInfo after(path);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.lastModified(), before.lastModified()) << "the file is left alone";
        // Both removals run, so a folder, a file, a pipe or a link made at the place is cleared
        // for the next kind.
        QDir(path).removeRecursively();
        QFile::remove(path);
    }
}

// The check itself, on what it reads and what it refuses, without a reader.
TEST_F(HostileFilesTest, CheckedReadingReadsRegularFilesUpToTheirLimitOnly)
{
    const QString path = Place("exact");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("0123456789"), 10);
    }
    QByteArray content;
    // A file exactly at the limit is read. One byte more than the limit gives TooLarge, and
    // content, which held the earlier read, is emptied.
    EXPECT_EQ(framework::CheckedFile::Read(path, 10, content), Outcome::Read);
    EXPECT_EQ(content, "0123456789");
    EXPECT_EQ(framework::CheckedFile::Read(path, 9, content), Outcome::TooLarge);
    EXPECT_TRUE(content.isEmpty());
    ASSERT_TRUE(QFile::link(path, Place("link")));
    // Links are followed to a regular file.
    EXPECT_EQ(framework::CheckedFile::Read(Place("link"), 10, content), Outcome::Read);
    EXPECT_EQ(content, "0123456789");
    EXPECT_EQ(framework::CheckedFile::Read(Place("absent"), 10, content), Outcome::Missing);
    ASSERT_TRUE(QFile::link(Place("absent"), Place("dangling")));
    // A dangling link and an empty path both count as Missing, like an absent file.
    EXPECT_EQ(framework::CheckedFile::Read(Place("dangling"), 10, content), Outcome::Missing);
    EXPECT_EQ(framework::CheckedFile::Read(QString(), 10, content), Outcome::Missing);
    // A device gives NotRegular and a folder gives Folder, without any read.
    EXPECT_EQ(framework::CheckedFile::Read(QStringLiteral("/dev/null"), 10, content), Outcome::NotRegular);
    EXPECT_EQ(framework::CheckedFile::Read(folder.path(), 10, content), Outcome::Folder);
}

} // namespace
