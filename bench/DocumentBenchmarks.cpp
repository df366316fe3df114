// Reading and saving account documents, each against its physical limit:
// splitting the bytes into lines, and writing the bytes in one go.
#include "bench/BenchAccounts.h"
#include "framework/core/TextInputStream.h"
#include "framework/core/TextOutputStream.h"
#include "register/Compte.h"

#include <QFile>
#include <QSaveFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

// Reads the file and cuts it into its lines, through the same stream the
// reader gets its lines from: what any reading must do at least.
void BM_SplitLines(benchmark::State& state)
{
    const auto& document = bench::Document(int(state.range(0)));
    for (auto _ : state) {
        framework::TextInputStream stream;
        if (!stream.Open(document.path))
            state.SkipWithError("cannot open the document");
        qsizetype lines = 0;
        for (; !stream.AtEnd(); ++lines)
            benchmark::DoNotOptimize(stream.ReadLine());
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * document.bytes.size());
}
BENCHMARK(BM_SplitLines)->Apply(Sizes);

// The whole reading: the rows, their upgrade, the date order and balances.
// The account read is dropped outside the timing, as a window is closed
// long after its document was read.
void BM_ReadDocument(benchmark::State& state, bench::Texts texts)
{
    const auto& document = bench::Document(int(state.range(0)), 3, texts);
    for (auto _ : state) {
        auto compte = std::make_unique<Compte>();
        framework::TextInputStream stream;
        if (!stream.Open(document.path))
            state.SkipWithError("cannot open the document");
        compte->Lecture(stream);
        benchmark::DoNotOptimize(compte->ListOperation.ListCount());
        state.PauseTiming();
        compte.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * document.bytes.size());
}
BENCHMARK_CAPTURE(BM_ReadDocument, repetitive, bench::Texts::Repetitive)->Apply(Sizes)->Arg(1000000);
BENCHMARK_CAPTURE(BM_ReadDocument, statement, bench::Texts::Statement)->Apply(Sizes)->Arg(1000000);
BENCHMARK_CAPTURE(BM_ReadDocument, distinct, bench::Texts::Distinct)->Apply(bench::DistinctSizes);

// The same bytes written as safely as a save writes them: into a temporary
// file that replaces the target once complete.
void BM_RawWrite(benchmark::State& state, bench::Texts texts)
{
    const auto& document = bench::Document(int(state.range(0)), 3, texts);
    const QString path = bench::ScratchPath(QStringLiteral("raw-write.tvl"));
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(document.bytes) != document.bytes.size() || !file.commit())
            state.SkipWithError("cannot write the file");
    }
    state.SetBytesProcessed(state.iterations() * document.bytes.size());
}
BENCHMARK_CAPTURE(BM_RawWrite, repetitive, bench::Texts::Repetitive)->Apply(Sizes)->Arg(1000000);
BENCHMARK_CAPTURE(BM_RawWrite, statement, bench::Texts::Statement)->Apply(Sizes)->Arg(1000000);

void BM_SaveDocument(benchmark::State& state, bench::Texts texts)
{
    const auto& document = bench::Document(int(state.range(0)), 3, texts);
    Compte compte;
    framework::TextInputStream input(document.bytes);
    compte.Lecture(input);
    const QString path = bench::ScratchPath(QStringLiteral("save.tvl"));
    for (auto _ : state) {
        framework::TextOutputStream stream;
        if (!stream.Create(path))
            state.SkipWithError("cannot create the file");
        compte.SaveOperation(stream, 1, compte.ListOperation.ListCount(), false);
        if (!stream.Close())
            state.SkipWithError("cannot write the file");
    }
    state.SetBytesProcessed(state.iterations() * document.bytes.size());
}
BENCHMARK_CAPTURE(BM_SaveDocument, repetitive, bench::Texts::Repetitive)->Apply(Sizes)->Arg(1000000);
BENCHMARK_CAPTURE(BM_SaveDocument, statement, bench::Texts::Statement)->Apply(Sizes)->Arg(1000000);

} // namespace
