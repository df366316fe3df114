#include "bench/BenchAccounts.h"

#include "register/Compte.h"
#include "tests/robustness/RandomAccount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <utility>

namespace bench {

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

QString ScratchPath(const QString& name)
{
    return QDir(Folder().path()).filePath(name);
}

const AccountDocument& Document(int operations, int averagePerDay)
{
    static std::map<std::pair<int, int>, AccountDocument> documents;
    const std::pair<int, int> key(operations, averagePerDay);
    auto found = documents.find(key);
    if (found != documents.end())
        return found->second;
    Compte compte;
    random_account::Options options;
    options.operations = operations;
    options.seed = unsigned(operations);
    options.averagePerDay = averagePerDay;
    random_account::Fill(compte, options);
    AccountDocument document;
    document.bytes = random_account::DocumentBytes(compte);
    document.path = ScratchPath(QStringLiteral("account-%1-%2.tvl").arg(operations).arg(averagePerDay));
    QFile file(document.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(document.bytes) != document.bytes.size())
        qFatal("cannot write %s", qPrintable(document.path));
    return documents.emplace(key, document).first->second;
}

} // namespace bench
