#pragma once

#include <QByteArray>

// The exchange file import on arbitrary bytes, shared by the TXT and CSV
// targets: the import never fails, adds one row per line that is not blank
// (a quoted CSV field may hold line ends: at most one) or none, reports an
// error exactly when it stops early, every row has a real date and no text longer than ExchangeImport::ChampMaximum,
// and every amount it stored is a display-form amount that reads back
// unchanged.
namespace fuzzing {

enum class ExchangeFormat { TXT, CSV };

void CheckImport(const QByteArray& content, ExchangeFormat format);

} // namespace fuzzing
