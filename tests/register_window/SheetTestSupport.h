#pragma once

#include "framework/core/SoundPlayer.h"
#include "framework/gui/Beep.h"
#include "framework/gui/Window.h"
#include "settings/Settings.h"
#include "tests/support/Patience.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/UserInput.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Records the sounds started instead of playing them.
class RecordingSoundPlayer : public framework::SoundPlayer
{
public:
    void Play(const QString& fileName) override { played << fileName; }
    QStringList played;
};

// Sounds and beeps recorded, a distinct sound in every event slot.
class SheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedSounds = routines::gSonorisation;
        routines::gSonorisation = {QStringLiteral("Tink"),
                                   QStringLiteral("Pop"),
                                   QStringLiteral("Purr"),
                                   QStringLiteral("Glass"),
                                   QStringLiteral("Frog"),
                                   QStringLiteral("Basso"),
                                   QString()};
        framework::SoundPlayer::Install(&sounds);
        framework::SetBeepHandler([this] { ++beeps; });
    }

    void TearDown() override { routines::gSonorisation = savedSounds; }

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
    safety.start(test_support::Patience);
    show();
}

// A picture of the windows as the user sees them on the desktop, the first
// one under the others, saved as <name>.png in the snapshot folder. The
// offscreen display draws no window frames: windows other than sheets get a
// plain title bar with their title.
inline QImage photographie(const QString& name, const QList<QWidget*>& windows)
{
    constexpr int titleHeight = 22;
    const auto hasTitleBar = [](QWidget* window) {
        auto* framed = qobject_cast<framework::Window*>(window);
        return !framed || framed->WindowKind() != framework::Window::Kind::Sheet;
    };
    const auto outerFrame = [&](QWidget* window) {
        return window->geometry().adjusted(0, hasTitleBar(window) ? -titleHeight : 0, 0, 0);
    };
    QRect bounds;
    for (QWidget* window : windows)
        bounds |= outerFrame(window);
    bounds.adjust(-12, -12, 12, 12);
    QImage image(bounds.size(), QImage::Format_RGB32);
    image.fill(QColor(96, 110, 128));
    QPainter painter(&image);
    for (QWidget* window : windows) {
        const QRect outer = outerFrame(window).translated(-bounds.topLeft());
        painter.fillRect(outer.adjusted(-1, -1, 1, 1), QColor(40, 40, 40));
        if (hasTitleBar(window)) {
            const QRect bar(outer.topLeft(), QSize(outer.width(), titleHeight));
            painter.fillRect(bar, QColor(222, 222, 226));
            painter.setPen(QColor(30, 30, 30));
            // The title as the window system shows it, its modified mark resolved.
            auto* framed = qobject_cast<framework::Window*>(window);
            painter.drawText(bar, Qt::AlignCenter, framed ? framed->Title() : window->windowTitle());
        }
        painter.drawPixmap(window->geometry().topLeft() - bounds.topLeft(), window->grab());
    }
    painter.end();
    QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
    EXPECT_TRUE(image.save(QStringLiteral(TARVELIN_TEST_OUTPUT "/") + name + QStringLiteral(".png")));
    return image;
}
