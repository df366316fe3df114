// tarvelin_window_memory [operations [repetitive|statement|distinct]]
//
// The peak resident memory of a process holding a generated account of that
// many operations (100,000 by default) and texts (repetitive by default, as
// random_account::Texts) in its register window, painted on the offscreen
// display. The account is generated and saved by a child
// process, so that the figure counts the window alone, not the generator.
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
#include <QLocale>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// The mixes of texts by name, as tarvelin_bench_account takes them.
const QStringList mixes = {QStringLiteral("repetitive"), QStringLiteral("statement"), QStringLiteral("distinct")};

// Runs in the child process that main starts with "--write". It fills an account from the
// generator, seeded with the operation count so that a given size always gives the same account,
// then saves it. The exit status, 0 when saved and 1 otherwise, is all the parent reads.
int WriteDocument(const QString& path, int operations, const QString& texts)
{
    Compte compte;
    random_account::Options options;
    options.operations = operations;
    options.seed = unsigned(operations);
    // A mix name missing from mixes gives indexOf -1, which is raised to 0, so an unknown name
    // falls back to the first mix, "repetitive".
    options.texts = random_account::Texts(std::max<qsizetype>(mixes.indexOf(texts), 0));
    random_account::Fill(compte, options);
    compte.SetFile(path);
    return compte.Enregistre(false) ? 0 : 1;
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
    // Today is fixed at the generator's date, so the window sees the same dates the generated
    // account was made with.
    framework::Clock::SetTodaySource([] { return random_account::Today(); });
    const QStringList arguments = application.arguments();
    // The child is recognised only by exactly four arguments after the program name, the first
    // being "--write". Any other command line is the measuring parent.
    if (arguments.size() == 5 && arguments.at(1) == QStringLiteral("--write"))
        return WriteDocument(arguments.at(2), arguments.at(3).toInt(), arguments.at(4));

    // toInt gives 0 for an argument that is not a number.
    const int operations = arguments.size() > 1 ? arguments.at(1).toInt() : 100000;
    const QString texts = arguments.size() > 2 ? arguments.at(2) : mixes.first();
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("Compte.tvl"));
    // QProcess::execute runs this same executable and blocks until it exits. The generator's
    // memory therefore lives and dies in the child, and the peak read below never includes it.
    if (QProcess::execute(application.applicationFilePath(),
                          {QStringLiteral("--write"), path, QString::number(operations), texts})
        != 0) {
        std::fprintf(stderr, "the account could not be generated\n");
        return 1;
    }
    // VmHWM is the process's peak resident size so far. Read before the window exists, it is the
    // baseline printed beside each step.
    const long before = ProcessMemoryKilobytes("VmHWM");

    framework::Application program;
    program.SetMenuBar(Menu::Shared());
    framework::Timer::UseManualTime(true);
    Fenetre1* fenetre = OuvertureComptes::OpenDocument(path);
    if (!fenetre) {
        std::fprintf(stderr, "the account did not open\n");
        return 1;
    }
    // grab renders the window into a pixmap, which forces a full paint on the offscreen display,
    // so the painting's memory is counted.
    fenetre->grab();
    QCoreApplication::processEvents();
    // The peak only grows, so each step's peak also covers the steps before it. The resident
    // figure shows what is held at that moment.
    const auto report = [&](const char* step) {
        std::printf("%d operations in a register window, after %s: peak resident memory %.1f MB, resident %.1f MB "
                    "(%.1f MB before opening)\n",
                    fenetre->account().ListOperation.ListCount(), step, Megabytes(ProcessMemoryKilobytes("VmHWM")),
                    Megabytes(ProcessMemoryKilobytes("VmRSS")), Megabytes(before));
    };
    report("opening");
    // A failed save ends the run with status 1 before the save is reported.
    if (!fenetre->account().Enregistre(false)) {
        std::fprintf(stderr, "the account was not saved\n");
        return 1;
    }
    report("saving");
    // The register is sorted, then painted again and its events processed, so the sort's memory
    // and the repaint's both reach the next figure.
    fenetre->account().TrieRegistre(Compte::ColDescription);
    fenetre->grab();
    QCoreApplication::processEvents();
    report("sorting by description");
    // The modifications, the sort included, are forgotten before Close.
    fenetre->account().OublieModifications();
    fenetre->Close();
    return 0;
}
