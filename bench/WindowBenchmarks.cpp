// From the account document to the first painted register window, a
// screenful painted far down the register, and a row taken out of the
// whole register selected, on the offscreen display.
#include "bench/BenchAccounts.h"
#include "framework/gui/ListView.h"
#include "framework/gui/ScreenReader.h"
#include "register_window/Fenetre1.h"
#include "register_window/OuvertureComptes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTest>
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

// With the whole register selected, a row taken out of the selection by
// Ctrl+click and put back: with nobody listening, and with a screen reader
// reading the selection, which is then copied run by run.
void BM_ToggleARowOfTheWholeRegister(benchmark::State& state, bool listening)
{
    const auto& document = bench::Document(int(state.range(0)));
    Fenetre1* fenetre = OuvertureComptes::OpenDocument(document.path);
    if (!fenetre) {
        state.SkipWithError("the document did not open");
        return;
    }
    if (listening)
        framework::ScreenReader::SetListener([](QAccessibleEvent&) {});
    framework::ListView* view = fenetre->ListOperationView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    QApplication::processEvents();
    const QPoint row = view->CellRect(fenetre->account().ListOperation.ScrollPosition() + 1, 1).center();
    for (auto _ : state) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, row);
        QApplication::processEvents();
    }
    framework::ScreenReader::SetListener({});
    CloseWindow(fenetre);
}
BENCHMARK_CAPTURE(BM_ToggleARowOfTheWholeRegister, nobody_listening, false)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToggleARowOfTheWholeRegister, screen_reader, true)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
