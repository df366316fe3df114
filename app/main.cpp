#include "app/Capp.h"
#include "app/InstallationCheck.h"
#include "app/Startup.h"
#include "framework/gui/MediaSoundPlayer.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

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
    bool checkInstallation = false;
    for (const QString& argument : QApplication::arguments().mid(1)) {
        if (argument == InstallationCheck::Flag())
            checkInstallation = true;
        else
            documents << QFileInfo(argument).absoluteFilePath();
    }

    std::unique_ptr<Capp> capp = startup::_Startup();
    // The installation test: once the documents are open, what the program
    // found, then the way out.
    if (checkInstallation) {
        // Queued behind the start events, which Run() queues in its turn.
        QTimer::singleShot(0, capp.get(), [&capp] {
            QTimer::singleShot(0, capp.get(), [&capp] {
                std::fputs(qPrintable(InstallationCheck::Report().join(u'\n') + u'\n'), stdout);
                capp->Quit();
            });
        });
    }
    const int result = capp->Run(documents);
    framework::SoundPlayer::install(nullptr);
    return result;
}
