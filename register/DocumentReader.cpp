#include "register/DocumentReader.h"

#include "framework/core/NumberText.h"
#include "framework/core/TextInputStream.h"
#include "register/Compte.h"
#include "settings/Settings.h"
#include "text/AmountText.h"

#include <algorithm>

namespace {

bool estPointee(const QString& marque)
{
    return marque == QLatin1String("X") || marque == QLatin1String("x");
}

// The n-th entry (from 1) of a text split at commas; "" when there is none.
QString nthField(const QStringList& entries, int number)
{
    return number <= entries.size() ? entries.at(number - 1) : QString();
}

// A same-day rank in display form but never grouped: the ordering and the
// writer take the whole number at the start of the cell, which a thousands
// separator ("1 000,00") would cut short.
QString rankText(const QString& text)
{
    const double rank = routines::File2Dble(text);
    return rank == 0 ? QString() : routines::Dble2UtilSple(rank);
}

} // namespace

DocumentReader::DocumentReader(Compte& compte)
    : compte_(compte),
      texts_([this](QByteArrayView bytes) { return decodedText(bytes); }),
      ranks_([](QByteArrayView bytes) { return rankText(QString::fromUtf8(bytes)); })
{
}

void DocumentReader::Read(framework::TextInputStream& stream, const QDate& today)
{
    stream_ = &stream;
    today_ = today;
    separators_ = framework::NumberSeparators::System();
    version_ = readNumber();
    oldest_ = version_ >= 0;

    qint64 count = version_;
    if (!oldest_) {
        readColumnWidths();
        count = readCount();
    }
    readOperations(count);
    readBalancesAndEntryDate();
    readMonthly();
    readYearly();
    readStatisticsAndFrames();
    readMonthKey();

    setEntryDateToToday();
    convertOlderAmounts();
    positionList();
    compte_.RattrapeOpAutos(Compte::CleMois(today_));
    if (version_ > AvecCategories)
        compte_.UtiliserLibelleCategories();
    readBudget();
    compte_.InitlbIndex();
    stream_ = nullptr;
}

// ---- Reading ----

void DocumentReader::readColumnWidths()
{
    auto& list = compte_.ListOperation;
    if (version_ <= AvecLargeurs)
        list.SetColumnWidths(readText());
    // Whatever the file says, the description takes the remaining width and
    // the rank column stays hidden.
    const QStringList entries = list.ColumnWidths().split(u',');
    QString widths;
    for (const QString& entry : {nthField(entries, 1), nthField(entries, 2), nthField(entries, 3),
                                 QStringLiteral("1*"), nthField(entries, 5), nthField(entries, 6),
                                 nthField(entries, 7), nthField(entries, 8), QStringLiteral("0")})
        widths += entry + u',';
    list.SetColumnWidths(widths);
}

void DocumentReader::readOperations(qint64 count)
{
    // Added at the end in one go, column by column: a window showing the
    // list is told once, and no row costs an allocation of its own.
    QList<QStringList> columns(Compte::ColRangJour + 1);
    for (QStringList& cells : columns)
        cells.reserve(qsizetype(std::min<qint64>(count, 1 << 20)));
    QString previousDate = QStringLiteral(" ");
    qint64 rank = 1;
    // The previous line and its texts, kept so that a text repeated from one
    // row to the next (the date above all) is shared rather than decoded.
    QByteArray previousLine;
    Fields previousFields;
    std::array<QString, Compte::ColCategorie + 1> previousTexts;
    for (qint64 index = 0; index < count && moreLines(); ++index) {
        QByteArray line = readLine();
        const Fields fields = splitFields(line);
        for (int column = Compte::ColPointage; column <= Compte::ColCategorie; ++column) {
            const QByteArrayView bytes = rawField(fields, column + 1);
            if (index == 0 || bytes != rawField(previousFields, column + 1))
                previousTexts[size_t(column)] = column == Compte::ColDate ? decodedText(bytes) : texts_.Text(bytes);
        }
        for (int column = Compte::ColPointage; column <= Compte::ColCategorie; ++column)
            columns[column].append(previousTexts[size_t(column)]);
        QString& mark = columns[Compte::ColPointage].last();
        if (mark.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0)
            mark = QStringLiteral("X");
        columns[Compte::ColDebit].append(amountField(fields, 6));
        columns[Compte::ColCredit].append(amountField(fields, 7));
        // Every running balance but a lone row's is recomputed once the
        // register is in order.
        if (index == 0)
            firstStoredBalance_ = rawField(fields, 8).toByteArray();
        columns[Compte::ColSolde].append(QString());
        if (version_ <= AvecRangJour) {
            columns[Compte::ColRangJour].append(rankField(rawField(fields, 9)));
        } else {
            // Older layouts kept no rank: the lines of one date are numbered
            // in file order.
            const QString& date = previousTexts[Compte::ColDate];
            if (date.compare(previousDate, Qt::CaseInsensitive) != 0) {
                previousDate = date;
                rank = 1;
            }
            columns[Compte::ColRangJour].append(rankField(QByteArray::number(rank)));
            ++rank;
        }
        previousLine = std::move(line);
        previousFields = fields;
    }
    compte_.ListOperation.AddRowsByColumn(std::move(columns));
}

