#include "register/Compte.h"

#include "framework/core/Clock.h"
#include "framework/core/NumberText.h"
#include "framework/core/ParallelChunks.h"
#include "text/AmountText.h"
#include "text/DateText.h"
#include "text/Erreurs.h"

#include <QHash>
#include <QStringView>
#include <algorithm>
#include <limits>
#include <numeric>

namespace {

// The whole number at the start of a text, as the program reads numbers
// ("." decimal point, blanks skipped, 0 when there is none): only its whole
// part, saturated to 32 bits so that sums of parts never overflow 64 bits.
// Reads the text in place: the register's comparisons run it millions of
// times when 100,000 rows are sorted.
qint64 nombreEntier(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    constexpr qint64 limit = std::numeric_limits<qint32>::max();
    qint64 value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        value = std::min(value * 10 + (text[at].unicode() - u'0'), limit + 1);
    return negative ? -std::min(value, limit + 1) : std::min(value, limit);
}

bool estChiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Dates are written "dd/mm/yyyy" on every row: read in place when they are,
// the general reading otherwise.
qint64 cleDate(QStringView dateText)
{
    const auto chiffre = [&dateText](int at) { return qint64(dateText[at].unicode() - u'0'); };
    if (dateText.size() == 10 && estChiffre(dateText[0]) && estChiffre(dateText[1]) && estChiffre(dateText[3])
        && estChiffre(dateText[4]) && estChiffre(dateText[6]) && estChiffre(dateText[7]) && estChiffre(dateText[8])
        && estChiffre(dateText[9]))
        return ((chiffre(6) * 10 + chiffre(7)) * 100 + chiffre(8) * 10 + chiffre(9)) * 10000
               + (chiffre(3) * 10 + chiffre(4)) * 100 + chiffre(0) * 10 + chiffre(1);
    return nombreEntier(dateText.right(4)) * 10000 + nombreEntier(dateText.mid(3, 2)) * 100
           + nombreEntier(dateText.left(2));
}

bool estCleMois(qint64 cle)
{
    const qint64 annee = cle / 100;
    const qint64 mois = cle % 100;
    return annee >= 1900 && annee <= 2100 && mois >= 0 && mois <= 12;
}

// The month keys after cle up to last included that are months.
int nombreMoisApres(qint64 cle, qint64 last)
{
    int count = 0;
    for (qint64 next = cle + 1; next <= last; ++next)
        count += next % 100 >= 1 && next % 100 <= 12 ? 1 : 0;
    return count;
}

int joursDuMois(qint64 mois, qint64 annee)
{
    static constexpr int jours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bissextile = (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
    return mois == 2 && bissextile ? 29 : jours[mois - 1];
}

// A day the month does not have (the 31st in April) falls on its last day.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): a date as the document writes it
QString jourDansLeMois(const QString& jour, const QString& mois, const QString& annee)
{
    const qint64 numeroMois = nombreEntier(mois);
    if (numeroMois < 1 || numeroMois > 12)
        return jour;
    const int dernier = joursDuMois(numeroMois, nombreEntier(annee));
    return nombreEntier(jour) > dernier ? QString::number(dernier) : jour;
}

} // namespace

// A character compared, not texts, for the bank balance reads the mark of
// every row.
bool Compte::EstPointee(const QString& marque)
{
    return marque.size() == 1 && (marque.front() == u'X' || marque.front() == u'x');
}

oLigne Compte::OpAutoDeLigne(const framework::ListBoxModel& list, int row)
{
    oLigne ligne;
    ligne.pointage = list.Cell(row, ColAutoMarque);
    ligne.jour = list.Cell(row, ColAutoJour);
    ligne.nature = list.Cell(row, ColAutoNature);
    ligne.description = list.Cell(row, ColAutoDescription);
    ligne.code = list.Cell(row, ColAutoCategorie);
    ligne.debit = list.Cell(row, ColAutoDebit);
    ligne.credit = list.Cell(row, ColAutoCredit);
    return ligne;
}

Compte::Compte()
    : FieldOpAutoMois(NbColonnesOpAutoMois), FieldOpAutoAnnee(NbColonnesOpAutoAnnee), operations_(NbColonnesOperation),
      balances_(operations_, {ColPointage, ColDebit, ColCredit, ColSolde}, &Compte::EstPointee,
                [this](int row, int column, const framework::NumberSeparators& separators) {
                    return montant(row, column, separators);
                })
{
    operations_.SetColumnWidths(LargeursColonnes);
    operations_.CompareRows = [this](int row1, int row2, int column, int& result) {
        return ListOperation_CompareRows(row1, row2, column, result);
    };
    operations_.HeaderPressed = [this](int column) { return ListOperation_HeaderPressed(column); };
    operations_.WatchColumnTexts(ColDescription,
                                 [this](const QString& text, qsizetype delta) { Descriptions.Change(text, delta); });
    modifie_.OnChange([this] { modifiedChanged(); });
}

Compte::~Compte() = default;

qint64 Compte::CleMois(const QDate& date)
{
    return qint64(date.year()) * 100 + date.month();
}

qint64 Compte::CleDate(const QString& dateText)
{
    return cleDate(dateText);
}

qint64 Compte::CleDate(const QString& jour, const QString& mois, const QString& annee)
{
    return nombreEntier(annee) * 10000 + nombreEntier(mois) * 100 + nombreEntier(jour);
}

Compte::CleTri Compte::CleTriDate(const QString& dateText, const QString& rangText)
{
    return {cleDate(dateText), nombreEntier(rangText)};
}

// ---- Register rows and date order ----

void Compte::EcritOperation(oLigne& ligne)
{
    modifie_ = true;
    ligne.jour = routines::formatagedate(ligne.jour, 2);
    ligne.mois = routines::formatagedate(ligne.mois, 2);
    ligne.annee = routines::formatagedate(ligne.annee, 4);
    const qint32 position = std::max(CalIndex(ligne.jour, ligne.mois, ligne.annee), 1);
    Classement(position, ligne);

    MontreOperation(position - 1);
}

void Compte::EcritOperations(std::vector<oLigne> lignes)
{
    if (lignes.empty())
        return;
    modifie_ = true;
    // Written alone, every line but a first one into an empty register
    // puts it in date order first.
    if (TriListOperation != 1 && (operations_.ListCount() > 0 || lignes.size() > 1))
        TriParDateUp();
    const size_t existing = size_t(operations_.ListCount());
    const size_t added = lignes.size();

    // Decades of automatic operations repeat a few dates: each part is
    // padded once per distinct text.
    DatesPadded padded;
    std::vector<qint64> keys(added);
    for (size_t line = 0; line < added; ++line) {
        oLigne& ligne = lignes[line];
        ligne.jour = padded.part(ligne.jour, 2);
        ligne.mois = padded.part(ligne.mois, 2);
        ligne.annee = padded.part(ligne.annee, 4);
        keys[line] = CleDate(ligne.jour, ligne.mois, ligne.annee);
    }
    // A line written alone lands after every row of its date, those of the
    // lines written before it included: the new rows are added in that
    // order, then merged into the register when some belong before its end.
    std::vector<int> newOrder(added);
    std::iota(newOrder.begin(), newOrder.end(), 0);
    std::stable_sort(newOrder.begin(), newOrder.end(),
                     [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    const qint64 firstNewKey = keys[size_t(newOrder.front())];
    int lastWritten = int(existing)
                      + int(std::find(newOrder.begin(), newOrder.end(), int(added) - 1) - newOrder.begin());
    operations_.AddRowsByColumn(rowsByColumn(lignes, newOrder));
    lignes = {};

    std::vector<bool> isNew(existing + added, false);
    std::fill(isNew.begin() + qsizetype(existing), isNew.end(), true);
    if (existing > 0 && firstNewKey < cleDate(operations_.CellRef(int(existing) - 1, ColDate))) {
        std::vector<qint64> rowKeys(existing);
        for (size_t row = 0; row < existing; ++row)
            rowKeys[row] = cleDate(operations_.CellRef(int(row), ColDate));
        for (size_t at = 0; at < added; ++at)
            rowKeys.push_back(keys[size_t(newOrder[at])]);
        std::vector<int> order(existing + added);
        std::iota(order.begin(), order.end(), 0);
        std::inplace_merge(order.begin(), order.begin() + qsizetype(existing), order.end(),
                           [&rowKeys](int a, int b) { return rowKeys[size_t(a)] < rowKeys[size_t(b)]; });
        operations_.Reorder(order);
        const int lastAdded = lastWritten;
        for (size_t row = 0; row < order.size(); ++row) {
            isNew[row] = size_t(order[row]) >= existing;
            if (order[row] == lastAdded)
                lastWritten = int(row);
        }
    }
    numeroteRangs(isNew);
    MontreOperation(lastWritten);
}

QString Compte::DatesPadded::part(const QString& text, int digits)
{
    QHash<QString, QString>& known = digits == 2 ? twoDigits_ : fourDigits_;
    const auto found = known.constFind(text);
    if (found != known.cend())
        return *found;
    return *known.insert(text, routines::formatagedate(text, digits));
}

QList<QStringList> Compte::rowsByColumn(std::vector<oLigne>& lignes, const std::vector<int>& order)
{
    QList<QStringList> columns(ColRangJour + 1);
    for (QStringList& cells : columns)
        cells.reserve(qsizetype(order.size()));
    const oLigne* previous = nullptr;
    for (const int line : order) {
        oLigne& ligne = lignes[size_t(line)];
        // Rows of one date share its text.
        if (previous && previous->jour == ligne.jour && previous->mois == ligne.mois && previous->annee == ligne.annee)
            columns[ColDate].append(columns[ColDate].constLast());
        else
            columns[ColDate].append(ligne.jour + u'/' + ligne.mois + u'/' + ligne.annee);
        previous = &ligne;
        columns[ColPointage].append(std::move(ligne.pointage));
        columns[ColNature].append(std::move(ligne.nature));
        columns[ColDescription].append(std::move(ligne.description));
        columns[ColCategorie].append(std::move(ligne.code));
        columns[ColDebit].append(std::move(ligne.debit));
        columns[ColCredit].append(std::move(ligne.credit));
        columns[ColSolde].append(std::move(ligne.solde));
        columns[ColRangJour].append(QString());
    }
    return columns;
}

void Compte::numeroteRangs(const std::vector<bool>& isNew)
{
    // Each new row takes the rank after its same-day predecessor's, and the
    // following rows of its date move up one each, as Classement does for a
    // row written alone; the ranks then go to the list at once.
    const int count = operations_.ListCount();
    const int first = int(std::find(isNew.begin(), isNew.end(), true) - isNew.begin());
    if (first >= count)
        return;
    // Ranks repeat from one date to the next: their texts are shared.
    std::vector<QString> rankTexts;
    const auto rankText = [&rankTexts](qint64 rank) {
        constexpr qint64 kShared = 4096;
        if (rank < 0 || rank >= kShared)
            return QString::number(rank);
        while (qint64(rankTexts.size()) <= rank)
            rankTexts.push_back(QString::number(rankTexts.size()));
        return rankTexts[size_t(rank)];
    };
    QStringList ranks;
    ranks.reserve(count - first);
    QString previousRank = first > 0 ? operations_.Cell(first - 1, ColRangJour) : QString();
    bool following = false;
    for (int row = first; row < count; ++row) {
        const bool sameDate = memeJourQuePrecedente(row);
        if (isNew[size_t(row)]) {
            ranks.append(sameDate ? rankText(nombreEntier(previousRank) + 1) : QStringLiteral("1"));
            following = true;
        } else if (following && sameDate) {
            ranks.append(rankText(nombreEntier(previousRank) + 1));
        } else {
            following = false;
            ranks.append(operations_.CellRef(row, ColRangJour));
        }
        previousRank = ranks.constLast();
    }
    operations_.SetColumnCells(ColRangJour, first, ranks);
}

void Compte::Classement(qint32 position, const oLigne& ligne)
{
    const int count = operations_.ListCount();
    position = std::clamp(position, 1, count + 1);
    const int row = position - 1;
    const bool inserted = position != count + 1;
    if (inserted)
        operations_.InsertRow(row, ligne.pointage);
    else
        operations_.AddRow(ligne.pointage);

    operations_.SetCell(row, ColDate, ligne.jour + u'/' + ligne.mois + u'/' + ligne.annee);
    operations_.SetCell(row, ColNature, ligne.nature);
    operations_.SetCell(row, ColDescription, ligne.description);
    operations_.SetCell(row, ColCategorie, ligne.code);
    operations_.SetCell(row, ColDebit, ligne.debit);
    operations_.SetCell(row, ColCredit, ligne.credit);
    operations_.SetCell(row, ColSolde, ligne.solde);

    const auto nextRank = [this](int r) {
        return QString::number(nombreEntier(operations_.CellRef(r - 1, ColRangJour)) + 1);
    };
    operations_.SetCell(row, ColRangJour, memeJourQuePrecedente(row) ? nextRank(row) : QStringLiteral("1"));
    if (!inserted)
        return;
    for (int next = row + 1; next < operations_.ListCount() && memeJourQuePrecedente(next); ++next)
        operations_.SetCell(next, ColRangJour, nextRank(next));
}

qint32 Compte::CalIndex(const QString& jour, const QString& mois, const QString& annee)
{
    const int count = operations_.ListCount();
    if (count == 0)
        return 1;
    if (TriListOperation != 1)
        TriParDateUp();

    const qint64 key = CleDate(jour, mois, annee);
    int low = 1;
    int high = count;
    int probe = 1;
    qint64 probeKey = 0;
    do {
        probe = low + (high - low) / 2;
        probeKey = cleDate(operations_.CellRef(probe - 1, ColDate));
        if (key < probeKey)
            high = probe - 1;
        else
            low = probe + 1;
    } while (probeKey != key && high >= low);

    if (key < probeKey)
        return probe;
    if (probeKey < key)
        return probe + 1;
    int after = probe;
    while (after < count && memeJourQuePrecedente(after))
        ++after;
    return after + 1;
}

bool Compte::memeJourQuePrecedente(int row) const
{
    if (row <= 0)
        return false;
    const QString& previous = operations_.CellRef(row - 1, ColDate);
    const QString& date = operations_.CellRef(row, ColDate);
    return previous == date || cleDate(previous) == cleDate(date);
}

void Compte::RemplaceOperation(qint32 row, oLigne& ligne)
{
    operations_.RemoveRow(row);
    EcritOperation(ligne);
    modifie_ = true;
    NumOpEdit = -1;
}

void Compte::TriParDateUp()
{
    operations_.SetColumnSortDirection(ColDate, framework::ListBoxModel::SortAscending);
    // The heading handler sorts by date and, the order being the date order,
    // recomputes the running balances: no second pass over the register.
    operations_.PressHeader(ColDate);
    TriListOperation = 1;
}

void Compte::TriParDateUp(const std::vector<CleTri>& cles)
{
    if (cles.size() != size_t(operations_.ListCount()) || !std::is_sorted(cles.cbegin(), cles.cend())) {
        TriParDateUp();
        return;
    }
    // What the heading handler does when its sort finds the rows in order.
    operations_.SetColumnSortDirection(ColDate, framework::ListBoxModel::SortAscending);
    operations_.SetSortedColumn(ColDate);
    TriListOperation = 1;
    CalcSolde();
}

qint32 Compte::CalIndexDebut(const QString& jour, const QString& mois, const QString& annee)
{
    const qint64 key = CleDate(jour, mois, annee);
    qint32 position = CalIndex(jour, mois, annee);
    for (; position > 1; --position) {
        if (cleDate(operations_.CellRef(position - 2, ColDate)) < key)
            return position;
    }
    return 1;
}

qint32 Compte::CalIndexFin(const QString& jour, const QString& mois, const QString& annee)
{
    const qint64 key = CleDate(jour, mois, annee);
    qint32 position = CalIndex(jour, mois, annee);
    const qint32 count = operations_.ListCount();
    if (position > count)
        return count;
    const auto rowKey = [this](qint32 p) { return cleDate(operations_.CellRef(p - 1, ColDate)); };
    if (rowKey(position) > key) {
        while (position > 1) {
            --position;
            if (rowKey(position) <= key)
                return position;
        }
        return 0;
    }
    while (position < count) {
        ++position;
        if (rowKey(position) > key)
            return position - 1;
    }
    return count;
}

// ---- Balances ----

void Compte::CalcSolde()
{
    balances_.Update(FieldSoldeInit);
}

const framework::NumberSeparators& Compte::SeparateursSoldes() const
{
    return balances_.Separators();
}

void Compte::MontantsLus(int first, std::span<const double> debits, std::span<const double> credits,
                         std::span<const quint8> textes, const framework::NumberSeparators& separators)
{
    if (debits.size() == credits.size() && debits.size() == textes.size()) {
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
    if (const std::optional<double> number = operations_.CellNumber(row, column)) {
        if (separators == separateursMontants_)
            return *number;
        return routines::Util2Dble(operations_.Cell(row, column), separators);
    }
    return routines::Util2Dble(operations_.StoredCellRef(row, column), separators);
}

void Compte::CalcSoldeBanque()
{
    if (TriListOperation != 1)
        TriParDateUp();
    FieldSoldeBanque = routines::Dble2Util(balances_.CountedSum(FieldSoldeInit));
    balanceFieldsChanged();
}

void Compte::ChangeSoldeInit(const QString& solde)
{
    FieldSoldeInit = solde;
    modifie_ = true;
}

void Compte::SoldeBlanc()
{
    const int count = operations_.ListCount();
    for (int row = 0; row < count; ++row)
        operations_.SetCell(row, ColSolde, QString());
}

bool Compte::PointeSelection()
{
    const int first = operations_.ListIndex();
    int remaining = operations_.SelCount();
    const bool pointee = !EstPointee(operations_.CellRef(first, ColPointage));
    for (int row = first; remaining > 0 && row < operations_.ListCount(); ++row) {
        if (!operations_.Selected(row))
            continue;
        operations_.SetCell(row, ColPointage, pointee ? MarquePointee : QStringLiteral(" "));
        --remaining;
    }
    modifie_ = true;
    return pointee;
}

void Compte::ChangePointage(int row, bool pointee)
{
    operations_.SetCell(row, ColPointage, pointee ? MarquePointee : QStringLiteral(" "));
    modifie_ = true;
}

void Compte::SupprimeSelection()
{
    int remaining = operations_.SelCount();
    for (int row = qMax(operations_.ListIndex(), 0); remaining > 0 && row < operations_.ListCount();) {
        if (operations_.Selected(row)) {
            operations_.RemoveRow(row);
            --remaining;
        } else {
            ++row;
        }
    }
    modifie_ = true;
}

void Compte::ChangeBudget(const QStringList& lignes)
{
    NbBudget = static_cast<qint32>(lignes.size());
    // One spare entry after the lines, as the account has always held.
    ListeBudget = lignes;
    ListeBudget.append(QString());
    modifie_ = true;
}

void Compte::PlaceSaisie(qint32 left, qint32 top)
{
    modifie_ = true;
    SaisieLeft = left;
    SaisieTop = top;
}

void Compte::MarqueModifie()
{
    modifie_ = true;
}

void Compte::OublieModifications()
{
    modifie_ = false;
}

void Compte::AjouteOperations(const QList<QStringList>& rows)
{
    if (rows.isEmpty())
        return;
    operations_.AddRowsCells(rows);
    CalcSolde();
    CalcSoldeBanque();
    modifie_ = true;
}

// ---- Sorting of the register list ----

namespace {
Compte::CleTri cleTriDate(const framework::ListBoxModel& list, int row)
{
    return Compte::CleTriDate(list.StoredCellRef(row, Compte::ColDate), list.StoredCellRef(row, Compte::ColRangJour));
}

bool colonneTexte(int column)
{
    return column == Compte::ColPointage || column == Compte::ColNature || column == Compte::ColDescription
           || column == Compte::ColCategorie;
}

// Each row's place among the distinct texts of the column ordered ignoring
// case, texts equal but for case sharing one: compared as numbers, the
// places order the rows as their texts compared ignoring case do. A
// register repeats a few hundred descriptions, so a sort of a million rows
// compares a few hundred texts instead of twenty million pairs.
std::vector<int> placesDesTextes(const framework::ListBoxModel& list, int column)
{
    const int count = list.ListCount();
    std::vector<int> places(static_cast<size_t>(count));
    QHash<QString, int> numeros;
    QStringList distincts;
    const QString* precedent = nullptr;
    for (int row = 0; row < count; ++row) {
        const QString& text = list.CellRef(row, column);
        // Rows read from a document share their repeated texts.
        if (precedent && precedent->constData() == text.constData() && precedent->size() == text.size()) {
            places[size_t(row)] = places[size_t(row) - 1];
            continue;
        }
        precedent = &text;
        const auto found = numeros.constFind(text);
        if (found != numeros.cend()) {
            places[size_t(row)] = *found;
            continue;
        }
        places[size_t(row)] = int(distincts.size());
        numeros.insert(text, int(distincts.size()));
        distincts.append(text);
    }
    std::vector<int> ordre(size_t(distincts.size()));
    std::iota(ordre.begin(), ordre.end(), 0);
    std::sort(ordre.begin(), ordre.end(), [&distincts](int a, int b) {
        return QString::compare(distincts[a], distincts[b], Qt::CaseInsensitive) < 0;
    });
    std::vector<int> place(ordre.size());
    int courante = 0;
    for (size_t at = 0; at < ordre.size(); ++at) {
        if (at > 0 && QString::compare(distincts[ordre[at - 1]], distincts[ordre[at]], Qt::CaseInsensitive) != 0)
            ++courante;
        place[size_t(ordre[at])] = courante;
    }
    for (int& numero : places)
        numero = place[size_t(numero)];
    return places;
}
} // namespace

bool Compte::ListOperation_CompareRows(int row1, int row2, int column, int& result)
{
    const size_t count = size_t(operations_.ListCount());
    bool after = false;
    if (column == ColDate) {
        // Date first, then the same-day rank; compared as a pair so that no
        // rank, however large, reaches into the next day.
        after = dateSortKeys_.size() == count ? dateSortKeys_[size_t(row1)] > dateSortKeys_[size_t(row2)]
                                              : cleTriDate(operations_, row1) > cleTriDate(operations_, row2);
    } else if (column == ColDebit || column == ColCredit || column == ColSolde) {
        after = amountSortKeys_.size() == count ? amountSortKeys_[size_t(row1)] > amountSortKeys_[size_t(row2)]
                                                : routines::Util2Dble(operations_.CellRef(row1, column))
                                                      > routines::Util2Dble(operations_.CellRef(row2, column));
    } else if (colonneTexte(column) && textSortKeys_.size() == count) {
        after = textSortKeys_[size_t(row1)] > textSortKeys_[size_t(row2)];
    } else {
        return false;
    }
    result = after ? 1 : -1;
    return true;
}

void Compte::prepareSortKeys(int column)
{
    // Let go, not only emptied: at a million rows they weigh 28 MB.
    dateSortKeys_ = {};
    amountSortKeys_ = {};
    textSortKeys_ = {};
    const int count = operations_.ListCount();
    if (column == ColDate) {
        dateSortKeys_.resize(size_t(count));
        framework::ParallelChunks::Run(count, framework::ParallelChunks::ChunkCount(count),
                                       [this](qsizetype first, qsizetype end, int) {
                                           for (qsizetype row = first; row < end; ++row)
                                               dateSortKeys_[size_t(row)] = cleTriDate(operations_, int(row));
                                       });
    } else if (column == ColDebit || column == ColCredit || column == ColSolde) {
        amountSortKeys_.reserve(size_t(count));
        const auto separators = framework::NumberSeparators::System();
        // A balance's text is made for the key and not kept (Cell): the
        // register keeps the texts of the balances it shows, not of all.
        for (int row = 0; row < count; ++row)
            amountSortKeys_.push_back(column == ColSolde
                                          ? routines::Util2Dble(operations_.Cell(row, column), separators)
                                          : montant(row, column, separators));
    } else if (colonneTexte(column)) {
        textSortKeys_ = placesDesTextes(operations_, column);
    }
}

bool Compte::ListOperation_HeaderPressed(int column)
{
    TriListOperation = column == ColDate
                               && operations_.ColumnSortDirection(ColDate) == framework::ListBoxModel::SortAscending
                           ? 1
                           : 0;
    operations_.SetSortedColumn(column);
    // The list compares rows by their places before the sort, so keys read
    // beforehand stay right until it ends.
    prepareSortKeys(column);
    operations_.Sort();
    prepareSortKeys(-1);
    if (TriListOperation == 1)
        CalcSolde();
    return true;
}

// ---- The user's gestures on the register list ----

void Compte::SelectionneOperation(int row)
{
    operations_.SetListIndex(row);
}

void Compte::ChangeSelection(int row, bool selected)
{
    operations_.SetSelected(row, selected);
}

void Compte::DefileRegistre(int row)
{
    operations_.SetScrollPosition(row);
}

void Compte::MontreOperation(int row)
{
    const int top = operations_.ScrollPosition();
    if (row < top || row >= top + operations_.VisibleRowCount())
        operations_.SetScrollPosition(row);
}

void Compte::TrieRegistre(int column)
{
    operations_.PressHeader(column);
}

void Compte::TrieRegistre(int column, int direction)
{
    operations_.SetColumnSortDirection(column, direction);
    operations_.PressHeader(column);
}

void Compte::LieVueRegistre(HandlersRegistre handlers)
{
    operations_.CellBackgroundColor = std::move(handlers.fond);
    operations_.CellTextPaint = std::move(handlers.texte);
    operations_.DoubleClick = std::move(handlers.doubleClic);
    operations_.Change = std::move(handlers.selection);
}

// ---- Automatic operations ----

void Compte::AjouteOpAuto()
{
    AjouteOpAuto(CleMois(framework::Clock::Today()));
}

void Compte::AjouteOpAuto(qint64 cleMoisCourant, const AvancementOpAuto& avancement)
{
    const qint32 dateAutoAvant = gDateAuto;
    // A key that is no month would make the loop write every month since
    // year 1: only the current month is then due.
    if (!estCleMois(gDateAuto))
        gDateAuto = framework::ToInt32(double(cleMoisCourant - 1));
    const int moisDus = nombreMoisApres(gDateAuto, cleMoisCourant);
    int moisFaits = 0;
    std::vector<oLigne> lignes;
    if (moisDus > 0)
        lignes.reserve(size_t(moisDus) * size_t(FieldOpAutoMois.ListCount() + FieldOpAutoAnnee.ListCount()));
    while (gDateAuto < cleMoisCourant) {
        ++gDateAuto;
        const QString cle = QString::number(gDateAuto);
        const QString mois = cle.right(2);
        const QString annee = cle.left(4);
        if (mois >= QLatin1String("01") && mois <= QLatin1String("12")) {
            lignesOpAutoAnnee(mois, annee, lignes);
            lignesOpAutoMois(mois, annee, lignes);
            if (avancement && !avancement(++moisFaits, moisDus)) {
                gDateAuto = dateAutoAvant;
                return;
            }
        }
    }
    EcritOperations(std::move(lignes));
}

void Compte::EcritOpAutoMois(const QString& mois, const QString& annee)
{
    std::vector<oLigne> lignes;
    lignesOpAutoMois(mois, annee, lignes);
    EcritOperations(std::move(lignes));
}

void Compte::EcritOpAutoAnnee(const QString& mois, const QString& annee)
{
    std::vector<oLigne> lignes;
    lignesOpAutoAnnee(mois, annee, lignes);
    EcritOperations(std::move(lignes));
    CalcSolde();
}

void Compte::lignesOpAutoMois(const QString& mois, const QString& annee, std::vector<oLigne>& lignes) const
{
    const int count = FieldOpAutoMois.ListCount();
    for (int row = 0; row < count; ++row) {
        oLigne ligne = OpAutoDeLigne(FieldOpAutoMois, row);
        ligne.pointage = QString();
        ligne.jour = jourDansLeMois(ligne.jour.left(2), mois, annee);
        ligne.mois = mois;
        ligne.annee = annee;
        lignes.push_back(std::move(ligne));
    }
}

void Compte::lignesOpAutoAnnee(const QString& mois, const QString& annee, std::vector<oLigne>& lignes) const
{
    const double moisVoulu = framework::Val(mois);
    const int count = FieldOpAutoAnnee.ListCount();
    for (int row = 0; row < count; ++row) {
        oLigne ligne = OpAutoDeLigne(FieldOpAutoAnnee, row);
        ligne.pointage = QString();
        ligne.annee = annee;
        const QString& moisChoisis = FieldOpAutoAnnee.CellRef(row, ColAutoMoisChoisis);
        for (qsizetype at = 0; at < moisChoisis.size(); at += 2) {
            const QString piece = moisChoisis.mid(at, 2);
            if (framework::Val(piece) != moisVoulu)
                continue;
            ligne.mois = piece;
            ligne.jour = jourDansLeMois(FieldOpAutoAnnee.CellRef(row, ColAutoJour).left(2), piece, annee);
            if (FieldOpAutoAnnee.CellRef(row, ColAutoMarque) == MarqueBip)
                Erreurs::JoueSon(QStringLiteral("Blow"));
            lignes.push_back(ligne);
        }
    }
}

void Compte::CorrigeDateAuto(qint64 cleMoisCourant)
{
    const qint32 moisPrecedent = framework::ToInt32(double(cleMoisCourant - 1));
    if (!estCleMois(gDateAuto))
        gDateAuto = moisPrecedent;
    // With nothing to write, a key left far behind would make the first
    // automatic operation added years later be written for every month since.
    if (FieldOpAutoMois.ListCount() == 0 && FieldOpAutoAnnee.ListCount() == 0 && gDateAuto < moisPrecedent)
        gDateAuto = moisPrecedent;
}

void Compte::RattrapeOpAutos(qint64 cleMoisCourant)
{
    CorrigeDateAuto(cleMoisCourant);
    if (FieldOpAutoMois.ListCount() == 0 && FieldOpAutoAnnee.ListCount() == 0)
        return;
    const qint64 retard = cleMoisCourant - gDateAuto;
    if (retard >= 2)
        promptDueAutomaticOperations();
    else if (retard == 1)
        AjouteOpAuto(cleMoisCourant);
    CalcSolde();
}

// ---- Hooks of the register window ----

void Compte::promptDueAutomaticOperations()
{
}

QObject* Compte::errorWindow() const
{
    return nullptr;
}

void Compte::balanceFieldsChanged()
{
}

void Compte::modifiedChanged()
{
}

QString Compte::askSaveFileName(const QString&)
{
    return QString();
}

bool Compte::confirmOverwriteChangedFile()
{
    return false;
}

QStringList Compte::otherAccountFiles() const
{
    return {};
}
