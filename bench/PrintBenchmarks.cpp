// The whole register printed to a PDF file, as the print dialog's answer
// asks, from the first row to the last with the balances, on the row
// colours and with both kinds of separators: the heaviest printout.
#include "bench/BenchAccounts.h"
#include "exchange/RegisterPrint.h"
#include "framework/core/TextInputStream.h"
#include "framework/gui/PrintDialogs.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "tests/support/RowColours.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <benchmark/benchmark.h>

using namespace test_support;

namespace {

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

void BM_PrintRegister(benchmark::State& state)
{
    UseEveryRowColour();
    const auto& document = bench::Document(int(state.range(0)));
    Compte compte;
    framework::TextInputStream stream;
    if (!stream.Open(document.path)) {
        state.SkipWithError("cannot open the document");
        return;
    }
    compte.Lecture(stream);
    const QString path = bench::ScratchPath(QStringLiteral("register.pdf"));
    PrintDialogs::SetPrintAnswer([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
    const QPageLayout pageSetup(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                QPageLayout::Millimeter);
    for (auto _ : state)
        RegisterPrint::Print(compte, pageSetup, 1, compte.ListOperation.ListCount());
    PrintDialogs::SetPrintAnswer({});
    routines::ResetSettings();
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_PrintRegister)->Apply(Sizes);

} // namespace
