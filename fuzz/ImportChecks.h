#pragma once

#include <QByteArray>

// The exchange file import on arbitrary bytes, shared by the TXT and CSV
// targets: the import never fails, adds one row per line it read (at
// least one), reports an error exactly when it stops early, and every
// amount it stored is a display-form amount that reads back unchanged.
namespace fuzzing {

enum class ExchangeFormat { TXT, CSV };

void CheckImport(const QByteArray& content, ExchangeFormat format);

} // namespace fuzzing
