// The statistics by category over the whole life of an account.
#include "bench/BenchAccounts.h"
#include "framework/core/ListBoxModel.h"
#include "framework/core/TextInputStream.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "statistics/StatistiquesCategories.h"

#include <benchmark/benchmark.h>

namespace {

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

// Every operation of the account falls within the period: the register is
// read once, in date order, and summed whole at each run.
void BM_StatisticsOverEveryYear(benchmark::State& state, bench::Texts texts)
{
    Compte compte;
    framework::TextInputStream stream(bench::Document(int(state.range(0)), 3, texts).bytes);
    compte.Lecture(stream);
    routines::StatJourDebut = QStringLiteral("1");
    routines::StatMoisDebut = QStringLiteral("1");
    routines::statAnneeDebut = QStringLiteral("1000");
    routines::StatJourFin = QStringLiteral("31");
    routines::statMoisFin = QStringLiteral("12");
    routines::statAnneeFin = QStringLiteral("9999");
    framework::ListBoxModel liste;
    for (auto _ : state) {
        StatistiquesCategories statistiques;
        benchmark::DoNotOptimize(statistiques.Calcule(compte, liste));
    }
    state.counters["operations"] = compte.ListOperation.ListCount();
}
BENCHMARK_CAPTURE(BM_StatisticsOverEveryYear, repetitive, bench::Texts::Repetitive)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_StatisticsOverEveryYear, statement, bench::Texts::Statement)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_StatisticsOverEveryYear, distinct, bench::Texts::Distinct)->Apply(bench::DistinctSizes);

} // namespace
