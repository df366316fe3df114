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

const AccountDocument& Document(int operations);
// A fresh file name in the run's temporary folder.
QString ScratchPath(const QString& name);

} // namespace bench
