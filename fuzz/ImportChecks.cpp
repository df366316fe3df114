#include "fuzz/ImportChecks.h"

#include "exchange/ExchangeImport.h"
#include "framework/core/TextInputStream.h"
#include "fuzz/FuzzSupport.h"
#include "register/Compte.h"
#include "text/AmountText.h"
#include "text/Erreurs.h"

namespace fuzzing {

namespace {

// The lines a stream hands out, the way the import reads them: at least one.
int LineCount(const QByteArray& content)
{
    framework::TextInputStream stream(content);
    int lines = 0;
    do {
        stream.ReadLine();
        ++lines;
    } while (!stream.AtEnd());
    return lines;
}

void CheckAmounts(const Compte& compte, int rows)
{
    // A non-zero amount below half a cent shows as zero with its decimals
    // ("0,00"), where zero itself shows as nothing.
    const QString belowHalfACent = routines::Dble2Util(0.001);
    for (int row = 0; row < rows; ++row) {
        for (int column = Compte::ColDebit; column <= Compte::ColSolde; ++column) {
            const QString& amount = compte.ListOperation.CellRef(row, column);
            if (routines::Util2Util(amount) != amount && amount != belowHalfACent)
                Fail("an imported amount is no display-form amount", amount.toUtf8());
        }
    }
}

} // namespace

void CheckImport(const QByteArray& content, ExchangeFormat format)
{
    int errors = 0;
    Erreurs::setReporter([&errors](const QString&, QObject*) { ++errors; });
    Compte compte;
    framework::TextInputStream stream(content);
    const bool complete = format == ExchangeFormat::TXT ? ExchangeImport::ImporterTXT(compte, stream)
                                                        : ExchangeImport::ImporterCSV(compte, stream);
    Erreurs::setReporter({});
    const int rows = compte.ListOperation.ListCount();
    if (complete != (errors == 0))
        Fail("the import's result and its error reports disagree", content);
    if (complete && rows != LineCount(content))
        Fail("the import did not add one row per line", content);
    if (rows < 1)
        Fail("the import added no row", content);
    // An import stopped by an amount leaves that row's later cells empty.
    CheckAmounts(compte, complete ? rows : rows - 1);
}

} // namespace fuzzing
