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

// The fields of a row line, as views into it: the line must outlive them.
QList<QByteArrayView> splitFields(const QByteArray& line)
{
    QList<QByteArrayView> fields;
    fields.reserve(10);
    qsizetype start = 0;
    for (qsizetype tab = line.indexOf('\t'); tab >= 0; tab = line.indexOf('\t', start)) {
        fields.append(QByteArrayView(line).sliced(start, tab - start));
        start = tab + 1;
    }
    fields.append(QByteArrayView(line).sliced(start));
    return fields;
}

QByteArrayView rawField(const QList<QByteArrayView>& fields, int number)
{
    return number <= fields.size() ? fields.at(number - 1) : QByteArrayView();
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
    : compte_(compte)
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
    // Added at the end in one go: a window showing the list is told once.
    QList<QStringList> rows;
    QString previousDate = QStringLiteral(" ");
    qint64 rank = 1;
    for (qint64 index = 0; index < count && moreLines(); ++index) {
        const QByteArray line = readLine();
        const Fields fields = splitFields(line);
        QStringList cells;
        cells.reserve(9);
        for (int number = 1; number <= 5; ++number)
            cells.append(textField(fields, number));
        QString& mark = cells[Compte::ColPointage];
        if (mark.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0)
            mark = QStringLiteral("X");
        if (cells.at(Compte::ColDate).compare(previousDate, Qt::CaseInsensitive) != 0) {
            previousDate = cells.at(Compte::ColDate);
            rank = 1;
        }
        cells.append(amountField(fields, 6));
        cells.append(amountField(fields, 7));
        // The stored running balance, converted only when no balance pass
        // replaces it (keepStoredBalance).
        cells.append(QString::fromUtf8(rawField(fields, 8)));
        if (version_ <= AvecRangJour) {
            cells.append(rankText(QString::fromUtf8(rawField(fields, 9))));
        } else {
            // Older layouts kept no rank: the lines of one date are numbered
            // in file order.
            cells.append(rankText(QString::number(rank)));
            ++rank;
        }
        rows.append(std::move(cells));
    }
    compte_.ListOperation.AddRowsCells(std::move(rows));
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

QStringList DocumentReader::automaticOperationCells(const Fields& fields) const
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
        list.SetCell(0, Compte::ColSolde, routines::File2Util(list.CellRef(0, Compte::ColSolde)));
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

QString DocumentReader::textField(const Fields& fields, int number) const
{
    const QByteArrayView bytes = rawField(fields, number);
    return oldest_ ? routines::CorrigeTexte(bytes.toByteArray()) : QString::fromUtf8(bytes);
}

QString DocumentReader::amountField(const Fields& fields, int number) const
{
    return routines::Dble2Util(routines::File2Dble(QString::fromUtf8(rawField(fields, number))), separators_);
}
