#pragma once

#include "tests/robustness/RandomAccount.h"

#include <QByteArray>
#include <QString>
#include <benchmark/benchmark.h>

// The generated accounts the benchmarks work on, made once per size and
// kept for the whole run: their document bytes and a file holding them.
namespace bench {

struct AccountDocument
{
    QByteArray bytes;
    QString path;
};

using Texts = random_account::Texts;

// averagePerDay: operations a calendar day; more of them make the account
// start later (three a day take a million operations back past 1900).
// texts: the mix of descriptions, natures and categories (RandomAccount.h).
const AccountDocument& Document(int operations, int averagePerDay = 3, Texts texts = Texts::Repetitive);
// The name a benchmark of each mix is registered under.
const char* TextsName(Texts texts);
// The sizes of an account whose descriptions are all distinct: 1,000 for
// the test run's pass, then 100,000 and 400,000, whose ratio in one run
// shows how the work grows with the number of distinct texts (4 × when it
// grows as their number, 16 × when as its square).
void DistinctSizes(benchmark::internal::Benchmark* benchmark);
// A fresh file name in the run's temporary folder.
QString ScratchPath(const QString& name);

} // namespace bench
