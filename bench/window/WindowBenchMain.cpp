// The window benchmarks run offscreen, as a French user would: French number
// settings, the default lists, today fixed at the date the generated
// accounts end, and no sound.
#include "framework/core/Clock.h"
#include "settings/PreferencesFile.h"
#include "tests/robustness/RandomAccount.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    routines::PreferencesFile::InstallDefaults();
    framework::Clock::setTodaySource([] { return random_account::Today(); });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
