#include "text/AmountText.h"

#include "framework/core/MacRoman.h"
#include "framework/core/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace routines {

namespace {

const QString kFilePattern = QStringLiteral("-0.00");

QString SystemDecimalSeparator()
{
    return framework::NumberSeparators::System().decimalPoint;
}

// The text between "1" and "000" of 1000.1 grouped, the way the display form
// writes it (empty when the system does not group).
QString SystemThousandsSeparator()
{
    const QString probe = framework::Format(1000.1, QStringLiteral(",0.0"));
    return probe.mid(1, probe.indexOf(QStringLiteral("000"), 1) - 1);
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

// QStringView::startsWith without a call into Qt, for the separators a
// save meets at every amount.
bool StartsWith(QStringView text, QStringView prefix)
{
    return !prefix.isEmpty() && text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
}

bool IsDigit(QChar c)
{
    return Chiffre(QString(c));
}

// Under a "," system, "12.50" typed by habit means twelve and a half: a lone
// "." followed by one or two final digits is the decimal point. Returns its
// position, or -1 when the text has no such point ("1.234" groups thousands).
qsizetype LoneDecimalPoint(const QString& text)
{
    if (text.contains(u',') || text.count(u'.') != 1)
        return -1;
    const qsizetype point = text.indexOf(u'.');
    qsizetype end = text.size();
    while (end > point + 1 && IsBlank(text.at(end - 1)))
        --end;
    const qsizetype digits = end - point - 1;
    if (digits < 1 || digits > 2)
        return -1;
    for (qsizetype i = point + 1; i < end; ++i) {
        if (!IsDigit(text.at(i)))
            return -1;
    }
    return point;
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

// Read the way Util2Dble reads, as a whole number of hundredths: up to
// fifteen digits, the number read is the double nearest the text, which
// the file form writes back digit for digit.
size_t CommonUtil2File(QStringView text, const framework::NumberSeparators& separators, char* file)
{
    constexpr int kMostDigits = 15;
    const bool minus = text.startsWith(u'-');
    std::uint64_t hundredths = 0;
    int digits = 0;
    int decimals = -1; // before the decimal separator
    for (qsizetype position = minus ? 1 : 0; position < text.size();) {
        const QChar c = text[position];
        const QStringView rest = text.sliced(position);
        if (c >= u'0' && c <= u'9') {
            if (++digits > kMostDigits || decimals == 2)
                return 0;
            hundredths = hundredths * 10 + std::uint64_t(c.unicode() - u'0');
            decimals += decimals >= 0 ? 1 : 0;
            ++position;
        } else if (decimals < 0 && StartsWith(rest, separators.decimalPoint)) {
            decimals = 0;
            position += separators.decimalPoint.size();
        } else if (decimals < 0 && digits > 0 && StartsWith(rest, separators.groupSeparator)) {
            position += separators.groupSeparator.size();
        } else if (decimals < 0 && digits > 0 && IsBlank(c)) {
            ++position;
        } else {
            return 0;
        }
    }
    if (digits == 0)
        return 0;
    for (int place = std::max(decimals, 0); place < 2; ++place)
        hundredths *= 10;
    char* end = file;
    if (minus && hundredths != 0)
        *end++ = '-';
    end = std::to_chars(end, file + CommonFileAmountRoom, hundredths / 100).ptr;
    *end++ = '.';
    *end++ = char('0' + hundredths / 10 % 10);
    *end++ = char('0' + hundredths % 10);
    return size_t(end - file);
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
    const QString decimal = SystemDecimalSeparator();
    const QString thousands = SystemThousandsSeparator();
    const qsizetype pointAsDecimal = decimal == QStringLiteral(",") ? LoneDecimalPoint(text) : -1;
    QString cleaned;
    bool decimalSeen = false;
    for (qsizetype p = text.size() - 1; p >= 0; --p) {
        const QChar c = text.at(p);
        if (IsDigit(c)) {
            cleaned.prepend(c);
        } else if (IsBlank(c)) {
            continue;
        } else if (c == decimal || p == pointAsDecimal) {
            if (decimalSeen)
                return false;
            cleaned.prepend(decimal);
            decimalSeen = true;
        } else if (c == thousands || c == u'.') {
            continue;
        } else if (c == u'-' || c == u'+') {
            if (p != 0)
                return false;
            cleaned.prepend(c);
        } else {
            return false;
        }
    }
    text = cleaned;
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
