#include "framework/core/CheckedSaveFile.h"
#include "framework/core/WriteFailure.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

// The reasons a user can act on have words of their own; the others are
// the system's.
TEST(WriteFailure, TheReasonNamesWhatTheUserCanActOn)
{
    const struct
    {
        int errorNumber;
        const char* reason;
    } cases[] = {
        {ENOSPC, "le disque est plein"},
        {EDQUOT, "le disque est plein"},
        {EFBIG, "le fichier dépasse la taille que le disque admet"},
        {ENOENT, "son dossier n'existe plus"},
        {ENOTDIR, "son dossier n'existe plus"},
        {EACCES, "l'écriture n'y est pas permise"},
        {EPERM, "l'écriture n'y est pas permise"},
        {EROFS, "le disque est en lecture seule"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(framework::WriteFailureReason(c.errorNumber), QString::fromUtf8(c.reason)) << c.errorNumber;
    EXPECT_TRUE(framework::WriteFailureReason(EIO).startsWith(QStringLiteral("erreur du système (")));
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

} // namespace
