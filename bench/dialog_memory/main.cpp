// tarvelin_dialog_memory [cycles]
//
// The resident memory of a process that opens an account through the real
// open dialog and closes it again, that many times (200 by default): after
// the first few cycles and after the last. A working day of opening and
// closing accounts should leave it where it was after the first few.
#include "app/Menu.h"
#include "bench/OffscreenMessages.h"
#include "bench/memory/ProcessMemory.h"
#include "framework/core/Clock.h"
#include "framework/gui/Application.h"
#include "framework/gui/Timer.h"
#include "register_window/Fenetre1.h"
#include "register_window/OuvertureComptes.h"
#include "settings/PreferencesFile.h"
#include "tests/robustness/RandomAccount.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// One cycle: the open dialog chooses path, the account opens, then closes.
bool OpenAndClose(const QString& path)
{
    QTimer::singleShot(0, [path] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    Fenetre1* fenetre = OuvertureComptes::FichierOuvrir();
    if (!fenetre)
        return false;
    fenetre->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    InstallQuietOffscreenMessages();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    routines::PreferencesFile::InstallDefaults();
    framework::Clock::SetTodaySource([] { return random_account::Today(); });
    const QStringList arguments = application.arguments();
    const int cycles = arguments.size() > 1 ? arguments.at(1).toInt() : 200;
    constexpr int firstFew = 5;

    QTemporaryDir folder;
    Compte compte;
    random_account::Options options;
    options.operations = 100;
    random_account::Fill(compte, options);
    compte.SetFile(QDir(folder.path()).filePath(QStringLiteral("Compte.tvl")));
    if (!compte.Enregistre(false)) {
        std::fprintf(stderr, "the account could not be written\n");
        return 1;
    }

    framework::Application program;
    program.SetMenuBar(Menu::Shared());
    framework::Timer::UseManualTime(true);
    long afterFirstFew = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        if (!OpenAndClose(compte.myFile())) {
            std::fprintf(stderr, "the account did not open at cycle %d\n", cycle);
            return 1;
        }
        if (cycle == firstFew)
            afterFirstFew = ProcessMemoryKilobytes("VmRSS");
    }
    const long atEnd = ProcessMemoryKilobytes("VmRSS");
    std::printf("open and close through the open dialog: %.1f MB resident after %d cycles, %.1f MB after %d "
                "(%+.1f MB)\n",
                Megabytes(afterFirstFew), firstFew, Megabytes(atEnd), cycles, Megabytes(atEnd - afterFirstFew));
    return 0;
}
