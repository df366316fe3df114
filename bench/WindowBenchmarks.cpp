// From the account document to the first painted register window, and a
// screenful painted far down the register, on the offscreen display.
#include "bench/BenchAccounts.h"
#include "framework/gui/ListView.h"
#include "register_window/Fenetre1.h"
#include "register_window/OuvertureComptes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

void CloseWindow(Fenetre1* fenetre)
{
    fenetre->account().OublieModifications();
    fenetre->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
        CloseWindow(fenetre);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenWindow)->Apply(Sizes);
// A million operations: a few runs, as each holds the register for a while.
BENCHMARK(BM_OpenWindow)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// One screenful of the register painted at a place far down the list.
void BM_ScrollAndPaint(benchmark::State& state)
{
    const auto& document = bench::Document(int(state.range(0)));
    Fenetre1* fenetre = OuvertureComptes::OpenDocument(document.path);
    if (!fenetre) {
        state.SkipWithError("the document did not open");
        return;
    }
    QApplication::processEvents();
    const int count = fenetre->account().ListOperation.ListCount();
    int row = 0;
    for (auto _ : state) {
        row = (row + 7919) % count;
        fenetre->account().DefileRegistre(row);
        fenetre->ListOperationView()->viewport()->repaint();
    }
    CloseWindow(fenetre);
}
BENCHMARK(BM_ScrollAndPaint)->Apply(Sizes);

} // namespace
