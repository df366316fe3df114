/*
 * Checks that Beep plays the program's own sound file through the installed SoundPlayer, unless a
 * beep handler has been set. SonsJoues records each file name it is asked to play, and each test
 * starts with the handler cleared and that recorder installed.
 */
#include "framework/core/SoundPlayer.h"
#include "framework/gui/Beep.h"
#include "framework/gui/Resources.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

class SonsJoues : public framework::SoundPlayer
{
public:
    void Play(const QString& fileName) override { joues << fileName; }
    QStringList joues;
};

class BeepTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared first so that Beep falls back to the sound.
        framework::SetBeepHandler({});
        framework::SoundPlayer::Install(&sons);
    }

    SonsJoues sons;
};

// The display's bell is muted on most desktops: the beep is a sound of the
// program's own, played like its other sounds.
TEST_F(BeepTest, TheBeepPlaysTheProgramsOwnSoundThroughItsPlayer)
{
    framework::Beep();
    framework::Beep();
    ASSERT_EQ(sons.joues, QStringList({QStringLiteral("Bip.wav"), QStringLiteral("Bip.wav")}));

    QFile son(framework::Resources::File(sons.joues.first()));
    ASSERT_TRUE(son.open(QIODevice::ReadOnly)) << son.fileName().toStdString();
    // A WAV file begins with "RIFF", then a four-byte size, then "WAVE", twelve bytes in all.
    const QByteArray entete = son.read(12);
    EXPECT_TRUE(entete.startsWith("RIFF") && entete.endsWith("WAVE"));
    EXPECT_LT(son.size(), 64 * 1024) << "a beep is short";
}

TEST_F(BeepTest, AnInstalledHandlerTakesThePlaceOfTheSound)
{
    int bips = 0;
    framework::SetBeepHandler([&bips] { ++bips; });
    framework::Beep();
    // Cleared before the local bips goes out of scope, since the handler captures it by reference.
    framework::SetBeepHandler({});
    EXPECT_EQ(bips, 1);
    EXPECT_TRUE(sons.joues.isEmpty());
}

} // namespace
