/*
 * Returns one numeric field of this process's /proc/self/status in kB, found as the line starting
 * with the field name and a colon.
 */
#include "bench/memory/ProcessMemory.h"

#include <QByteArray>
#include <QFile>

long ProcessMemoryKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The colon stops a field name from matching a longer name that begins with it.
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
