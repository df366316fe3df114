#pragma once

#include <QString>

namespace framework {

// Starts a sound and returns at once. The application installs the real
// player; tests install a recording one. With none installed nothing plays.
class SoundPlayer
{
public:
    virtual ~SoundPlayer();
    // fileName: a resource sound such as "Basso.mp3", or an absolute path.
    virtual void Play(const QString& fileName) = 0;

    static SoundPlayer* Installed();
    // The caller keeps ownership; pass nullptr to uninstall.
    static void Install(SoundPlayer* player);
};

} // namespace framework