void DocumentReader::readBalancesAndEntryDate()
{
    const QString initial = readText();
    compte_.FieldSoldeInit = routines::File2UtilSple(initial);
    compte_.FieldSoldeBanque = routines::File2Util(readText());
    compte_.joursaisie = readText();
    compte_.moissaisie = readText();
    compte_.anneesaisie = readText();
    compte_.numerocheque = framework::Format(framework::Val(readText()), QStringLiteral("0000000"));
}

QStringList DocumentReader::automaticOperationCells(const Fields& fields)
{
    QStringList cells;
    for (int number = 1; number <= 5; ++number)
        cells.append(textField(fields, number));
    cells.append(amountField(fields, 6));
    cells.append(amountField(fields, 7));
    return cells;
}

void DocumentReader::readMonthly()
{
    auto& store = compte_.FieldOpAutoMois;
    const qint64 count = readCount();
    for (qint64 index = 0; index < count && moreLines(); ++index) {
        const QByteArray line = readLine();
        store.AddRowCells(automaticOperationCells(splitFields(line)));
    }
}

void DocumentReader::readYearly()
{
    auto& store = compte_.FieldOpAutoAnnee;
    const qint64 count = readCount();
    for (qint64 index = 0; index < count && moreLines(); ++index) {
        const QByteArray line = readLine();
        const Fields fields = splitFields(line);
        QStringList cells = automaticOperationCells(fields);
        if (version_ <= AnneeCourante) {
            cells.append(textField(fields, 8));
            cells.append(textField(fields, 9));
        } else {
            // Older yearly lines held one full date "dd/mm/yyyy": the day
            // stays, the month becomes the one month chosen.
            const QString date = cells.at(Compte::ColAutoJour);
            cells[Compte::ColAutoJour] = date.left(2);
            cells.append(QStringLiteral(" "));
            cells.append(date.mid(3, 2));
        }
        store.AddRowCells(cells);
    }
}

void DocumentReader::readStatisticsAndFrames()
{
    for (QString* text : {&routines::StatJourDebut, &routines::StatMoisDebut, &routines::statAnneeDebut,
                          &routines::StatJourFin, &routines::statMoisFin, &routines::statAnneeFin})
        *text = readText();

    const auto atLeast = [](qint32 value, qint32 bound, qint32 replacement) {
        return value < bound ? replacement : value;
    };
    compte_.Left = atLeast(readNumber(), 0, 5);
    compte_.Top = atLeast(readNumber(), 38, 38);
    compte_.Width = readNumber();
    compte_.Height = readNumber();
    compte_.SaisieLeft = atLeast(readNumber(), 0, 5);
    compte_.SaisieTop = atLeast(readNumber(), 50, 50);
    compte_.SaisieAutoMensLeft = atLeast(readNumber(), 0, 5);
    compte_.SaisieAutoMensTop = atLeast(readNumber(), 50, 50);
    routines::gSaisieAutoAnLeft = atLeast(readNumber(), 0, 5);
    routines::gSaisieAutoAnTop = atLeast(readNumber(), 50, 50);
}

void DocumentReader::readMonthKey()
{
    const qint32 value = readNumber();
    if (version_ <= AvecCleMois) {
        compte_.gDateAuto = value;
        return;
    }
    // Older layouts kept a flag: 1 when the automatic operations of the
    // month of the last entry date were still to be written.
    const double year = framework::CDbl(compte_.anneesaisie);
    const double month = framework::CDbl(compte_.moissaisie);
    compte_.gDateAuto = framework::ToInt32(year * 100 + month - (value == 1 ? 1 : 0));
}

