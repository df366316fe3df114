#pragma once

#include "framework/core/SoundPlayer.h"

#include <QHash>
#include <QObject>

class QMediaPlayer;

namespace framework {

// Plays sound files through Qt Multimedia, without waiting for their end.
// Each file is opened once and kept; one that did not open is not tried
// again. Without an audio output nothing plays and nothing is reported.
class MediaSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT
public:
    // Call before the QApplication exists: Qt's FFmpeg media backend
    // crashes on machines without an audio device; GStreamer does not.
    static void ChooseBackend();

    MediaSoundPlayer();
    ~MediaSoundPlayer() override;

    void Play(const QString& fileName) override;

private:
    bool hasAudioOutput();
    QMediaPlayer* soundFor(const QString& path);

    int audioOutputs_ = -1;
    QHash<QString, QMediaPlayer*> sounds_;
};

} // namespace framework
