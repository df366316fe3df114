#include "app/Capp.h"
#include "app/Startup.h"
#include "framework/gui/MediaSoundPlayer.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv)
{
    framework::MediaSoundPlayer::ChooseBackend();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelin"));

    framework::MediaSoundPlayer sounds;
    framework::SoundPlayer::install(&sounds);

    // Documents named on the command line open as the Finder's would.
    QStringList documents;
    for (const QString& argument : QApplication::arguments().mid(1))
        documents << QFileInfo(argument).absoluteFilePath();

    std::unique_ptr<Capp> capp = startup::_Startup();
    const int result = capp->Run(documents);
    framework::SoundPlayer::install(nullptr);
    return result;
}
