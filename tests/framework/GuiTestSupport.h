#pragma once

#include "framework/core/SoundPlayer.h"
#include "framework/gui/Window.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <functional>

// Helpers shared by the tests of windows, menus and the application.
namespace guitest {

// Every window of the previous test goes, closed or not.
inline void destroyAllWindows()
{
    while (!framework::Window::Stack().isEmpty())
        delete framework::Window::Stack().first();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Remembers the sounds started, in order.
class RecordingSoundPlayer : public framework::SoundPlayer
{
public:
    void Play(const QString& fileName) override
    {
        played << fileName;
        if (onPlay)
            onPlay();
    }

    QStringList played;
    std::function<void()> onPlay;
};

inline QString snapshotPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(TARVELIN_TEST_OUTPUT));
    return QDir(QStringLiteral(TARVELIN_TEST_OUTPUT)).filePath(name);
}

} // namespace guitest
