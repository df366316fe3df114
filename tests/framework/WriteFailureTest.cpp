#include "framework/core/CheckedSaveFile.h"
#include "framework/core/LocalizedStrings.h"
#include "framework/core/TextOutputStream.h"
#include "framework/core/WriteFailure.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/OrdinaryRights.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

using namespace test_support;

using framework::TextOutputStream;
using framework::WriteFailure;
using Cause = WriteFailure::Cause;
using namespace Qt::StringLiterals;

namespace {

// What a save into path gives: the cause the stream tells, or nothing failed.
Cause SaveLines(const QString& path, int lineCount)
{
    TextOutputStream stream;
    bool written = stream.Create(path);
    for (int line = 0; line < lineCount && written; ++line)
        written = stream.WriteLine(QString(40, u'x'));
    written = stream.Close() && written;
    EXPECT_FALSE(written) << path.toStdString();
    EXPECT_TRUE(stream.Failed());
    return stream.Failure();
}

} // namespace

TEST(WriteFailure, EachErrnoGivesTheReasonAUserCanActOn)
{
    framework::LocalizedStrings::setLanguage(u"xx"_s);
    const struct
    {
        int error;
        Cause cause;
        QString reason;
    } cases[] = {
        {ENOSPC, Cause::DiskFull, u"le disque est plein"_s},
        {EDQUOT, Cause::DiskFull, u"le disque est plein"_s},
        {EFBIG, Cause::FileTooLarge, u"le fichier dépasse la taille qu'un fichier peut avoir à cet endroit"_s},
        {ENOENT, Cause::FolderMissing, u"son dossier n'existe pas ou plus"_s},
        {ENOTDIR, Cause::FolderMissing, u"son dossier n'existe pas ou plus"_s},
        {EACCES, Cause::NoPermission, u"vous n'avez pas la permission d'y écrire"_s},
        {EPERM, Cause::NoPermission, u"vous n'avez pas la permission d'y écrire"_s},
        {EROFS, Cause::ReadOnlyDisk, u"le disque est en lecture seule"_s},
        {EIO, Cause::DeviceError, u"le disque a signalé une erreur"_s},
        {EISDIR, Cause::FolderInTheWay, u"un dossier porte ce nom"_s},
        {0, Cause::Unknown, QString()},
        {EINTR, Cause::Unknown, QString()},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.error);
        EXPECT_EQ(WriteFailure::FromErrno(each.error), each.cause);
        EXPECT_EQ(WriteFailure::Reason(each.cause), each.reason);
    }
    framework::LocalizedStrings::setLanguage({});
}

TEST(WriteFailure, TheMessageNamesTheFileAndItsReason)
{
    for (const char* language : {"xx", "fr"}) {
        framework::LocalizedStrings::setLanguage(QString::fromLatin1(language));
        EXPECT_EQ(WriteFailure::Message(u"/comptes/Courant.tvl"_s, Cause::DiskFull),
                  u"L'enregistrement du fichier «\u00A0/comptes/Courant.tvl\u00A0» n'a pu se réaliser\u00A0: "
                  u"le disque est plein."_s)
            << language;
        EXPECT_EQ(WriteFailure::Message(u"/comptes/Courant.tvl"_s, Cause::Unknown),
                  u"L'enregistrement du fichier «\u00A0/comptes/Courant.tvl\u00A0» n'a pu se réaliser."_s)
            << language;
        // A path holding a placeholder stays the path.
        EXPECT_EQ(WriteFailure::Message(u"/tmp/%2 et %1"_s, Cause::ReadOnlyDisk),
                  u"L'enregistrement du fichier «\u00A0/tmp/%2 et %1\u00A0» n'a pu se réaliser\u00A0: "
                  u"le disque est en lecture seule."_s)
            << language;
    }
    framework::LocalizedStrings::setLanguage({});
}