void DocumentReader::readBudget()
{
    if (version_ > AvecBudget)
        return;
    const qint64 count = readCount();
    QStringList lines;
    for (qint64 index = 0; index < count && moreLines(); ++index)
        lines.append(readText());
    compte_.NbBudget = qint32(lines.size());
    if (compte_.ListeBudget.size() < lines.size())
        compte_.ListeBudget.resize(lines.size());
    std::copy(lines.cbegin(), lines.cend(), compte_.ListeBudget.begin());
}

// ---- After reading ----

void DocumentReader::setEntryDateToToday()
{
    if (!routines::gDateJour)
        return;
    compte_.joursaisie = QString::number(today_.day());
    compte_.moissaisie = QString::number(today_.month());
    compte_.anneesaisie = QString::number(today_.year());
}

void DocumentReader::convertOlderAmounts()
{
    if (version_ <= AvecCleMois)
        return;
    auto& list = compte_.ListOperation;
    const int count = list.ListCount();
    for (int row = 0; row < count; ++row) {
        list.SetCell(row, Compte::ColDebit, routines::File2Util(list.CellRef(row, Compte::ColDebit)));
        list.SetCell(row, Compte::ColCredit, routines::File2Util(list.CellRef(row, Compte::ColCredit)));
    }
    compte_.CalcSolde();
}

void DocumentReader::positionList()
{
    auto& list = compte_.ListOperation;
    const int count = list.ListCount();
    if (count <= 1) {
        keepStoredBalance();
        return;
    }
    qint32 position = routines::gDebutOrFin;
    if (position == routines::PositionNonPointee) {
        position = count - 1;
        for (int row = 0; row < count - 1; ++row) {
            if (!estPointee(list.CellRef(row, Compte::ColPointage))) {
                position = row;
                break;
            }
        }
    } else if (position == routines::PositionDateJour) {
        position = compte_.CalIndex(QString::number(today_.day()), QString::number(today_.month()),
                                    QString::number(today_.year()));
    }
    list.SetScrollPosition(position);
    compte_.TriParDateUp();
}

// A register of one row is not ordered, so no balance pass reaches its
// stored running balance: it is shown as the file gave it.
void DocumentReader::keepStoredBalance()
{
    auto& list = compte_.ListOperation;
    if (list.ListCount() == 1 && version_ <= AvecCleMois)
        list.SetCell(0, Compte::ColSolde, routines::File2Util(QString::fromUtf8(firstStoredBalance_)));
}

// ---- Lines and fields ----

bool DocumentReader::moreLines() const
{
    return !stream_->AtEnd();
}

QByteArray DocumentReader::readLine()
{
    return stream_->ReadLine();
}

QString DocumentReader::readText()
{
    return QString::fromUtf8(readLine());
}

qint32 DocumentReader::readNumber()
{
    return framework::ToInt32(framework::CDbl(readText()));
}

qint64 DocumentReader::readCount()
{
    return std::max<qint64>(readNumber(), 0);
}

DocumentReader::Fields DocumentReader::splitFields(const QByteArray& line)
{
    Fields fields;
    const QByteArrayView rest(line);
    qsizetype start = 0;
    while (fields.count < int(fields.views.size())) {
        const qsizetype tab = rest.indexOf('\t', start);
        const qsizetype end = tab < 0 ? rest.size() : tab;
        fields.views[size_t(fields.count++)] = rest.sliced(start, end - start);
        if (tab < 0)
            break;
        start = tab + 1;
    }
    return fields;
}

QByteArrayView DocumentReader::rawField(const Fields& fields, int number)
{
    return number <= fields.count ? fields.views[size_t(number - 1)] : QByteArrayView();
}

QString DocumentReader::decodedText(QByteArrayView bytes) const
{
    return oldest_ ? routines::CorrigeTexte(bytes.toByteArray()) : QString::fromUtf8(bytes);
}

QString DocumentReader::textField(const Fields& fields, int number)
{
    return texts_.Text(rawField(fields, number));
}

QString DocumentReader::amountField(const Fields& fields, int number) const
{
    // Every operation leaves its debit or its credit empty.
    const QByteArrayView bytes = rawField(fields, number);
    if (bytes.isEmpty())
        return QString();
    return routines::Dble2Util(routines::File2Dble(QString::fromUtf8(bytes)), separators_);
}

QString DocumentReader::rankField(QByteArrayView bytes)
{
    return ranks_.Text(bytes);
}
