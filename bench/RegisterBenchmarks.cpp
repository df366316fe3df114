// Work on a register already read: inserting an operation, sorting by date;
// catching up automatic operations.
#include "bench/BenchAccounts.h"
#include "framework/core/TextInputStream.h"
#include "register/Compte.h"
#include "register/oLigne.h"
#include "tests/support/RegistreDeTest.h"

#include <benchmark/benchmark.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void Sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

void ReadInto(Compte& compte, int operations, bench::Texts texts = bench::Texts::Repetitive)
{
    framework::TextInputStream stream(bench::Document(operations, 3, texts).bytes);
    compte.Lecture(stream);
}

// A card payment at the baker's of 4,20 on that date.
oLigne Boulangerie(const QString& jour, const QString& mois, const QString& annee, const QString& pointage)
{
    oLigne ligne;
    ligne.jour = jour;
    ligne.mois = mois;
    ligne.annee = annee;
    ligne.pointage = pointage;
    ligne.nature = u"Carte"_s;
    ligne.description = u"Boulangerie"_s;
    ligne.code = u"Alimentation"_s;
    ligne.debit = u"4,20"_s;
    return ligne;
}

// One operation dated like the middle row, inserted after the operations
// of its date, then both balances, as the entry window does on "OK".
void BM_InsertOperation(benchmark::State& state)
{
    Compte compte;
    ReadInto(compte, int(state.range(0)));
    const QString middleDate = compte.ListOperation.Cell(compte.ListOperation.ListCount() / 2, Compte::ColDate);
    for (auto _ : state) {
        oLigne ligne = Boulangerie(middleDate.left(2), middleDate.mid(3, 2), middleDate.right(4), u" "_s);
        compte.EcritOperation(ligne);
        compte.CalcSolde();
        compte.CalcSoldeBanque();

        state.PauseTiming();
        const int row = compte.CalIndex(ligne.jour, ligne.mois, ligne.annee) - 2;
        compte.SelectionneOperation(row);
        compte.SupprimeSelection();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertOperation)->Apply(Sizes);

void LargeSizes(benchmark::internal::Benchmark* benchmark)
{
    Sizes(benchmark);
    benchmark->Arg(1000000);
}

// The worst place for an insertion: before every row, so that every running
// balance changes. Both balances, as the entry window's "OK" does.
void BM_InsertAtStart(benchmark::State& state)
{
    Compte compte;
    ReadInto(compte, int(state.range(0)));
    for (auto _ : state) {
        oLigne ligne = Boulangerie(u"01"_s, u"01"_s, u"1000"_s, u"X"_s);
        compte.EcritOperation(ligne);
        compte.CalcSolde();
        compte.CalcSoldeBanque();

        state.PauseTiming();
        compte.SelectionneOperation(0);
        compte.SupprimeSelection();
        compte.CalcSolde();
        compte.CalcSoldeBanque();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertAtStart)->Apply(LargeSizes);

// The first insertion into a register just read, before every row: nothing
// of the reading may be left for it to pay (storage filled to its exact
// size, texts still shared with the file).
void BM_FirstInsertAtStart(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto compte = std::make_unique<Compte>();
        ReadInto(*compte, int(state.range(0)));
        state.ResumeTiming();
        oLigne ligne = Boulangerie(u"01"_s, u"01"_s, u"1000"_s, u"X"_s);
        compte->EcritOperation(ligne);
        compte->CalcSolde();
        compte->CalcSoldeBanque();

        state.PauseTiming();
        compte.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstInsertAtStart)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// Larger registers: a few runs, as each reads its register afresh.
BENCHMARK(BM_FirstInsertAtStart)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SortByDate(benchmark::State& state)
{
    Compte compte;
    ReadInto(compte, int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        compte.TrieRegistre(Compte::ColDescription);
        state.ResumeTiming();
        compte.TriParDateUp();
    }
}
BENCHMARK(BM_SortByDate)->Apply(LargeSizes);

// A click on the "Description" heading, from the date order.
void BM_SortByDescription(benchmark::State& state, bench::Texts texts)
{
    Compte compte;
    ReadInto(compte, int(state.range(0)), texts);
    for (auto _ : state) {
        state.PauseTiming();
        compte.TriParDateUp();
        state.ResumeTiming();
        compte.TrieRegistre(Compte::ColDescription);
    }
}
BENCHMARK_CAPTURE(BM_SortByDescription, repetitive, bench::Texts::Repetitive)->Apply(LargeSizes);
BENCHMARK_CAPTURE(BM_SortByDescription, statement, bench::Texts::Statement)->Apply(LargeSizes);
BENCHMARK_CAPTURE(BM_SortByDescription, distinct, bench::Texts::Distinct)->Apply(bench::DistinctSizes);

// An account left since January 1900 with its monthly operations: every
// month since is written at once, then the balances, as the answer "write
// them" does.
void BM_CatchUpAutomaticOperations(benchmark::State& state)
{
    // Written once: a second pass would find nothing due.
    Compte compte;
    RegistreDeTest::gDateAuto(compte) = 190001;
    for (int operation = 0; operation < state.range(0); ++operation)
        RegistreDeTest::FieldOpAutoMois(compte).AddRowCells(
            {" ", QString::number(1 + operation % 28), QStringLiteral("PRLV"),
             QStringLiteral("Mensualité %1").arg(operation), QStringLiteral("Maison"), QStringLiteral("12,34"),
             QString()});
    for (auto _ : state) {
        compte.AjouteOpAuto(202612);
        compte.CalcSolde();
    }
    state.counters["operations"] = compte.ListOperation.ListCount();
}
BENCHMARK(BM_CatchUpAutomaticOperations)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
