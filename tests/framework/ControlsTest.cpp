/*
 * Tests GUI helpers: timers run on a manual clock, font lookup with monospaced fallbacks, pictures
 * loaded from a resource folder, and sound playback that does not block. The timer tests move time
 * only through Advance. The resource tests point the pictures at a temporary folder and reset it
 * after each test.
 */
#include "framework/gui/Fonts.h"
#include "framework/gui/MediaSoundPlayer.h"
#include "framework/gui/Resources.h"
#include "framework/gui/Timer.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using framework::Timer;

namespace {

class ManualTimers : public ::testing::Test
{
protected:
    // Each test starts on manual time, so timers fire only inside Advance and the counts below are
    // exact.
    void SetUp() override { Timer::UseManualTime(true); }
};

TEST_F(ManualTimers, FireOnceOrRepeatedlyInTheOrderTheyFallDue)
{
    QStringList fired;
    Timer once(nullptr, 2000, Timer::Mode::Single, [&] { fired << QStringLiteral("once"); });
    Timer repeating(nullptr, 750, Timer::Mode::Multiple, [&] { fired << QStringLiteral("repeat"); });
    Timer off(nullptr, 10, Timer::Mode::Off, [&] { fired << QStringLiteral("off"); });

    // By 1999 ms the 750 ms timer has fired at 750 and 1500. The single timer is due at 2000, and
    // the Off timer never fires.
    Timer::Advance(1999);
    EXPECT_EQ(fired, QStringList({QStringLiteral("repeat"), QStringLiteral("repeat")}));
    Timer::Advance(1);
    Timer::Advance(5000);
    EXPECT_EQ(fired.count(QStringLiteral("once")), 1);
    EXPECT_EQ(fired.count(QStringLiteral("repeat")), 9); // 750 ms to 6750 ms
    // At 2000 ms the single timer fires after the repeats at 750 and 1500, which puts it at index
    // 2.
    EXPECT_EQ(fired.indexOf(QStringLiteral("once")), 2);
    // A single timer turns itself Off once it has fired.
    EXPECT_EQ(once.TimerMode(), Timer::Mode::Off);
}

TEST_F(ManualTimers, ATimerDestroyedByAnotherTimersActionNeverFires)
{
    int fired = 0;
    auto* victim = new Timer(nullptr, 100, Timer::Mode::Single, [&] { ++fired; });
    // The killer is due at 50 ms and deletes the victim before its 100 ms deadline. Advancing past
    // both must skip the deleted timer and not run its action.
    Timer killer(nullptr, 50, Timer::Mode::Single, [&] { delete victim; });
    Timer::Advance(200);
    EXPECT_EQ(fired, 0);
}

TEST(Fonts, MonospacedNamesFallBackToAMonospacedFont)
{
    // Each name, in any case, must give a font where narrow and wide letters take the same width.
    for (const char* name : {"Courrier", "Monaco", "monaco"}) {
        const QFont font = framework::Fonts::Named(QString::fromLatin1(name), 12);
        const QFontMetrics metrics(font);
        EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")), metrics.horizontalAdvance(QStringLiteral("MMMM")))
            << name << " gave " << QFontInfo(font).family().toStdString();
        // The size given is in pixels, not points.
        EXPECT_EQ(font.pixelSize(), 12) << name;
    }
    const QFontMetrics system(framework::Fonts::System(12));
    // The system font must be proportional, which shows that the equal-width check above can fail.
    EXPECT_NE(system.horizontalAdvance(QStringLiteral("iiii")), system.horizontalAdvance(QStringLiteral("MMMM")));
}

class ResourcesTest : public ::testing::Test
{
protected:
    // Clearing the folder keeps the temporary folder out of later tests, which then use the
    // program's own pictures.
    void TearDown() override { framework::Resources::SetFolder({}); }

    QTemporaryDir folder;
};

TEST_F(ResourcesTest, ThePiggyIsTransparentWhereItWasWhiteAndSharedOnceLoaded)
{
    QImage piggy(55, 45, QImage::Format_RGB32);
    piggy.fill(Qt::white);
    piggy.setPixel(20, 20, qRgb(240, 150, 170));
    // Qt writes no GIF; the reader goes by the content.
    ASSERT_TRUE(piggy.save(folder.filePath(QStringLiteral("Piggy_small.gif")), "PNG"));
    framework::Resources::SetFolder(folder.path());

    const QImage loaded = framework::Resources::Piggysmall().toImage();
    EXPECT_EQ(qAlpha(loaded.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(loaded.pixel(20, 20)), 255);
    // Two calls give the same cache key, so the picture is loaded and made transparent once and
    // then shared.
    EXPECT_EQ(framework::Resources::Piggysmall().cacheKey(), framework::Resources::Piggysmall().cacheKey());
}

TEST_F(ResourcesTest, AMissingPictureIsNothingAndIsTriedAgainAtItsNextUse)
{
    framework::Resources::SetFolder(folder.path());
    // The folder is still empty, so the result is null. The failure is not remembered, so the call
    // after the file is written finds it.
    EXPECT_TRUE(framework::Resources::TRVInfo2().isNull());

    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("TRV-Info2.jpg"))));
    EXPECT_EQ(framework::Resources::TRVInfo2().size(), QSize(400, 300));
}

TEST_F(ResourcesTest, TheProgramsOwnPicturesAreFound)
{
    // No folder is set here, so the program's own pictures are used. TRV-Info2 among them is 400
    // by 300.
    EXPECT_EQ(framework::Resources::TRVInfo2().size(), QSize(400, 300));
    EXPECT_FALSE(framework::Resources::Piggysmall().isNull());
    EXPECT_FALSE(framework::Resources::Papierhell().isNull());
    EXPECT_FALSE(framework::Resources::poignee().isNull());
}

TEST(MediaSoundPlayer, PlayingReturnsAtOnceWhateverTheAudioDevice)
{
    framework::MediaSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.Play(QStringLiteral("Basso.mp3"));
    player.Play(QStringLiteral("Basso.mp3"));
    player.Play(QStringLiteral("Absent.mp3"));
    player.Play(QStringLiteral("/nowhere/music.mp3"));
    // All four calls, including a repeat and two files that do not exist, must return within 3
    // seconds in total.
    EXPECT_LT(clock.elapsed(), 3000);
}

} // namespace
