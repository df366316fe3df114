#pragma once

#include "framework/core/SoundPlayer.h"
#include "framework/gui/Beep.h"
#include "framework/gui/Window.h"
#include "settings/Settings.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// Records the sounds started instead of playing them.
class RecordingSoundPlayer : public framework::SoundPlayer
{
public:
    void play(const QString& fileName) override { played << fileName; }
    QStringList played;
};

// Sounds and beeps recorded, a distinct sound in every event slot.
class SheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedSounds = routines::gSonorisation;
        routines::gSonorisation = {QStringLiteral("Tink"), QStringLiteral("Pop"),  QStringLiteral("Purr"),
                                   QStringLiteral("Glass"), QStringLiteral("Frog"), QStringLiteral("Basso"),
                                   QString()};
        framework::SoundPlayer::install(&sounds);
        framework::SetBeepHandler([this] { ++beeps; });
    }

    void TearDown() override
    {
        framework::SetBeepHandler({});
        framework::SoundPlayer::install(nullptr);
        routines::gSonorisation = savedSounds;
    }

    // The files played for the sound of a slot.
    static QString sonDe(int slot) { return routines::gSonorisation.value(slot) + QStringLiteral(".mp3"); }

    RecordingSoundPlayer sounds;
    int beeps = 0;
    QStringList savedSounds;
};

// Runs action on the event loop once show() has put up a modal window and
// its loop runs. Should the action leave the window up, it is hidden after a
// while so that a failing test ends instead of waiting for a person.
template <class Show>
void pendantAffichage(QWidget* window, std::function<void()> action, Show show)
{
    QTimer::singleShot(0, std::move(action));
    const QPointer<QWidget> guard(window);
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [guard] {
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << "the modal window was still up";
            guard->hide();
        }
    });
    safety.start(5000);
    show();
}

// A picture of the windows as the user sees them on the desktop, the first
// one under the others, saved as <name>.png in the snapshot folder.
inline QImage photographie(const QString& name, const QList<QWidget*>& windows)
{
    QRect bounds;
    for (QWidget* window : windows)
        bounds |= window->geometry();
    bounds.adjust(-12, -12, 12, 12);
    QImage image(bounds.size(), QImage::Format_RGB32);
    image.fill(QColor(96, 110, 128));
    QPainter painter(&image);
    for (QWidget* window : windows) {
        const QRect frame = window->geometry().translated(-bounds.topLeft());
        painter.fillRect(frame.adjusted(-1, -1, 1, 1), QColor(40, 40, 40));
        painter.drawPixmap(frame.topLeft(), window->grab());
    }
    painter.end();
    QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
    EXPECT_TRUE(image.save(QStringLiteral(TARVELIN_TEST_OUTPUT "/") + name + QStringLiteral(".png")));
    return image;
}
