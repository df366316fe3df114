#include "text/AmountText.h"

#include "framework/core/MacRoman.h"
#include "framework/core/NumberText.h"
#include "text/AmountAsWritten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace routines {

namespace {

const QString kFilePattern = QStringLiteral("-0.00");

QString SystemDecimalSeparator()
{
    return framework::NumberSeparators::System().decimalPoint;
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// True when the characters at..end start with prefix, which is not empty:
// without a call into Qt, for the separators a save meets at every amount.
bool StartsWith(const char16_t* at, const char16_t* end, QStringView prefix)
{
    // The first character apart: most characters are no separator.
    return !prefix.isEmpty() && *at == prefix.front().unicode() && end - at >= prefix.size()
           && std::equal(prefix.utf16() + 1, prefix.utf16() + prefix.size(), at + 1);
}

// The parts of an amount in the file form the program writes: an optional
// "-", whole digits without their leading zeros, at most two decimals.
struct FileAmountDigits
{
    bool minus = false;
    QByteArrayView whole;
    QByteArrayView fraction;
    // The amount in hundredths, without its sign.
    qint64 hundredths = 0;
};

// The parts of file when it is in that form with at most thirteen whole
// digits; nothing for any other text. One pass, the hundredths summed on the
// way: a document holds an amount or two per operation.
std::optional<FileAmountDigits> commonFileDigits(QByteArrayView file)
{
    constexpr qsizetype kMostWholeDigits = 13;
    const auto digitOf = [](char c) { return unsigned(c) - unsigned('0'); };
    const char* at = file.data();
    const char* const end = at + file.size();
    FileAmountDigits digits;
    digits.minus = at != end && *at == '-';
    at += digits.minus ? 1 : 0;
    const char* const whole = at;
    const char* significant = nullptr;
    qint64 hundredths = 0;
    for (; at != end && digitOf(*at) < 10; ++at) {
        if (!significant && *at != '0')
            significant = at;
        if (significant && at - significant >= kMostWholeDigits)
            return std::nullopt;
        hundredths = hundredths * 10 + digitOf(*at);
    }
    const char* const wholeEnd = at;
    const char* fraction = at;
    if (at != end && *at == '.') {
        fraction = ++at;
        for (; at != end && digitOf(*at) < 10; ++at) {
            if (at - fraction >= 2)
                return std::nullopt;
            hundredths = hundredths * 10 + digitOf(*at);
        }
    }
    const qsizetype decimals = at - fraction;
    if (at != end || (wholeEnd == whole && decimals == 0))
        return std::nullopt;
    for (qsizetype missing = 2 - decimals; missing > 0; --missing)
        hundredths *= 10;
    digits.whole = QByteArrayView(significant ? significant : wholeEnd, wholeEnd);
    digits.fraction = QByteArrayView(fraction, decimals);
    digits.hundredths = hundredths;
    return digits;
}

// The display form of those parts: grouped, the hundredths completed.
QString groupedDisplayText(const FileAmountDigits& digits, const framework::NumberSeparators& separators)
{
    const QString& group = separators.groupSeparator;
    const QString& point = separators.decimalPoint;
    const qsizetype wholeDigits = digits.whole.size();
    const qsizetype shownWhole = std::max<qsizetype>(wholeDigits, 1);
    const qsizetype groups = (shownWhole - 1) / 3;
    QString text((digits.minus ? 1 : 0) + shownWhole + groups * group.size() + point.size() + 2, Qt::Uninitialized);
    QChar* out = text.data();
    const auto write = [&out](const QString& piece) {
        for (const QChar c : piece)
            *out++ = c;
    };
    if (digits.minus)
        *out++ = u'-';
    if (wholeDigits == 0)
        *out++ = u'0';
    for (qsizetype i = 0; i < wholeDigits; ++i) {
        if (i > 0 && (wholeDigits - i) % 3 == 0)
            write(group);
        *out++ = QLatin1Char(digits.whole[i]);
    }
    write(point);
    for (qsizetype i = 0; i < 2; ++i)
        *out++ = QLatin1Char(i < digits.fraction.size() ? digits.fraction[i] : '0');
    return text;
}

// The number of those parts: the one correctly rounded division of the
// hundredths, exact as a double, by a hundred, which is what Util2Dble reads
// of their display form.
double numberOf(const FileAmountDigits& digits)
{
    const double number = double(digits.hundredths) / 100;
    return digits.minus ? -number : number;
}

} // namespace

bool Chiffre(const QString& text)
{
    return text.compare(QStringLiteral("0")) >= 0 && text.compare(QStringLiteral("9")) <= 0;
}

QString Dble2Util(double x)
{
    return Dble2Util(x, framework::NumberSeparators::System());
}

QString Nombre(qint64 count)
{
    return framework::Format(double(count), QStringLiteral("-,####0"));
}

double Util2Dble(const QString& text)
{
    return framework::CDbl(text);
}

QString Dble2Util(double x, const framework::NumberSeparators& separators)
{
    if (x == 0 || !std::isfinite(x))
        return QString();
    static const QString pattern = QString::fromLatin1(DisplayPattern);
    return framework::FormatWith(x, pattern, separators.decimalPoint, separators.groupSeparator);
}

double Util2Dble(const QString& text, const framework::NumberSeparators& separators)
{
    return framework::CDblWith(text, separators);
}

QString Util2Util(const QString& text)
{
    return Dble2Util(Util2Dble(text));
}

QString Dble2File(double x)
{
    return framework::FormatWith(x, kFilePattern, QStringLiteral("."), QString());
}

QString Util2File(const QString& text)
{
    return Dble2File(Util2Dble(text));
}

// Read the way Util2Dble reads: up to fifteen digits, the number read is
// the double nearest the text, which the file form writes back digit for
// digit. So the digits are copied as they come, the whole part without its
// leading zeros and the hundredths completed, behind room for a sign. One
// pass, as the reading side makes it, so the two stay side by side.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
std::string_view CommonUtil2File(QStringView text, const framework::NumberSeparators& separators, char* file)
{
    constexpr int kMostDigits = 15;
    const QStringView point = separators.decimalPoint;
    const QStringView group = separators.groupSeparator;
    const char16_t* at = text.utf16();
    const char16_t* const end = at + text.size();
    const bool minus = at != end && *at == u'-';
    at += minus ? 1 : 0;
    char* const whole = file + 1;
    char* out = whole;
    int digits = 0;
    bool nonZero = false;
    while (at != end) {
        const char16_t c = *at;
        if (c >= u'0' && c <= u'9') {
            if (++digits > kMostDigits)
                return {};
            nonZero |= c != u'0';
            if (nonZero)
                *out++ = char(c);
            ++at;
        } else if (StartsWith(at, end, point)) {
            at += point.size();
            break;
        } else if (digits > 0 && StartsWith(at, end, group)) {
            at += group.size();
        } else if (digits > 0 && IsBlank(QChar(c))) {
            ++at;
        } else {
            return {};
        }
    }
    if (out == whole)
        *out++ = '0';
    *out++ = '.';
    int decimals = 0;
    for (; at != end; ++at) {
        const char16_t c = *at;
        if (c < u'0' || c > u'9' || ++decimals > 2 || ++digits > kMostDigits)
            return {};
        nonZero |= c != u'0';
        *out++ = char(c);
    }
    if (digits == 0)
        return {};
    for (; decimals < 2; ++decimals)
        *out++ = '0';
    if (!minus || !nonZero)
        return std::string_view(whole, size_t(out - whole));
    *file = '-';
    return std::string_view(file, size_t(out - file));
}

// The display form of x is the file form with the decimal separator for
// ".", grouped: CommonUtil2File reads it back digit for digit when the
// separators cannot be taken for digits or for each other, and when it
// holds at most fifteen digits, two of them decimals. That file form is
// Dble2File(x), which rounds x as the display form does.
bool DisplayReadsBack(const framework::NumberSeparators& separators)
{
    const QStringView point = separators.decimalPoint;
    const QStringView group = separators.groupSeparator;
    const auto hasDigit = [](QStringView text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    return !point.isEmpty() && !hasDigit(point) && !hasDigit(group) && !group.startsWith(point);
}

std::string_view CommonDble2File(double x, char* file)
{
    constexpr size_t kMostWholeDigits = 13;
    const std::string_view written = framework::FormatPlainAscii(x, 2, file, CommonFileAmountRoom);
    if (written.empty())
        return {};
    const size_t wholeDigits = written.size() - std::string_view(".00").size() - (written.starts_with('-') ? 1 : 0);
    return wholeDigits <= kMostWholeDigits ? written : std::string_view();
}

double Dble2Util2Dble(double x, const framework::NumberSeparators& separators)
{
    return Dble2Util2Dble(x, separators, DisplayReadsBack(separators));
}

// The file form is the display form's digits, which Util2Dble reads as
// ParseAscii reads the file form.
double Dble2Util2Dble(double x, const framework::NumberSeparators& separators, bool displayReadsBack)
{
    if (displayReadsBack) {
        if (const std::optional<double> rounded = framework::CommonHundredthsRounded(x))
            return *rounded;
        std::array<char, CommonFileAmountRoom> file;
        const std::string_view common = CommonDble2File(x, file.data());
        if (!common.empty())
            return framework::ParseAscii(common);
    }
    return Util2Dble(Dble2Util(x, separators), separators);
}

double Asc2Dble(const QString& text)
{
    // Built with "." whatever the system separator: the number read is the
    // same, and the separator need not be asked for each amount of a file.
    // Written from its end, as the text is read, into room for every
    // character and a sign: on the stack for any ordinary amount.
    std::array<char, 64> onStack;
    std::string onHeap;
    char* end = onStack.data() + onStack.size();
    if (size_t(text.size()) + 1 > onStack.size()) {
        onHeap.resize(size_t(text.size()) + 1);
        end = onHeap.data() + onHeap.size();
    }
    char* start = end;
    bool minus = false;
    bool point = false;
    for (qsizetype p = text.size() - 1; p >= 0; --p) {
        const QChar c = text.at(p);
        if (c >= u'0' && c <= u'9') {
            *--start = char(c.unicode());
            minus = false;
        } else if (c == u'.' || c == u',') {
            if (!point)
                *--start = '.';
            point = true;
        } else if (c == u'-') {
            minus = true;
        }
    }
    if (minus)
        *--start = '-';
    return framework::ParseAscii(std::string_view(start, size_t(end - start)));
}

double File2Dble(const QString& text)
{
    return Asc2Dble(text);
}

QString File2Util(const QString& text)
{
    return Dble2Util(File2Dble(text));
}

// A number of at most thirteen whole digits and two decimals is the double
// nearest it, which shows to the hundredth as those very digits: they are
// copied, grouped as the display form groups them. Zero shows as nothing.
// Their number read back is the one correctly rounded division of the
// hundredths, exact as a double, by a hundred.
QString File2Util(QByteArrayView file, const framework::NumberSeparators& separators, double& number)
{
    const std::optional<FileAmountDigits> digits = commonFileDigits(file);
    if (!digits) {
        QString text = Dble2Util(File2Dble(QString::fromUtf8(file)), separators);
        number = Util2Dble(text, separators);
        return text;
    }
    number = numberOf(*digits);
    if (number == 0) {
        number = 0;
        return QString();
    }
    return groupedDisplayText(*digits, separators);
}

// Read with its point where it must be and no watch for leading zeros: the
// general pass checks every byte for all it may be.
bool PlainFileAmount(QByteArrayView file, double& number)
{
    constexpr qsizetype kMostWholeDigits = 13;
    const qsizetype size = file.size();
    if (size < 4 || file[size - 3] != '.')
        return false;
    const char* const point = file.data() + size - 3;
    const bool minus = file[0] == '-';
    const char* at = file.data() + (minus ? 1 : 0);
    const qsizetype wholeDigits = point - at;
    if (wholeDigits < 1 || wholeDigits > kMostWholeDigits)
        return false;
    const auto digitOf = [](char c) { return quint64(quint8(c)) - quint64('0'); };
    quint64 hundredths = 0;
    for (; at != point; ++at) {
        if (digitOf(*at) > 9)
            return false;
        hundredths = hundredths * 10 + digitOf(*at);
    }
    if (digitOf(point[1]) > 9 || digitOf(point[2]) > 9)
        return false;
    hundredths = hundredths * 100 + digitOf(point[1]) * 10 + digitOf(point[2]);
    // Zero shows as nothing, whatever its sign.
    const double magnitude = double(hundredths) / 100;
    number = hundredths == 0 ? 0 : (minus ? -magnitude : magnitude);
    return true;
}

bool CommonFileAmount(QByteArrayView file, double& number)
{
    if (PlainFileAmount(file, number))
        return true;
    const std::optional<FileAmountDigits> digits = commonFileDigits(file);
    if (!digits)
        return false;
    // Zero shows as nothing, whatever its sign. Told by its digits: waiting
    // on the division to tell it holds up every amount read.
    number = digits->hundredths == 0 ? 0 : numberOf(*digits);
    return true;
}

QString Asc2Util(const QString& text)
{
    return Dble2Util(Asc2Dble(text));
}

QString Dble2UtilSple(double x)
{
    return framework::FormatWith(x, kFilePattern, SystemDecimalSeparator(), QString());
}

QString Asc2UtilSple(const QString& text)
{
    return Dble2UtilSple(Asc2Dble(text));
}

QString File2UtilSple(const QString& text)
{
    return Dble2UtilSple(File2Dble(text));
}

bool CheckFloat(QString& text)
{
    double amount = 0;
    if (!ReadAmountAsWritten(text, amount))
        return false;
    text = std::all_of(text.begin(), text.end(), IsBlank) ? QString() : Dble2UtilSple(amount);
    return true;
}

QString CorrigeTexte(const QByteArray& bytes)
{
    return framework::MacRoman::ToUnicode(bytes);
}

void RemplaceVirgule2Tab(QString& text)
{
    text.replace(u',', u'\t');
}

} // namespace routines