// The stream tells why it failed, whatever step failed: creating the
// temporary file, writing a block, putting the file in place.
TEST(WriteFailure, AStreamTellsWhyItFailed)
{
    QTemporaryDir folder;

    // A folder removed before the save: nothing can be created in it.
    const QString gone = folder.filePath("gone");
    ASSERT_TRUE(QDir().mkpath(gone));
    ASSERT_TRUE(QDir(gone).removeRecursively());
    EXPECT_EQ(SaveLines(QDir(gone).filePath("out"), 1), Cause::FolderMissing);

    // A folder under a plain file.
    const QString plain = folder.filePath("plain");
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(SaveLines(plain + "/out", 1), Cause::FolderMissing);

    // A file larger than the system lets it be, as on a full disk.
    {
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.Holds());
        const Cause cause = SaveLines(folder.filePath("large"), 20000);
        limit.Lift();
        EXPECT_EQ(cause, Cause::FileTooLarge);
    }

    // A folder the user may not write into, whoever runs the test.
    const QString locked = folder.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    OrdinaryRights rights;
    ASSERT_TRUE(rights.Holds());
    const Cause refused = SaveLines(QDir(locked).filePath("out"), 1);
    rights.Lift();
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(refused, Cause::NoPermission);
}

// What stands in the file's place is refused by Qt before any call of the
// system fails, or by the call that puts the file in place: the reason is
// told all the same, to the messages of a save and to those of a printout.
TEST(WriteFailure, WhatStandsInTheFilesPlaceIsToldWhy)
{
    QTemporaryDir folder;
    const QString full = folder.filePath("full folder");
    ASSERT_TRUE(QDir().mkpath(full + "/inside"));
    const QString empty = folder.filePath("empty folder");
    ASSERT_TRUE(QDir().mkpath(empty));
    const QString readOnly = folder.filePath("read-only");
    ASSERT_TRUE(WriteFile(readOnly, "previous\n"));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const struct
    {
        QString path;
        Cause cause;
        int error;
    } cases[] = {
        {full, Cause::FolderInTheWay, EISDIR},
        {empty, Cause::FolderInTheWay, EISDIR},
        {readOnly, Cause::NoPermission, EACCES},
    };
    OrdinaryRights rights;
    ASSERT_TRUE(rights.Holds());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path.toStdString());
        framework::CheckedSaveFile file(each.path);
        EXPECT_FALSE(file.Open());
        EXPECT_EQ(file.Failure(), each.cause);
        EXPECT_EQ(file.ErrorNumber(), each.error);
        EXPECT_EQ(SaveLines(each.path, 1), each.cause);
    }
    rights.Lift();
    EXPECT_EQ(ReadFile(readOnly), "previous\n");
    EXPECT_TRUE(QFileInfo(full + "/inside").isDir());

    // A folder made in the file's place while it was written, empty or not.
    for (const QString& inside : {QString(), QStringLiteral("/inside")}) {
        const QString late = folder.filePath("late");
        framework::CheckedSaveFile file(late);
        ASSERT_TRUE(file.Open());
        EXPECT_EQ(file.write("x"), 1);
        ASSERT_TRUE(QDir().mkpath(late + inside));
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.Failure(), Cause::FolderInTheWay) << inside.toStdString();
        EXPECT_EQ(file.ErrorNumber(), EISDIR) << inside.toStdString();
        ASSERT_TRUE(QDir(late).removeRecursively());
    }
}

// A stream that succeeds after one that failed tells no old cause.
TEST(WriteFailure, ASuccessfulSaveCarriesNoCause)
{
    QTemporaryDir folder;
    TextOutputStream stream;
    EXPECT_FALSE(stream.Create(folder.filePath("missing/out")));
    EXPECT_EQ(stream.Failure(), Cause::FolderMissing);
    ASSERT_TRUE(stream.Create(folder.filePath("out")));
    EXPECT_TRUE(stream.WriteLine("x"));
    EXPECT_TRUE(stream.Close());
    EXPECT_FALSE(stream.Failed());
    EXPECT_EQ(stream.Failure(), Cause::Unknown);
}

// A write that goes only part way, as on a full disk, keeps the older file
// and the reason.
TEST(CheckedSaveFile, AWriteThatGoesPartWayKeepsTheOlderFileAndItsReason)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.pdf"));
    {
        QFile older(path);
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    framework::CheckedSaveFile file(path);
    ASSERT_TRUE(file.Open());
    {
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.Holds());
        const QByteArray bytes(4000, 'x');
        EXPECT_NE(file.write(bytes), bytes.size());
    }
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.ErrorNumber(), EFBIG);
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("older"));
}
