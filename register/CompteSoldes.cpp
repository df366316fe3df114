// The balances of a Compte: the running balances, the bank balance and the
// amounts they read.

#include "register/Compte.h"
#include "text/AmountText.h"

void Compte::CalcSolde()
{
    // Every running balance is recomputed from the opening balance soldeInit_.
    balances_.Update(soldeInit_);
}

const framework::NumberSeparators& Compte::SeparateursSoldes() const
{
    return balances_.Separators();
}

QString Compte::MontantLePlusLong(int column) const
{
    const RunningBalances::Ranges& ranges = balances_.AmountRanges();
    // Any column other than debit or credit reads the balance range.
    const RunningBalances::Range range = column == ColDebit    ? ranges.debit
                                         : column == ColCredit ? ranges.credit
                                                               : ranges.balance;
    // The most digits lie at either end; a minus sign can make the lowest
    // the longer.
    const QString lowest = routines::Dble2Util(range.lowest, balances_.Separators());
    const QString highest = routines::Dble2Util(range.highest, balances_.Separators());
    return lowest.size() > highest.size() ? lowest : highest;
}

void Compte::MontantsLus(int first, std::span<const double> debits, std::span<const double> credits,
                         std::span<const quint8> textes, const framework::NumberSeparators& separators)
{
    // Only spans of equal length reach the register's cells; balances_ takes the amounts in any
    // case.
    if (debits.size() == credits.size() && debits.size() == textes.size()) {
        // Stored first, since donneMontants formats with them and montant later tests readers'
        // separators against them.
        separateursMontants_ = separators;
        donneMontants(ColDebit, first, debits, textes, TexteDebit);
        donneMontants(ColCredit, first, credits, textes, TexteCredit);
    }
    balances_.TakeAmounts(first, debits, credits, textes, Pointee, separators);
}

void Compte::donneMontants(int column, int first, std::span<const double> montants, std::span<const quint8> textes,
                           quint8 texte)
{
    const auto formatter = [separators = separateursMontants_](double montant) {
        return routines::Dble2Util(montant, separators);
    };
    // In runs between the cells holding their texts, which only a hostile
    // or hand-made document has.
    size_t start = 0;
    while (start < montants.size()) {
        // Rows whose flag holds texte keep their text. With rows 2 and 5 flagged among 0 to 6, the
        // runs set are rows 0 to 1, 3 to 4 and 6 alone.
        while (start < montants.size() && (textes[start] & texte) != 0)
            ++start;
        size_t end = start;
        while (end < montants.size() && (textes[end] & texte) == 0)
            ++end;
        if (end > start)
            operations_.SetColumnNumbers(column, first + int(start), montants.subspan(start, end - start), formatter);
        start = end;
    }
}

double Compte::montant(int row, int column, const framework::NumberSeparators& separators) const
{
    // A cell stored as a number is returned directly when read with the same separators. Otherwise
    // its text is parsed with the separators asked for.
    if (const std::optional<double> number = operations_.CellNumber(row, column)) {
        if (separators == separateursMontants_)
            return *number;
        return routines::Util2Dble(operations_.Cell(row, column), separators);
    }
    return routines::Util2Dble(operations_.StoredCellRef(row, column), separators);
}

void Compte::CalcSoldeBanque()
{
    // Needs the rows in date order; triListOperation_ is 1 when they already are.
    if (triListOperation_ != 1)
        TriParDateUp();
    soldeBanque_ = routines::Dble2Util(balances_.CountedSum(soldeInit_));
    host().balanceFieldsChanged();
}

void Compte::ChangeSoldeInit(const QString& solde)
{
    soldeInit_ = solde;
    // Only marks the account modified; the balances wait for CalcSolde.
    modifie_ = true;
}

void Compte::SoldeBlanc()
{
    const int count = operations_.ListCount();
    for (int row = 0; row < count; ++row)
        operations_.SetCell(row, ColSolde, QString());
}
