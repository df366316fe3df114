// The statistics by category over the whole life of an account, and the
// detail of its largest category.
#include "bench/BenchAccounts.h"
#include "framework/core/ListBoxModel.h"
#include "framework/core/TextInputStream.h"
#include "register/Compte.h"
#include "register_window/Fenetre1.h"
#include "register_window/OuvertureComptes.h"
#include "settings/Settings.h"
#include "statistics/DetailStat.h"
#include "statistics/StatistiquesCategories.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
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

// The category holding the most operations of the register.
QString largestCategory(const framework::ListBoxModel& registre)
{
    QHash<QString, int> counts;
    for (int row = 0; row < registre.ListCount(); ++row)
        ++counts[registre.CellRef(row, Compte::ColCategorie)];
    QString largest;
    for (auto each = counts.cbegin(); each != counts.cend(); ++each) {
        if (largest.isEmpty() || each.value() > counts.value(largest))
            largest = each.key();
    }
    return largest;
}

// The detail window filled with the largest category over the whole
// register and its columns laid out, as a double-click on the statistics
// row does (an eighth of the register with the generated accounts).
void BM_DetailOfTheLargestCategory(benchmark::State& state)
{
    const auto& document = bench::Document(int(state.range(0)));
    Fenetre1* fenetre = OuvertureComptes::OpenDocument(document.path);
    if (!fenetre) {
        state.SkipWithError("the document did not open");
        return;
    }
    const framework::ListBoxModel& registre = fenetre->account().ListOperation;
    const QString categorie = largestCategory(registre);
    DetailStat* detail = DetailStat::Shared();
    detail->Show();
    for (auto _ : state) {
        detail->Get(fenetre, 1, registre.ListCount(), categorie);
        // The columns are laid out once the rows written are handled.
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = detail->ListOpSel.ListCount();
    detail->Close();
    fenetre->account().OublieModifications();
    fenetre->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_DetailOfTheLargestCategory)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DetailOfTheLargestCategory)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
