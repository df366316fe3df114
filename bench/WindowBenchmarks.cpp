// From the account document to the first painted register window, on the
// offscreen display.
#include "bench/BenchAccounts.h"
#include "register_window/Fenetre1.h"
#include "register_window/OuvertureComptes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

void BM_OpenWindow(benchmark::State& state)
{
    const auto& document = bench::Document(int(state.range(0)));
    for (auto _ : state) {
        Fenetre1* fenetre = OuvertureComptes::OpenDocument(document.path);
        if (!fenetre) {
            state.SkipWithError("the document did not open");
            break;
        }
        // Renders the window and every control in it, the register rows
        // in view included, as the first paint does.
        benchmark::DoNotOptimize(fenetre->grab());

        state.PauseTiming();
        fenetre->bmodif = false;
        fenetre->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
