#include "app/Capp.h"
#include "app/CommandLine.h"
#include "app/InstallationCheck.h"
#include "app/Startup.h"
#include "framework/core/FileNames.h"
#include "framework/gui/AccessibleFactories.h"
#include "framework/gui/MediaSoundPlayer.h"
#include "framework/gui/SingleInstance.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

namespace {

// The arguments as the system gave them: a name need not be UTF-8, and
// Qt's own reading of them would turn such a name into another.
QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << framework::FileNames::Decode(argv[index]);
    return arguments;
}

int endAtOnce(const CommandLine& commandLine)
{
    std::fputs(commandLine.Output().toUtf8().constData(), stdout);
    std::fputs(commandLine.Error().toUtf8().constData(), stderr);
    return commandLine.Status();
}

} // namespace

int main(int argc, char** argv)
{
    // Help, version and an unknown option are answered before the
    // application is made, as it needs a display that a terminal may not
    // have. The accounts wait for Qt to take its own options (-platform...)
    // out of the line.
    if (const CommandLine early(argumentsOf(argc, argv)); early.EndsAtOnce())
        return endAtOnce(early);

    framework::MediaSoundPlayer::ChooseBackend();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelin"));
    framework::AccessibleFactories::Install();

    // Qt took its own options out of argv.
    const CommandLine commandLine(argumentsOf(argc, argv));

    // One program per user and display: a second start hands its accounts
    // to the first and ends, so that two programs never save over each
    // other's accounts or preferences. The installation test keeps apart
    // from a program a person runs.
    framework::SingleInstance single(framework::SingleInstance::NameForThisDisplay());
    if (!commandLine.CheckInstallation()
        && single.HandOverOrListen(commandLine.Documents()) == framework::SingleInstance::Outcome::HandedOver)
        return 0;

    // The file, print and page setup dialogs are Qt's own: they speak the
    // user's language, as the rest of the program does.
    QTranslator dialogTexts;
    if (dialogTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&dialogTexts);

    framework::MediaSoundPlayer sounds;
    framework::SoundPlayer::Install(&sounds);

    std::unique_ptr<Capp> capp = startup::_Startup();
    // Accounts opened later from the file manager come to this program.
    QObject::connect(&single, &framework::SingleInstance::DocumentsHanded, capp.get(), &Capp::RaiseLaterDocumentEvents);
    // The installation test: once the documents are open, what the program
    // found, then the way out.
    if (commandLine.CheckInstallation()) {
        // Queued behind the start events, which Run() queues in its turn.
        QTimer::singleShot(0, capp.get(), [&capp] {
            QTimer::singleShot(0, capp.get(), [&capp] {
                std::fputs(qPrintable(InstallationCheck::Report().join(u'\n') + u'\n'), stdout);
                capp->Quit();
            });
        });
    }
    const int result = capp->Run(commandLine.Documents());
    framework::SoundPlayer::Install(nullptr);
    return result;
}
