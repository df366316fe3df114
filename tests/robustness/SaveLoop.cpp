// tarvelin_save_loop preferences|document <folder> references|loop
//
// references: saves each of the two contents once and keeps a copy of the
// file after each save (reference-0, reference-1), then prints the time of
// one save in milliseconds.
// loop: prints "ready", then saves content 0, 1, 0, 1... into the same file
// until killed, printing "s" before and "e" after each save so that the
// parent knows where the kill landed. Every mark is written at once
// (unbuffered), so a mark in the pipe is a step that really happened.
#include "framework/core/Clock.h"
#include "framework/core/Folders.h"
#include "register/Compte.h"
#include "settings/PreferencesFile.h"
#include "settings/Settings.h"
#include "tests/robustness/RandomAccount.h"
#include "tests/support/RegistreDeTest.h"
#include "text/Erreurs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

constexpr int preferencesLibelles = 6000;
constexpr int documentOperations = 6000;

void Mark(const char* text)
{
    const ssize_t length = ssize_t(qstrlen(text));
    if (::write(STDOUT_FILENO, text, size_t(length)) != length)
        std::_Exit(3);
}

// One of two sets of settings, large enough that a save takes a while.
void FillPreferences(int which)
{
    routines::PreferencesFile::InstallDefaults();
    routines::ListeLibelles.clear();
    for (int i = 0; i < preferencesLibelles; ++i) {
        routines::ListeLibelles.append(QStringLiteral("Libellé %1 du jeu %2\tAlimentation\tCB\t%3.%4\t ")
                                           .arg(i)
                                           .arg(which)
                                           .arg(i * (which + 1))
                                           .arg(i % 100, 2, 10, QLatin1Char('0')));
    }
    routines::NbLibelles = preferencesLibelles;
    routines::gDateJour = which == 1;
}

// Returns the saver of the two contents and sets target to the saved file.
std::function<bool(int)> MakePreferencesSaver(const QString& folder, QString& target)
{
    framework::Folders::SetApplicationFolder(QDir(folder).filePath(QStringLiteral("no-application")));
    framework::Folders::SetPreferencesFolder(folder);
    target = routines::PreferencesFile::Locate();
    return [](int which) {
        FillPreferences(which);
        routines::PreferencesFile file;
        return file.SavePrefs();
    };
}

// One large account under two initial balances: every running balance,
// so nearly every line, differs between the two documents.
std::function<bool(int)> MakeDocumentSaver(const QString& folder, QString& target)
{
    routines::PreferencesFile::InstallDefaults();
    framework::Clock::SetTodaySource([] { return random_account::Today(); });
    target = QDir(folder).filePath(QStringLiteral("Compte.tvl"));
    auto compte = std::make_shared<Compte>();
    random_account::Options options;
    options.operations = documentOperations;
    random_account::Fill(*compte, options);
    RegistreDeTest::myFile(*compte) = target;
    const std::array<QString, 2> initialBalances = {compte->FieldSoldeInit(),
                                                    routines::Dble2UtilSple(
                                                        routines::Util2Dble(compte->FieldSoldeInit()) + 100)};
    return [compte, initialBalances](int which) {
        RegistreDeTest::FieldSoldeInit(*compte) = initialBalances[size_t(which)];
        compte->CalcSolde();
        compte->CalcSoldeBanque();
        const Compte::SaveOutcome outcome = compte->Enregistre(true);
        if (!outcome.failure.isEmpty())
            Erreurs::ErreurStr(outcome.failure, nullptr);
        return outcome.written;
    };
}

int MakeReferences(const std::function<bool(int)>& save, const QString& folder, const QString& target)
{
    QElapsedTimer timer;
    qint64 slowest = 0;
    for (int which = 0; which < 2; ++which) {
        timer.start();
        if (!save(which))
            return 1;
        slowest = qMax(slowest, timer.elapsed());
        const QString reference = QDir(folder).filePath(QStringLiteral("reference-%1").arg(which));
        QFile::remove(reference);
        if (!QFile::copy(target, reference))
            return 1;
    }
    std::printf("%lld\n", static_cast<long long>(qMax<qint64>(1, slowest)));
    return 0;
}

[[noreturn]] void SaveForever(const std::function<bool(int)>& save)
{
    Mark("ready\n");
    for (int which = 0;; which = 1 - which) {
        Mark("s");
        if (!save(which))
            std::_Exit(2);
        Mark("e");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4)
        return 2;
    const QString& kind = arguments.at(1);
    const QString& folder = arguments.at(2);
    QString target;
    std::function<bool(int)> save;
    if (kind == QStringLiteral("preferences"))
        save = MakePreferencesSaver(folder, target);
    else if (kind == QStringLiteral("document"))
        save = MakeDocumentSaver(folder, target);
    else
        return 2;
    if (arguments.at(3) == QStringLiteral("references"))
        return MakeReferences(save, folder, target);
    SaveForever(save);
}
