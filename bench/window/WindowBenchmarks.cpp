// Opening an account into a register window, measured up to the first
// painted list, beside the plain reading of the same document: what the
// window adds to the reading is its own cost.
#include "bench/BenchAccounts.h"
#include "framework/core/TextInputStream.h"
#include "framework/gui/ListView.h"
#include "register/Compte.h"
#include "register_window/Fenetre1.h"
#include "register_window/OuvertureComptes.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

void closeWindow(Fenetre1* fenetre)
{
    fenetre->bmodif = false;
    fenetre->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_PlainRead(benchmark::State& state)
{
    const auto& document = bench::Document(int(state.range(0)));
    for (auto _ : state) {
        auto compte = std::make_unique<Compte>();
        framework::TextInputStream stream;
        if (!stream.Open(document.path))
            state.SkipWithError("cannot open the document");
        compte->Lecture(stream);
        benchmark::DoNotOptimize(compte->ListOperation.ListCount());
        // Freeing the account is not part of the reading (nor, below, of
        // the opening).
        state.PauseTiming();
        compte.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainRead)->Apply(Sizes);

void BM_OpenIntoWindow(benchmark::State& state)
{
    const auto& document = bench::Document(int(state.range(0)));
    for (auto _ : state) {
        Fenetre1* fenetre = OuvertureComptes::OpenDocument(document.path);
        if (!fenetre) {
            state.SkipWithError("cannot open the document");
            break;
        }
        QApplication::processEvents();
        fenetre->ListOperationView()->viewport()->repaint();
        state.PauseTiming();
        closeWindow(fenetre);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenIntoWindow)->Apply(Sizes);

// One screenful of the register painted at a place far down the list.
void BM_ScrollAndPaint(benchmark::State& state)
{
    const auto& document = bench::Document(int(state.range(0)));
    Fenetre1* fenetre = OuvertureComptes::OpenDocument(document.path);
    if (!fenetre) {
        state.SkipWithError("cannot open the document");
        return;
    }
    QApplication::processEvents();
    const int count = fenetre->ListOperation.ListCount();
    int row = 0;
    for (auto _ : state) {
        row = (row + 7919) % count;
        fenetre->ListOperation.SetScrollPosition(row);
        fenetre->ListOperationView()->viewport()->repaint();
    }
    closeWindow(fenetre);
}
BENCHMARK(BM_ScrollAndPaint)->Apply(Sizes);

} // namespace
