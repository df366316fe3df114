/*
 * Play resolves the name to a path, looks up or creates a QMediaPlayer cached for that path,
 * rewinds it and starts it; the audio outputs are counted once, on the first Play.
 */
#include "framework/gui/MediaSoundPlayer.h"

#include "framework/gui/Resources.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace framework {

void MediaSoundPlayer::ChooseBackend()
{
    // A QT_MEDIA_BACKEND the environment already sets is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

MediaSoundPlayer::MediaSoundPlayer()
{
    ChooseBackend();
}

MediaSoundPlayer::~MediaSoundPlayer()
{
    qDeleteAll(sounds_);
}

bool MediaSoundPlayer::hasAudioOutput()
{
    // -1 means not yet counted, so the devices are queried once and a device added later is not
    // seen.
    if (audioOutputs_ < 0) {
        audioOutputs_ = int(QMediaDevices::audioOutputs().size());
        // A sound that cannot play is not worth a message.
        QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.*.warning=false"));
    }
    return audioOutputs_ > 0;
}

QMediaPlayer* MediaSoundPlayer::soundFor(const QString& path)
{
    if (const auto held = sounds_.constFind(path); held != sounds_.constEnd())
        return *held;
    QMediaPlayer* sound = nullptr;
    if (QFileInfo(path).isFile()) {
        sound = new QMediaPlayer;
        sound->setAudioOutput(new QAudioOutput(sound));
        sound->setSource(QUrl::fromLocalFile(path));
    }
    // A null entry is stored too for a path that is not a file, so later Plays of it skip without
    // checking the disk again.
    sounds_.insert(path, sound);
    return sound;
}

void MediaSoundPlayer::Play(const QString& fileName)
{
    if (!hasAudioOutput())
        return;
    const QString path = QFileInfo(fileName).isAbsolute() ? fileName : Resources::File(fileName);
    if (path.isEmpty())
        return;
    if (QMediaPlayer* sound = soundFor(path)) {
        sound->setPosition(0);
        sound->play();
    }
}

} // namespace framework
