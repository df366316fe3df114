// Writes the generated account of the benchmarks to a file, for the timings
// that start the whole program on it, with the texts of a register kept by
// hand (repetitive, the default), of a bank statement (statement) or all
// distinct (distinct), as random_account::Texts:
//   tarvelin_bench_account <operations> <file> [repetitive|statement|distinct]
#include "tests/robustness/RandomAccount.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool number = false;
    const int operations = arguments.size() == 3 || arguments.size() == 4 ? arguments.at(1).toInt(&number) : 0;
    const QStringList mixes = {QStringLiteral("repetitive"), QStringLiteral("statement"), QStringLiteral("distinct")};
    const qsizetype mix = arguments.size() == 4 ? mixes.indexOf(arguments.at(3)) : 0;
    if (!number || operations <= 0 || mix < 0) {
        std::fputs("usage: tarvelin_bench_account <operations> <file> [repetitive|statement|distinct]\n", stderr);
        return 2;
    }
    // The same account as the offscreen benchmarks' of that size.
    Compte compte;
    random_account::Options options;
    options.operations = operations;
    options.seed = unsigned(operations);
    options.texts = random_account::Texts(mix);
    random_account::Fill(compte, options);
    const QByteArray bytes = random_account::DocumentBytes(compte);
    QFile file(arguments.at(2));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
