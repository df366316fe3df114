#pragma once

#include <QByteArray>
#include <QString>

// The generated accounts the benchmarks work on, made once per size and
// kept for the whole run: their document bytes and a file holding them.
namespace bench {

struct AccountDocument
{
    QByteArray bytes;
    QString path;
};

// averagePerDay: operations a calendar day; more of them make the account
// start later (three a day take a million operations back past 1900).
const AccountDocument& Document(int operations, int averagePerDay = 3);
// A fresh file name in the run's temporary folder.
QString ScratchPath(const QString& name);

} // namespace bench
