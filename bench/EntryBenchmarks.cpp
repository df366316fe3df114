// The entry window over a large register: opening it, and one keystroke in
// its description field.
#include "bench/BenchAccounts.h"
#include "entry/EFCompletion.h"
#include "entry/wSaisie.h"
#include "register_window/Fenetre1.h"
#include "register_window/OuvertureComptes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

// Four sizes, up to a million operations, timed in milliseconds.
void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

// On failure the benchmark is marked skipped and null comes back; each caller then returns at
// once.
Fenetre1* OpenAccount(benchmark::State& state, bench::Texts texts = bench::Texts::Repetitive)
{
    Fenetre1* fenetre = OuvertureComptes::OpenDocument(bench::Document(int(state.range(0)), 3, texts).path);
    if (!fenetre)
        state.SkipWithError("the document did not open");
    return fenetre;
}

void Close(framework::Window* window)
{
    window->Close();
    // Any deferred deletions are delivered now, as no event loop runs between the steps of a
    // benchmark.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CloseAccount(Fenetre1* fenetre)
{
    fenetre->account().OublieModifications();
    Close(fenetre);
}

// From the press of "Saisie" to the entry window painted, ready for a new
// operation.
void BM_OpenEntryWindow(benchmark::State& state)
{
    Fenetre1* fenetre = OpenAccount(state);
    if (!fenetre)
        return;
    for (auto _ : state) {
        auto* saisie = framework::Window::Create<wSaisie>();
        saisie->Set(*fenetre);
        saisie->Get(-1);
        // grab renders the window into a pixmap, so the timing includes its painting.
        benchmark::DoNotOptimize(saisie->grab());

        // Closing is left out of the timing, and each iteration opens a new window.
        state.PauseTiming();
        Close(saisie);
        state.ResumeTiming();
    }
    CloseAccount(fenetre);
}
BENCHMARK(BM_OpenEntryWindow)->Apply(Sizes);

// One character typed in the description field and its proposal shown.
void BM_CompleteDescription(benchmark::State& state, bench::Texts texts)
{
    Fenetre1* fenetre = OpenAccount(state, texts);
    if (!fenetre)
        return;
    auto* saisie = framework::Window::Create<wSaisie>();
    saisie->Set(*fenetre);
    saisie->Get(-1);
    EFCompletion* field = saisie->FieldLibelle();
    field->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        // The field is emptied outside the timing, so every timed keystroke types a first letter
        // "l" into an empty field.
        field->SetText(QString());
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
        QApplication::sendEvent(field, &press);
        benchmark::DoNotOptimize(field->ProposedText());
    }
    // This is checked once after the loop: a run whose last keystroke proposed nothing is reported
    // as an error.
    if (field->ProposedText().isEmpty())
        state.SkipWithError("nothing was proposed");
    Close(saisie);
    CloseAccount(fenetre);
}
BENCHMARK_CAPTURE(BM_CompleteDescription, repetitive, bench::Texts::Repetitive)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_CompleteDescription, statement, bench::Texts::Statement)->Apply(Sizes);
// The all-distinct mix runs at its own sizes (BenchAccounts.h).
BENCHMARK_CAPTURE(BM_CompleteDescription, distinct, bench::Texts::Distinct)->Apply(bench::DistinctSizes);

} // namespace
