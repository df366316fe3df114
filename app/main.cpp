#include "app/Capp.h"
#include "app/Startup.h"
#include "framework/gui/MediaSoundPlayer.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    framework::MediaSoundPlayer::ChooseBackend();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelin"));

    // The file, print and page setup dialogs are Qt's own: they speak the
    // user's language, as the rest of the program does.
    QTranslator dialogTexts;
    if (dialogTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&dialogTexts);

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
