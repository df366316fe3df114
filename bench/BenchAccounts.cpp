/*
 * Builds each generated account once for each combination of size, daily rate and text mix. It
 * keeps the account in a function-local map for the rest of the run and writes its document into a
 * temporary folder that every scratch file shares.
 */
#include "bench/BenchAccounts.h"

#include "register/Compte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <tuple>

namespace bench {

namespace {

QTemporaryDir& Folder()
{
    // The folder is created at first use, and its destruction at exit removes it with every file
    // written into it.
    static QTemporaryDir folder;
    return folder;
}

} // namespace

void DistinctSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(1000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
}

QString ScratchPath(const QString& name)
{
    return QDir(Folder().path()).filePath(name);
}

const char* TextsName(Texts texts)
{
    switch (texts) {
    case Texts::Repetitive:
        return "repetitive";
    case Texts::Statement:
        return "statement";
    case Texts::Distinct:
        return "distinct";
    }
    return "";
}

const AccountDocument& Document(int operations, int averagePerDay, Texts texts)
{
    static std::map<std::tuple<int, int, Texts>, AccountDocument> documents;
    const std::tuple<int, int, Texts> key(operations, averagePerDay, texts);
    auto found = documents.find(key);
    if (found != documents.end())
        return found->second;
    Compte compte;
    random_account::Options options;
    options.operations = operations;
    // The seed depends on the size only, so each run generates the same account for the same
    // arguments.
    options.seed = unsigned(operations);
    options.averagePerDay = averagePerDay;
    options.texts = texts;
    random_account::Fill(compte, options);
    AccountDocument document;
    document.bytes = random_account::DocumentBytes(compte);
    document.path = ScratchPath(
        QStringLiteral("account-%1-%2-%3.tvl").arg(operations).arg(averagePerDay).arg(QLatin1String(TextsName(texts))));
    QFile file(document.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document.bytes) != document.bytes.size())
        qFatal("cannot write %s", qPrintable(document.path));
    // std::map nodes never move, so the reference returned stays valid as later documents are
    // added.
    return documents.emplace(key, document).first->second;
}

} // namespace bench
