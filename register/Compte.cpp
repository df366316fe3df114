/*
 * Keeps one account's register and what is saved with it: the operations list, the monthly and
 * yearly stores of automatic operations, budget lines, entry defaults and window places. While
 * triListOperation_ is 1 the register is in ascending date order, and a rank column numbers the
 * rows of one day from 1; single lines go through CalIndex and Classement, batches through
 * EcritOperations, which sorts, appends and merges them in one pass. Dates compare through integer
 * keys yyyymmdd. Every edit sets modifie_, whose changes reach the host window, or a do-nothing
 * host when none is set.
 */
#include "register/Compte.h"

#include "framework/core/NumberText.h"
#include "framework/core/TextColumn.h"
#include "register/NombreEntier.h"
#include "text/AmountText.h"
#include "text/DateText.h"

#include <QFileInfo>
#include <QHash>
#include <QStringView>
#include <algorithm>
#include <numeric>

namespace {

// Whether a store holds exactly rows, as ReplaceAutomaticOperations would
// write them: the cells a row does not give are empty, its mark " ".
bool memesLignesOpAuto(const framework::ListBoxModel& store, const QList<QStringList>& rows)
{
    // A different row count is a change found without reading a cell.
    if (store.ListCount() != rows.size())
        return false;
    for (int row = 0; row < store.ListCount(); ++row) {
        const QStringList& cells = rows.at(row);
        if (cells.size() > store.ColumnCount())
            return false;
        for (int column = 0; column < store.ColumnCount(); ++column) {
            // Example: with five columns the row {"x", "a"} matches cells "x", "a", "", "", "",
            // and the row {} matches " ", "", "", "", "".
            const QString written = column < cells.size() ? cells.at(column)
                                    : column == 0         ? QStringLiteral(" ")
                                                          : QString();
            if (store.CellRef(row, column) != written)
                return false;
        }
    }
    return true;
}

bool estChiffre(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Dates are written "dd/mm/yyyy" on every row: read in place when they are,
// the general reading otherwise.
qint64 cleDate(QStringView dateText)
{
    // The digit at a position as its number, from its UTF-16 code.
    const auto chiffre = [&dateText](int at) { return qint64(dateText[at].unicode() - u'0'); };
    // Only the eight digit positions are tested; the separators at 2 and 5 may be any character.
    // Example: "05/03/2024" gives 2024 * 10000 + 3 * 100 + 5 = 20240305, so keys order as dates
    // do.
    if (dateText.size() == 10 && estChiffre(dateText[0]) && estChiffre(dateText[1]) && estChiffre(dateText[3])
        && estChiffre(dateText[4]) && estChiffre(dateText[6]) && estChiffre(dateText[7]) && estChiffre(dateText[8])
        && estChiffre(dateText[9]))
        return ((chiffre(6) * 10 + chiffre(7)) * 100 + chiffre(8) * 10 + chiffre(9)) * 10000
               + (chiffre(3) * 10 + chiffre(4)) * 100 + chiffre(0) * 10 + chiffre(1);
    // Other texts, such as "5/3/2024", go through nombreEntier on the last four characters, the
    // two from index 3 and the first two.
    return nombreEntier(dateText.right(4)) * 10000 + nombreEntier(dateText.mid(3, 2)) * 100
           + nombreEntier(dateText.left(2));
}

} // namespace

// A character compared, not texts, for the bank balance reads the mark of
// every row.
bool Compte::EstPointee(const QString& marque)
{
    // Only a single "X" or "x" counts as marked; " " and an empty text do not.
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
    : opAutoMois_(NbColonnesOpAutoMois), opAutoAnnee_(NbColonnesOpAutoAnnee), operations_(NbColonnesOperation),
      balances_(operations_, {ColPointage, ColDebit, ColCredit, ColSolde}, &Compte::EstPointee,
                [this](int row, int column, const framework::NumberSeparators& separators) {
                    return montant(row, column, separators);
                }),
      ordreDate_(operations_, ColDate, ColRangJour)
{
    operations_.SetColumnWidths(LargeursColonnes);
    // Sorting and heading presses of the list are routed to this account's handlers.
    operations_.CompareRows = [this](int row1, int row2, int column, int& result) {
        return ListOperation_CompareRows(row1, row2, column, result);
    };
    operations_.HeaderPressed = [this](int column) { return ListOperation_HeaderPressed(column); };
    // Each change in the description column reports its text and a count change to descriptions_.
    operations_.WatchColumnTexts(ColDescription,
                                 [this](const QString& text, qsizetype delta) { descriptions_.Change(text, delta); });
    // The host hears of changes of modifie_ through modifiedChanged.
    modifie_.OnChange([this] { host().modifiedChanged(); });
}

Compte::~Compte() = default;

qint64 Compte::CleMois(const QDate& date)
{
    // Example: March 2024 gives 202403.
    return qint64(date.year()) * 100 + date.month();
}

qint64 Compte::CleDate(const QString& dateText)
{
    return cleDate(dateText);
}

qint64 Compte::CleDate(const QString& jour, const QString& mois, const QString& annee)
{
    // The same key as cleDate from separate parts: "5", "3", "2024" give 20240305.
    return nombreEntier(annee) * 10000 + nombreEntier(mois) * 100 + nombreEntier(jour);
}

Compte::CleTri Compte::CleTriDate(const QString& dateText, const QString& rangText)
{
    // A CleTri pairs a row's date key with its rank in the day.
    return {cleDate(dateText), nombreEntier(rangText)};
}

// ---- Register rows and date order ----

void Compte::EcritOperation(oLigne& ligne)
{
    modifie_ = true;
    // The parts are padded to 2, 2 and 4 digits before the date text and the key are made from
    // them.
    ligne.jour = routines::formatagedate(ligne.jour, 2);
    ligne.mois = routines::formatagedate(ligne.mois, 2);
    ligne.annee = routines::formatagedate(ligne.annee, 4);
    // CalIndex answers a 1-based position, kept at least 1; MontreOperation takes a 0-based row,
    // hence the - 1.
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
    if (triListOperation_ != 1 && (operations_.ListCount() > 0 || lignes.size() > 1))
        TriParDateUp();
    const size_t existing = size_t(operations_.ListCount());
    const size_t added = lignes.size();

    // Decades of automatic operations repeat a few dates: each part is
    // padded once per distinct text.
    DatesPadded padded;
    // Keys are taken from the padded parts before rowsByColumn moves the other fields out.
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
    // A stable sort keeps lines of one date in the order given. Example: keys 20240310, 20240301,
    // 20240310 give the order 1, 0, 2.
    std::stable_sort(newOrder.begin(), newOrder.end(),
                     [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    // The smallest new key, tested below against the last existing row.
    const qint64 firstNewKey = keys[size_t(newOrder.front())];
    int lastWritten = int(existing)
                      + int(std::find(newOrder.begin(), newOrder.end(), int(added) - 1) - newOrder.begin());
    // rowsByColumn moves the texts out of lignes; only their date parts stay readable.
    operations_.AddRowsByColumn(rowsByColumn(lignes, newOrder));
    descriptions_.Settle();
    // Frees what is left of the lines before the merge.
    lignes = {};

    // Marks the appended rows as new; redone below when the rows are merged.
    std::vector<bool> isNew(existing + added, false);
    std::fill(isNew.begin() + qsizetype(existing), isNew.end(), true);
    // When the first new key is not below the last existing row's key, the appended rows already
    // follow the date order and no merge is needed.
    if (existing > 0 && firstNewKey < cleDate(operations_.CellRef(int(existing) - 1, ColDate))) {
        std::vector<qint64> rowKeys(existing);
        for (size_t row = 0; row < existing; ++row)
            rowKeys[row] = cleDate(operations_.CellRef(int(row), ColDate));
        for (size_t at = 0; at < added; ++at)
            rowKeys.push_back(keys[size_t(newOrder[at])]);
        std::vector<int> order(existing + added);
        std::iota(order.begin(), order.end(), 0);
        // inplace_merge is stable: an existing row stays before a new row of equal key, so new
        // lines come after every existing row of their date.
        std::inplace_merge(order.begin(), order.begin() + qsizetype(existing), order.end(),
                           [&rowKeys](int a, int b) { return rowKeys[size_t(a)] < rowKeys[size_t(b)]; });
        operations_.Reorder(order);
        const int lastAdded = lastWritten;
        for (size_t row = 0; row < order.size(); ++row) {
            // order[k] is read as the former index of the row now at k: indexes from existing on
            // are new rows.
            isNew[row] = size_t(order[row]) >= existing;
            // lastWritten follows that row to its merged place.
            if (order[row] == lastAdded)
                lastWritten = int(row);
        }
    }
    // Ranks are given to the new rows and to the old rows that follow them on their dates.
    numeroteRangs(isNew);
    MontreOperation(lastWritten);
}

QString Compte::DatesPadded::part(const QString& text, int digits)
{
    // Any digit count other than 2 uses the four-digit cache.
    QHash<QString, QString>& known = digits == 2 ? twoDigits_ : fourDigits_;
    const auto found = known.constFind(text);
    if (found != known.cend())
        return *found;
    // Each distinct text is padded once; later calls answer the cached result.
    return *known.insert(text, routines::formatagedate(text, digits));
}

QList<QStringList> Compte::rowsByColumn(std::vector<oLigne>& lignes, const std::vector<int>& order)
{
    // One list per column up to the rank column, filled in the order given.
    QList<QStringList> columns(ColRangJour + 1);
    for (QStringList& cells : columns)
        cells.reserve(qsizetype(order.size()));
    // previous points into lignes, whose size does not change here; its date parts are never moved
    // out, so they stay comparable.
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
        // The rank is left empty for numeroteRangs to fill.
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
    // Rows before the first new one keep their ranks untouched.
    const int first = int(std::find(isNew.begin(), isNew.end(), true) - isNew.begin());
    if (first >= count)
        return;
    // Ranks repeat from one date to the next: their texts are shared.
    std::vector<QString> rankTexts;
    const auto rankText = [&rankTexts](qint64 rank) {
        // Ranks 0 to 4095 reuse one cached text each; others get a fresh text.
        constexpr qint64 kShared = 4096;
        if (rank < 0 || rank >= kShared)
            return QString::number(rank);
        while (qint64(rankTexts.size()) <= rank)
            rankTexts.push_back(QString::number(rankTexts.size()));
        return rankTexts[size_t(rank)];
    };
    QStringList ranks;
    ranks.reserve(count - first);
    // The rank of the row above the first new one, so a new row of its date goes on from it.
    QString previousRank = first > 0 ? operations_.Cell(first - 1, ColRangJour) : QString();
    bool following = false;
    for (int row = first; row < count; ++row) {
        const bool sameDate = memeJourQuePrecedente(row);
        if (isNew[size_t(row)]) {
            // Example: with rank 2 on 05/03 above, a new row on 05/03 gets 3 and a new row on
            // 06/03 gets 1.
            ranks.append(sameDate ? rankText(nombreEntier(previousRank) + 1) : QStringLiteral("1"));
            following = true;
        } else if (following && sameDate) {
            // An old row that follows new rows on their date moves one past the row above it.
            ranks.append(rankText(nombreEntier(previousRank) + 1));
        } else {
            // The first old row on another date ends the run; it and the later old rows keep their
            // ranks until another new row.
            following = false;
            ranks.append(operations_.CellRef(row, ColRangJour));
        }
        previousRank = ranks.constLast();
    }
    // The ranks from the first new row on are written in one call.
    operations_.SetColumnCells(ColRangJour, first, ranks);
}

void Compte::Classement(qint32 position, const oLigne& ligne)
{
    const int count = operations_.ListCount();
    // Positions run from 1 to count + 1, the last meaning after every row.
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
    // Example: rows of 05/03 ranked 1, 2, 3; inserting at position 2 gives the new row rank 2, and
    // the following rows of 05/03 become 3 and 4.
    operations_.SetCell(row, ColRangJour, memeJourQuePrecedente(row) ? nextRank(row) : QStringLiteral("1"));
    // An appended row has no following rows to renumber.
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
    // The search below needs ascending date order.
    if (triListOperation_ != 1)
        TriParDateUp();

    const qint64 key = CleDate(jour, mois, annee);
    // The search runs over positions 1 to count; the row read is probe - 1.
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

    // With no equal date, the line goes before a larger probe or after a smaller one.
    if (key < probeKey)
        return probe;
    if (probeKey < key)
        return probe + 1;
    // Walks past the rows of the matched date. Example: keys 10, 20, 20, 30 and key 20: probe 2
    // matches, position 3 is also 20, and the answer 4 puts the line before the 30.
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
    // Equal texts answer at once; otherwise keys compare, so "5/3/2024" and "05/03/2024" are one
    // day.
    return previous == date || cleDate(previous) == cleDate(date);
}

void Compte::RemplaceOperation(qint32 row, oLigne& ligne)
{
    // Writing the line again through EcritOperation puts it where its date, perhaps a new one,
    // belongs.
    operations_.RemoveRow(row);
    EcritOperation(ligne);
    modifie_ = true;
    numOpEdit_ = -1;
}

void Compte::TriParDateUp()
{
    operations_.SetColumnSortDirection(ColDate, framework::ListBoxModel::SortAscending);
    // The heading handler sorts by date and, the order being the date order,
    // recomputes the running balances: no second pass over the register.
    operations_.PressHeader(ColDate);
    triListOperation_ = 1;
}

void Compte::TriParDateUp(const std::vector<CleTri>& cles)
{
    // Falls back to a full sort when the keys do not cover every row or are out of CleTri order.
    if (cles.size() != size_t(operations_.ListCount()) || !std::is_sorted(cles.cbegin(), cles.cend())) {
        TriParDateUp();
        return;
    }
    // What the heading handler does when its sort finds the rows in order.
    operations_.SetColumnSortDirection(ColDate, framework::ListBoxModel::SortAscending);
    operations_.SetSortedColumn(ColDate);
    triListOperation_ = 1;
    // Balances are then recomputed, as the heading handler would after its sort.
    CalcSolde();
}

qint32 Compte::CalIndexDebut(const QString& jour, const QString& mois, const QString& annee)
{
    const qint64 key = CleDate(jour, mois, annee);
    qint32 position = CalIndex(jour, mois, annee);
    // Steps back over rows of the same date. Example: keys 10, 20, 20, 30 and key 20: CalIndex
    // gives 4, rows at positions 3 and 2 hold 20, position 1 holds 10, so the answer is 2.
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
    // A CalIndex answer past the end gives count, the last row.
    if (position > count)
        return count;
    const auto rowKey = [this](qint32 p) { return cleDate(operations_.CellRef(p - 1, ColDate)); };
    // Example: keys 10, 20, 20, 30 and key 20: position 4 holds 30, so the walk back stops at 3,
    // the last row of that date; 0 means every row is later.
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

// ---- User edits ----

bool Compte::PointeSelection()
{
    const int first = operations_.ListIndex();
    int remaining = operations_.SelCount();
    // The first selected row decides: if it is unmarked every selected row gets marked, otherwise
    // every selected row is cleared; the new state is returned.
    const bool pointee = !EstPointee(operations_.CellRef(first, ColPointage));
    // Stops once as many rows as SelCount have been changed.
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
            // After a removal the next row moves up to the same index, so row is not advanced.
            operations_.RemoveRow(row);
            --remaining;
        } else {
            ++row;
        }
    }
    modifie_ = true;
}

void Compte::SupprimeOperations()
{
    if (triListOperation_ != 1) {
        operations_.SetColumnSortDirection(ColDate, framework::ListBoxModel::SortAscending);
        if (retourneOrdreDate(true))
            modifie_ = true;
        else
            SupprimeSelection();
    } else {
        SupprimeSelection();
    }
    // Both balances are recomputed whatever path the deletion took.
    CalcSoldeBanque();
    CalcSolde();
}

void Compte::ChangeBudget(const QStringList& lignes)
{
    nbBudget_ = static_cast<qint32>(lignes.size());
    // One spare entry after the lines, as the account has always held.
    listeBudget_ = lignes;
    // The spare entry is never returned: LignesBudget reads only nbBudget_ entries.
    listeBudget_.append(QString());
    modifie_ = true;
}

void Compte::PlaceSaisie(qint32 left, qint32 top)
{
    modifie_ = true;
    saisieLeft_ = left;
    saisieTop_ = top;
}

void Compte::MarqueModifie()
{
    modifie_ = true;
}

void Compte::OublieModifications()
{
    modifie_ = false;
}

bool Compte::AjouteOperations(std::vector<ColonnesDOperations> parts,
                              const std::function<bool(qint64 done, qint64 total)>& continuer)
{
    qint64 rows = 0;
    for (const ColonnesDOperations& columns : parts) {
        // A part's row count is its longest column.
        qsizetype partRows = 0;
        for (const framework::TextColumn& cells : columns)
            partRows = std::max(partRows, cells.Size());
        rows += partRows;
    }
    if (rows == 0)
        return true;
    // The rows added count once, their descriptions ordered once more, and
    // the balances, which cannot stop, the last third.
    const qint64 total = 3 * rows;
    // With no callback the work never stops.
    const auto goesOn = [&continuer, total](qint64 done) { return !continuer || continuer(done, total); };
    if (!goesOn(0))
        return false;
    const int existing = operations_.ListCount();
    // The account changes only once the rows are all added: heard while
    // they were added, or their descriptions ordered, the rows leave again.
    const auto undo = [this, existing] {
        std::vector<int> kept(size_t(existing), 0);
        std::iota(kept.begin(), kept.end(), 0);
        // Keeps the old rows only, in their order, and frees what the added rows held.
        operations_.Reorder(kept);
        operations_.Compact();
        descriptions_.Compact();
        return false;
    };
    for (ColonnesDOperations& columns : parts) {
        operations_.AddRowsByColumn(std::move(columns));
        // Each part's columns are released once added.
        columns = ColonnesDOperations();
        if (!goesOn(operations_.ListCount() - existing))
            return undo();
    }
    const auto ordering = [&goesOn, rows](qsizetype done, qsizetype texts) {
        // Example: with 1000 rows, 30 of 120 texts ordered reports 1000 + 250 = 1250.
        return goesOn(rows + rows * done / std::max<qsizetype>(texts, 1));
    };
    if (!descriptions_.Settle(ordering) || !goesOn(2 * rows))
        return undo();
    // Balances are computed only once every added row stays.
    CalcSolde();
    CalcSoldeBanque();
    modifie_ = true;
    return true;
}

// ---- The rest of the document ----

const framework::ListBoxModel& Compte::Store(AutomaticOperations kind) const
{
    // Monthly picks the monthly store; any other kind gives the yearly one.
    return kind == AutomaticOperations::Monthly ? opAutoMois_ : opAutoAnnee_;
}

framework::ListBoxModel& Compte::store(AutomaticOperations kind)
{
    return kind == AutomaticOperations::Monthly ? opAutoMois_ : opAutoAnnee_;
}

void Compte::ReplaceAutomaticOperations(AutomaticOperations kind, const QList<QStringList>& rows)
{
    framework::ListBoxModel& target = store(kind);
    // The list writes its rows back on closing too: only a change is one.
    if (memesLignesOpAuto(target, rows))
        return;
    target.DeleteAllRows();
    for (int row = 0; row < rows.size(); ++row) {
        // Each row starts with " " in column 0; its own cells then overwrite from column 0 on.
        target.AddRow(QStringLiteral(" "));
        const QStringList& cells = rows.at(row);
        for (int column = 0; column < cells.size(); ++column)
            target.SetCell(row, column, cells.at(column));
    }
    MarqueModifie();
}

void Compte::RemoveAutomaticOperation(AutomaticOperations kind, int row)
{
    store(kind).RemoveRow(row);
    MarqueModifie();
}

void Compte::SetFile(const QString& path)
{
    const QFileInfo file(path);
    // The path is kept absolute, and the title is its file name alone.
    myFile_ = file.absoluteFilePath();
    title_ = file.fileName();
}

void Compte::AssumeDateOrder()
{
    triListOperation_ = 1;
}

void Compte::AutomaticOperationsWrittenFor(qint64 cleMois)
{
    const qint32 before = dateAuto_;
    // dateAuto_ only moves forward: a month key at or below it changes nothing and nothing is
    // reported.
    dateAuto_ = qint32(std::max<qint64>(dateAuto_, cleMois));
    signaleDernierMoisEcrit(before);
}

void Compte::SetChequeNumber(const QString& numero)
{
    numeroCheque_ = numero;
}

void Compte::SetEntryDay(const QString& jour)
{
    jourSaisie_ = jour;
}

void Compte::SetEntryMonth(const QString& mois)
{
    moisSaisie_ = mois;
}

void Compte::SetEntryYear(const QString& annee)
{
    anneeSaisie_ = annee;
}

QStringList Compte::LignesBudget() const
{
    // The count is clamped, so a negative or too large nbBudget_ still gives a valid part.
    return listeBudget_.mid(0, std::clamp<qsizetype>(nbBudget_, 0, listeBudget_.size()));
}

void Compte::KeepEntryPlace(qint32 left, qint32 top)
{
    // Unlike PlaceSaisie, this leaves the account unmodified.
    saisieLeft_ = left;
    saisieTop_ = top;
}

void Compte::KeepMonthlyEntryPlace(qint32 left, qint32 top)
{
    saisieAutoMensLeft_ = left;
    saisieAutoMensTop_ = top;
}

void Compte::EditInitialBalance(const QString& solde)
{
    soldeInit_ = solde;
}

void Compte::KeepWindowFrame(const Frame& frame)
{
    frame_ = frame;
}

void Compte::SetUpNew(const QDate& today)
{
    saisieLeft_ = 650;
    saisieTop_ = 50;
    saisieAutoMensLeft_ = 650;
    saisieAutoMensTop_ = 50;
    soldeInit_ = routines::Asc2UtilSple(QStringLiteral("123456.78"));
    soldeBanque_ = soldeInit_;
    jourSaisie_ = QString::number(today.day());
    moisSaisie_ = QString::number(today.month());
    anneeSaisie_ = QString::number(today.year());
    numeroCheque_ = QStringLiteral("123456");
    // In January the month part is 00: the month before January to the
    // writing of automatic operations.
    dateAuto_ = today.year() * 100 + today.month() - 1;
    triListOperation_ = 1;
    modifie_ = false;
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
    // Scrolls only when the row is outside the visible rows, then puts it at the top.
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
    // The handlers are moved into the list model, which calls them from then on.
    operations_.CellBackgroundColor = std::move(handlers.fond);
    operations_.CellTextPaint = std::move(handlers.texte);
    operations_.DoubleClick = std::move(handlers.doubleClic);
    operations_.Change = std::move(handlers.selection);
}

// ---- The window showing the account ----

void Compte::SetHost(CompteHost* host)
{
    host_ = host;
}

CompteHost& Compte::host() const
{
    // What an account shown by no window is answered.
    static CompteHost nobody;
    return host_ ? *host_ : nobody;
}

void Compte::signaleDernierMoisEcrit(qint32 before) const
{
    // Only an actual change of dateAuto_ is reported to the host.
    if (dateAuto_ != before)
        host().lastMonthWrittenChanged();
}
