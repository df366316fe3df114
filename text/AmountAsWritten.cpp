#include "text/AmountAsWritten.h"

#include "framework/core/NumberText.h"

#include <QChar>
#include <QList>
#include <QStringView>
#include <algorithm>
#include <optional>
#include <string>

namespace routines {

namespace {

// The blanks of amounts: the space and the no-break spaces that group digits.
bool isBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The mark c stands for between the digits of an amount: blanks are all
// one mark; nothing for a character that is no mark.
std::optional<QChar> markOf(QChar c, const framework::NumberSeparators& separators)
{
    if (isBlank(c))
        return QChar(u' ');
    const auto is = [c](const QString& separator) { return separator.size() == 1 && separator.front() == c; };
    if (c == u'.' || c == u',' || is(separators.decimalPoint) || is(separators.groupSeparator))
        return c;
    return std::nullopt;
}

// An amount as written: its sign, its runs of digits and the mark after
// each run but the last.
struct WrittenAmount
{
    bool minus = false;
    QList<QStringView> runs;
    QList<QChar> marks;
};

// The parts of text, the blanks around it and after its sign left out;
// nothing for a text without digits or with a character that is neither a
// digit nor a mark.
std::optional<WrittenAmount> writtenAmountOf(QStringView text, const framework::NumberSeparators& separators)
{
    qsizetype at = 0;
    qsizetype end = text.size();
    while (end > at && isBlank(text[end - 1]))
        --end;
    while (at < end && isBlank(text[at]))
        ++at;
    WrittenAmount written;
    written.minus = at < end && text[at] == u'-';
    if (at < end && (written.minus || text[at] == u'+')) {
        ++at;
        while (at < end && isBlank(text[at]))
            ++at;
    }
    qsizetype run = at;
    for (; at < end; ++at) {
        if (text[at] >= u'0' && text[at] <= u'9')
            continue;
        const std::optional<QChar> mark = markOf(text[at], separators);
        if (!mark)
            return std::nullopt;
        written.runs << text.sliced(run, at - run);
        written.marks << *mark;
        run = at + 1;
    }
    written.runs << text.sliced(run, end - run);
    if (std::all_of(written.runs.begin(), written.runs.end(), [](QStringView digits) { return digits.isEmpty(); }))
        return std::nullopt;
    return written;
}

// True for digits that could be the first group of a grouped amount: one
// to three of them, the first not a zero ("0,005" groups nothing).
bool couldStartAGroup(QStringView digits)
{
    return digits.size() >= 1 && digits.size() <= 3 && digits.front() != u'0';
}

// Which mark is the decimal one, as ReadAmountAsWritten says: its index, -1
// when all of them group, nothing when the marks are no amount's.
std::optional<qsizetype> decimalMarkOf(const WrittenAmount& written, const framework::NumberSeparators& separators)
{
    const QList<QChar>& marks = written.marks;
    if (marks.isEmpty())
        return -1;
    const QChar last = marks.back();
    const qsizetype lastIndex = marks.size() - 1;
    const bool oneKind = std::all_of(marks.begin(), marks.end(), [last](QChar mark) { return mark == last; });
    const bool systemDecimal = separators.decimalPoint.size() == 1 && separators.decimalPoint.front() == last;
    if (last == u' ' || (last != u'.' && last != u',' && !systemDecimal))
        return oneKind ? std::optional<qsizetype>(-1) : std::nullopt;
    // The system's decimal separator alone before three digits, after digits
    // that could be a group: "5,000" under French settings is five to one
    // reader and five thousand to another, whatever the three digits are.
    // Another mark there groups: no amount has three decimals.
    const bool groupOfThree = marks.size() == 1 && written.runs.back().size() == 3;
    if (oneKind && groupOfThree && systemDecimal && couldStartAGroup(written.runs.front()))
        return std::nullopt;
    if (oneKind)
        return marks.size() > 1 || (groupOfThree && !systemDecimal) ? -1 : lastIndex;
    const QChar grouping = marks.front();
    const bool othersGroup = std::all_of(marks.begin(), marks.end() - 1,
                                         [grouping](QChar mark) { return mark == grouping; });
    return othersGroup ? std::optional<qsizetype>(lastIndex) : std::nullopt;
}

// The whole digits of an amount from its runs before the decimal mark;
// nothing for groups of other than three digits, for a first group that
// could be none, and for more whole digits than a double holds to the
// hundredth unless any are wanted.
std::optional<QString> wholeDigitsOf(const QList<QStringView>& runs, WholeDigits wanted)
{
    constexpr qsizetype kMostWholeDigits = 13;
    QString digits;
    for (qsizetype run = 0; run < runs.size(); ++run) {
        const QStringView group = runs[run];
        if (runs.size() > 1 && (run == 0 ? !couldStartAGroup(group) : group.size() != 3))
            return std::nullopt;
        for (const QChar digit : group) {
            if (!digits.isEmpty() || digit != u'0')
                digits += digit;
        }
    }
    if (wanted == WholeDigits::Bounded && digits.size() > kMostWholeDigits)
        return std::nullopt;
    return digits;
}

// The number of whole digits and decimals, the decimals after the second
// being zeros.
double amountOf(bool minus, const QString& whole, QStringView fraction)
{
    std::string number = minus ? "-" : "";
    number += whole.isEmpty() ? std::string("0") : whole.toStdString();
    if (!fraction.isEmpty())
        number += "." + fraction.first(std::min<qsizetype>(fraction.size(), 2)).toString().toStdString();
    return framework::ParseAscii(number);
}

} // namespace

bool ReadAmountAsWritten(const QString& text, double& amount, WholeDigits wholeDigits)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); })) {
        amount = 0;
        return true;
    }
    const framework::NumberSeparators separators = framework::NumberSeparators::System();
    const std::optional<WrittenAmount> written = writtenAmountOf(text, separators);
    if (!written)
        return false;
    const std::optional<qsizetype> decimal = decimalMarkOf(*written, separators);
    if (!decimal)
        return false;
    const QStringView fraction = *decimal < 0 ? QStringView() : written->runs.back();
    const std::optional<QString> whole = wholeDigitsOf(*decimal < 0 ? written->runs : written->runs.first(*decimal + 1),
                                                       wholeDigits);
    const auto zero = [](QChar c) { return c == u'0'; };
    if (!whole || !std::all_of(fraction.begin() + std::min<qsizetype>(fraction.size(), 2), fraction.end(), zero))
        return false;
    amount = amountOf(written->minus, *whole, fraction);
    return true;
}

} // namespace routines
