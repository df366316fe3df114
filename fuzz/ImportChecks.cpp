#include "fuzz/ImportChecks.h"

#include "exchange/ExchangeImport.h"
#include "exchange/ExchangeText.h"
#include "fuzz/FuzzSupport.h"
#include "register/Compte.h"
#include "text/AmountText.h"

#include <QDate>

namespace fuzzing {

namespace {

// The lines of the file's text that are not blank, the rows an import adds.
qsizetype LineCount(const QByteArray& content)
{
    ExchangeText::Reading reading = ExchangeText::Read(content);
    if (reading.outcome != ExchangeText::Outcome::Read)
        return 0;
    QString text = std::move(reading.text);
    qsizetype lines = 0;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // A byte order mark that starts a line (files joined) is no text of it.
    for (const QString& line : text.split(u'\n'))
        lines += (line.startsWith(QChar::ByteOrderMark) ? line.sliced(1) : line).trimmed().isEmpty() ? 0 : 1;
    return lines;
}

// Every imported row is one the register can show: a real date, and no
// text longer than any operation has.
void CheckRows(const Compte& compte, int rows)
{
    for (int row = 0; row < rows; ++row) {
        const QString& date = compte.ListOperation.CellRef(row, Compte::ColDate);
        if (!QDate::fromString(date, QStringLiteral("dd/MM/yyyy")).isValid())
            Fail("an imported date is no real date", date.toUtf8());
        for (int column = Compte::ColPointage; column <= Compte::ColCategorie; ++column) {
            if (compte.ListOperation.CellRef(row, column).size() > ExchangeImport::ChampMaximum)
                Fail("an imported text is longer than any operation's", QByteArray::number(row));
        }
    }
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
    Compte compte;
    const ExchangeImport::Outcome outcome = format == ExchangeFormat::TXT
                                                ? ExchangeImport::ImporterTXT(compte, content)
                                                : ExchangeImport::ImporterCSV(compte, content);
    const bool complete = outcome.Added();
    const int rows = compte.ListOperation.ListCount();
    if (!complete && outcome.reason.isEmpty())
        Fail("the import was refused without saying why", content);
    // A quoted CSV field may hold line ends: one row may take several lines.
    const qsizetype lines = complete ? LineCount(content) : 0;
    const bool spans = format == ExchangeFormat::CSV && content.contains('"');
    if (spans ? rows > lines : rows != lines)
        Fail("the import did not add one row per line that is not blank, or none", content);
    CheckRows(compte, rows);
    CheckAmounts(compte, rows);
}

} // namespace fuzzing
