// Writes the generated account of the benchmarks to a file, for the timings
// that start the whole program on it:
//   tarvelin_bench_account <operations> <file>
#include "tests/robustness/RandomAccount.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool number = false;
    const int operations = arguments.size() == 3 ? arguments.at(1).toInt(&number) : 0;
    if (!number || operations <= 0) {
        std::fputs("usage: tarvelin_bench_account <operations> <file>\n", stderr);
        return 2;
    }
    // The same account as the offscreen benchmarks' of that size.
    Compte compte;
    random_account::Options options;
    options.operations = operations;
    options.seed = unsigned(operations);
    random_account::Fill(compte, options);
    const QByteArray bytes = random_account::DocumentBytes(compte);
    QFile file(arguments.at(2));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
