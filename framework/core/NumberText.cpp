#include "framework/core/NumberText.h"

#include <QLocale>
#include <QStringView>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace framework {

namespace {

const QString kNumberBlockCharacters = QStringLiteral("0#,.");

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Blanks that separate thousands in typed or formatted amounts, whatever the
// locale: Qt groups French thousands with U+202F, users type a space or U+00A0.
bool IsGroupingBlank(QChar c)
{
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

struct Pattern
{
    QString prefix;
    QString suffix;
    bool grouping = false;
    bool percent = false;
    int integerDigits = 0;     // "0" before the point: digits always shown
    int mandatoryDecimals = 0; // "0" after the point
    int optionalDecimals = 0;  // "#" after the point
};

Pattern ParsePattern(const QString& text)
{
    Pattern pattern;
    qsizetype position = 0;
    while (position < text.size() && !kNumberBlockCharacters.contains(text.at(position)))
        pattern.prefix.append(text.at(position++));
    bool afterPoint = false;
    for (; position < text.size() && kNumberBlockCharacters.contains(text.at(position)); ++position) {
        const QChar c = text.at(position);
        if (c == u'.')
            afterPoint = true;
        else if (c == u',')
            pattern.grouping = pattern.grouping || !afterPoint;
        else if (c == u'0')
            ++(afterPoint ? pattern.mandatoryDecimals : pattern.integerDigits);
        else if (afterPoint)
            ++pattern.optionalDecimals;
    }
    pattern.suffix = text.mid(position);
    pattern.percent = text.contains(u'%');
    return pattern;
}

// Adds one to a text of decimal digits.
QString Increment(QString digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    return QStringLiteral("1") + digits;
}

// The digits of magnitude * 10^decimals rounded to a whole number, half away
// from zero. The magnitude is first taken to 15 significant digits so that
// amounts such as 1.005, stored a hair below their decimal value, round the
// way they read.
QString ScaledDigits(double magnitude, int decimals)
{
    if (magnitude == 0)
        return QStringLiteral("0");
    const QString scientific = QString::number(magnitude, 'e', 14); // d.dddddddddddddde+XX
    const QString mantissa = scientific.left(1) + scientific.mid(2, 14);
    const int exponent = scientific.mid(scientific.indexOf(u'e') + 1).toInt();
    // magnitude = 0.mantissa * 10^(exponent + 1)
    const qsizetype wholeDigits = exponent + 1 + decimals;
    if (wholeDigits < 0)
        return QStringLiteral("0");
    QString whole = mantissa.left(wholeDigits);
    if (whole.size() < wholeDigits)
        whole.append(QString(wholeDigits - whole.size(), u'0'));
    const bool roundUp = wholeDigits < mantissa.size() && mantissa.at(wholeDigits) >= u'5';
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return roundUp ? Increment(whole) : whole;
}

QString Grouped(const QString& digits, const QString& separator)
{
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result.append(separator);
        result.append(digits.at(i));
    }
    return result;
}

QString Literal(const QString& text, bool negative)
{
    QString result;
    for (QChar c : text) {
        if (c == u'-') {
            if (negative)
                result.append(u'-');
        } else {
            result.append(c);
        }
    }
    return result;
}

// The exponent ("e", an optional sign, digits) that starts at position, or
// nothing when there is no complete one there ("1e" reads as 1).
std::string ExponentAt(QStringView text, qsizetype position)
{
    if (position >= text.size() || (text[position] != u'e' && text[position] != u'E'))
        return {};
    std::string exponent = "e";
    ++position;
    if (position < text.size() && (text[position] == u'-' || text[position] == u'+'))
        exponent.push_back(char(text[position++].unicode()));
    while (position < text.size() && IsAsciiDigit(text[position]))
        exponent.push_back(char(text[position++].unicode()));
    return IsAsciiDigit(QChar(exponent.back())) ? exponent : std::string();
}

// Collects the leading number of text as ASCII for std::from_chars: an
// optional sign, digits with one decimal point and an exponent. The caller
// says which text is the decimal point and how long a grouping separator
// starts a text (0 when none does); grouping counts only inside the whole part.
template <typename SkippedLength>
std::string LeadingNumber(QStringView text, QStringView decimalPoint, SkippedLength skippedLength)
{
    std::string number;
    qsizetype position = 0;
    while (position < text.size() && (text[position] == u' ' || text[position] == u'\t'))
        ++position;
    if (position < text.size() && (text[position] == u'-' || text[position] == u'+')) {
        if (text[position] == u'-')
            number.push_back('-');
        ++position;
    }
    bool digitSeen = false;
    bool pointSeen = false;
    while (position < text.size()) {
        const QChar c = text[position];
        if (IsAsciiDigit(c)) {
            number.push_back(char(c.unicode()));
            digitSeen = true;
            ++position;
        } else if (!pointSeen && !decimalPoint.isEmpty() && text.mid(position).startsWith(decimalPoint)) {
            number.push_back('.');
            pointSeen = true;
            position += decimalPoint.size();
        } else if (const qsizetype skipped = !pointSeen && digitSeen ? skippedLength(text.mid(position)) : 0) {
            position += skipped;
        } else {
            break;
        }
    }
    if (!digitSeen)
        return {};
    return number + ExponentAt(text, position);
}

// A number beyond the range of a double is no number: 0, never inf.
double ParseAscii(const std::string& number)
{
    if (number.empty())
        return 0;
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

// Shortest round-trip text with "." as decimal point, without exponent for
// the sizes amounts and counts have.
QString ShortestText(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    const char form = (magnitude >= 1e-5 && magnitude < 1e15) ? 'f' : 'g';
    return QLocale::c().toString(value, form, QLocale::FloatingPointShortest);
}

} // namespace

QString FormatWith(double value, const QString& patternText, const QString& decimalSeparator,
                   const QString& groupSeparator)
{
    const Pattern pattern = ParsePattern(patternText);
    if (pattern.percent)
        value *= 100;
    if (!std::isfinite(value))
        value = 0;
    const int decimals = pattern.mandatoryDecimals + pattern.optionalDecimals;
    const QString scaled = ScaledDigits(std::fabs(value), decimals);
    const bool negative = value < 0 && scaled.count(u'0') != scaled.size();

    QString whole = scaled.size() > decimals ? scaled.left(scaled.size() - decimals) : QString();
    QString fraction = scaled.right(decimals);
    fraction.prepend(QString(decimals - fraction.size(), u'0'));
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.size() < pattern.integerDigits)
        whole.prepend(QString(pattern.integerDigits - whole.size(), u'0'));
    while (fraction.size() > pattern.mandatoryDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);

