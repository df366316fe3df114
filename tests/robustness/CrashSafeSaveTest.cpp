#include "settings/PreferencesFile.h"
#include "tests/robustness/SaveKiller.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int killCount = 60;
constexpr unsigned seed = 20240611;

void ExpectEveryKillLeavesACompleteFile(SaveKiller& killer)
{
    ASSERT_TRUE(killer.MakeReferences());
    const SaveKiller::Outcome outcome = killer.Run(killCount, seed);
    EXPECT_TRUE(outcome.faults.isEmpty()) << outcome.faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(outcome.kills, killCount);
    // A harness whose kills never hit a save, or whose saves never
    // finished, would prove nothing. Both are read from the child's marks,
    // so a slow machine cannot change them.
    EXPECT_EQ(outcome.killsDuringSave, killCount);
    EXPECT_GE(outcome.killsAfterACompleteSave, killCount / 3);
}

} // namespace

TEST(CrashSafeSave, PreferencesFileIsAlwaysOneCompleteContent)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SaveKiller killer(QStringLiteral("preferences"), folder.path(),
                      QDir(folder.path()).filePath(routines::PreferencesFile::FileName()));
    ExpectEveryKillLeavesACompleteFile(killer);
}

TEST(CrashSafeSave, AccountDocumentIsAlwaysOneCompleteContent)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    SaveKiller killer(QStringLiteral("document"), folder.path(),
                      QDir(folder.path()).filePath(QStringLiteral("Compte.tvl")));
    ExpectEveryKillLeavesACompleteFile(killer);
}
