// Importing an exchange file as large as an account's whole life.
#include "bench/BenchAccounts.h"
#include "exchange/ExchangeExport.h"
#include "exchange/ExchangeImport.h"
#include "exchange/ExchangeText.h"
#include "framework/core/TextInputStream.h"
#include "register/Compte.h"

#include <QStringEncoder>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

// The TAB-separated file of every operation of a generated account.
QByteArray FichierTXT(int operations, bench::Texts texts)
{
    Compte compte;
    framework::TextInputStream stream(bench::Document(operations, 3, texts).bytes);
    compte.Lecture(stream);
    QByteArray bytes;
    for (int row = 0; row < compte.ListOperation.ListCount(); ++row)
        bytes += ExchangeExport::LigneTXT(ExchangeExport::Champs(compte, row)).toUtf8() + '\n';
    return bytes;
}

// The file read into an empty account; the account is dropped outside the
// timing.
void BM_ImportFile(benchmark::State& state, bench::Texts texts)
{
    const QByteArray bytes = FichierTXT(int(state.range(0)), texts);
    for (auto _ : state) {
        auto compte = std::make_unique<Compte>();
        benchmark::DoNotOptimize(ExchangeImport::ImporterTXT(*compte, bytes).Added());
        state.PauseTiming();
        compte.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK_CAPTURE(BM_ImportFile, repetitive, bench::Texts::Repetitive)->Apply(Sizes);

// The text of a statement's bytes as a bank (Windows-1252) or an older
// version (Mac Roman) writes them: every reading weighed over the whole
// file, then the likelier decoded.
void BM_ReadExchangeText(benchmark::State& state, const char* encoding)
{
    const QString text = QString::fromUtf8(FichierTXT(int(state.range(0)), bench::Texts::Statement));
    QStringEncoder encoder(encoding);
    const QByteArray bytes = encoder.encode(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExchangeText::Read(bytes).text.size());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK_CAPTURE(BM_ReadExchangeText, utf8, "UTF-8")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_ReadExchangeText, macroman, "macintosh")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_ReadExchangeText, windows1252, "windows-1252")->Apply(Sizes);
BENCHMARK_CAPTURE(BM_ImportFile, statement, bench::Texts::Statement)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_ImportFile, distinct, bench::Texts::Distinct)->Apply(bench::DistinctSizes);

} // namespace