    QString number = pattern.grouping ? Grouped(whole, groupSeparator) : whole;
    if (!fraction.isEmpty())
        number += decimalSeparator + fraction;
    return Literal(pattern.prefix, negative) + number + Literal(pattern.suffix, negative);
}

QString Format(double value, const QString& pattern)
{
    const QLocale locale;
    return FormatWith(value, pattern, locale.decimalPoint(), locale.groupSeparator());
}

double CDbl(const QString& text)
{
    const QLocale locale;
    const QString decimalPoint = locale.decimalPoint();
    const QString groupSeparator = locale.groupSeparator();
    const auto groupingLength = [&groupSeparator](QStringView rest) -> qsizetype {
        if (!groupSeparator.isEmpty() && rest.startsWith(groupSeparator))
            return groupSeparator.size();
        return IsGroupingBlank(rest.front()) ? 1 : 0;
    };
    return ParseAscii(LeadingNumber(text, decimalPoint, groupingLength));
}

QString CStr(double value)
{
    QString text = ShortestText(value);
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}

double Val(const QString& text)
{
    return ParseAscii(LeadingNumber(text, u".", [](QStringView) -> qsizetype { return 0; }));
}

QString Str(double value)
{
    return ShortestText(value);
}

qint32 ToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= double(std::numeric_limits<qint32>::max()))
        return std::numeric_limits<qint32>::max();
    if (value <= double(std::numeric_limits<qint32>::min()))
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(std::trunc(value));
}

} // namespace framework
