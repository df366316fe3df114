#include "framework/core/NumberText.h"

#include <QLocale>
#include <QStringView>
#include <QVarLengthArray>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Adds one to a run of decimal digits, growing it by a leading "1" when
// every digit was a 9.
void Increment(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

// magnitude (finite, above 0) to 15 significant digits, the last one rounded
// half up: the digits and the decimal exponent of the first.
struct Significant
{
    std::string digits;
    int exponent = 0;
};

Significant SignificantThroughQt(double magnitude)
{
    const QString scientific = QString::number(magnitude, 'e', 14); // d.dddddddddddddde+XX
    return {(scientific.left(1) + scientific.mid(2, 14)).toStdString(),
            scientific.mid(scientific.indexOf(u'e') + 1).toInt()};
}

// Exact 17 significant digits tell the 15 without going through Qt, except
// when the two digits beyond lie so near a half that their own rounding could
// hide which side of it the value is on: those rare values keep Qt's rounding.
Significant SignificantDigits(double magnitude)
{
    std::array<char, 32> buffer{}; // d.dddddddddddddddde+XXX
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, 16);
    if (written.ec != std::errc())
        return SignificantThroughQt(magnitude);
    const int beyond = (buffer[16] - '0') * 10 + (buffer[17] - '0');
    if (beyond >= 49 && beyond <= 51)
        return SignificantThroughQt(magnitude);
    Significant significant;
    significant.digits.reserve(16);
    significant.digits.push_back(buffer[0]);
    significant.digits.append(buffer.data() + 2, 14);
    const char* exponentStart = buffer.data() + 19; // after "e"
    if (*exponentStart == '+')
        ++exponentStart;
    std::from_chars(exponentStart, written.ptr, significant.exponent);
    if (beyond >= 50) {
        Increment(significant.digits);
        if (significant.digits.size() > 15) {
            significant.digits.pop_back();
            ++significant.exponent;
        }
    }
    return significant;
}

// Amounts below a thousand billion with at most two decimals, the values
// formatted by the hundred thousand, rounded straight from the double: the
// rounding to 15 significant digits moves them by less than a tenth of the
// last decimal, and the product by less than a hundredth, so when the
// fraction left is not within a tenth of a half, both roundings agree. The
// others take the general way.
std::optional<qint64> CommonAmountScaled(double magnitude, int decimals)
{
    static constexpr double kScales[] = {1, 10, 100};
    if (decimals < 0 || decimals > 2 || !(magnitude < 1e12))
        return std::nullopt;
    const double scaled = magnitude * kScales[decimals];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (fraction >= 0.4 && fraction <= 0.6)
        return std::nullopt;
    return qint64(whole) + (fraction > 0.6 ? 1 : 0);
}

// The digits of magnitude * 10^decimals rounded to a whole number, half away
// from zero. The magnitude is first taken to 15 significant digits so that
// amounts such as 1.005, stored a hair below their decimal value, round the
// way they read.
std::string ScaledDigits(double magnitude, int decimals)
{
    if (magnitude == 0)
        return "0";
    if (const std::optional<qint64> whole = CommonAmountScaled(magnitude, decimals)) {
        std::array<char, 24> buffer{};
        const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *whole);
        return std::string(buffer.data(), written.ptr);
    }
    const Significant significant = SignificantDigits(magnitude);
    const std::string& mantissa = significant.digits;
    // magnitude = 0.mantissa * 10^(exponent + 1)
    const qint64 wholeDigits = qint64(significant.exponent) + 1 + decimals;
    if (wholeDigits < 0)
        return "0";
    const size_t kept = size_t(wholeDigits);
    std::string whole = mantissa.substr(0, kept);
    if (whole.size() < kept)
        whole.append(kept - whole.size(), '0');
    const bool roundUp = kept < mantissa.size() && mantissa[kept] >= '5';
    if (whole.empty())
        whole.push_back('0');
    if (roundUp)
        Increment(whole);
    return whole;
}

// The pattern's text before or after the number, its "-" kept only for a
// negative value.
QString Literal(const QString& text, bool negative)
{
    QString result;
    for (QChar c : text) {
        if (c != u'-' || negative)
            result.append(c);
    }
    return result;
}

// A pattern parsed once: the program formats with a handful of patterns,
// hundreds of thousands of times while a register is read or saved.
struct ParsedPattern
{
    QString text;
    Pattern pattern;
    QString prefix[2]; // [negative]
    QString suffix[2];
};

const ParsedPattern& Parsed(const QString& text)
{
    thread_local std::vector<std::unique_ptr<ParsedPattern>> cache;
    for (const auto& parsed : cache) {
        if (parsed->text == text)
            return *parsed;
    }
    constexpr size_t kCacheSize = 32;
    if (cache.size() == kCacheSize)
        cache.erase(cache.begin());
    auto parsed = std::make_unique<ParsedPattern>();
    parsed->text = text;
    parsed->pattern = ParsePattern(text);
    for (const bool negative : {false, true}) {
        parsed->prefix[negative] = Literal(parsed->pattern.prefix, negative);
        parsed->suffix[negative] = Literal(parsed->pattern.suffix, negative);
    }
    cache.push_back(std::move(parsed));
    return *cache.back();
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
        } else if (!pointSeen && !decimalPoint.isEmpty() && c == decimalPoint.front()
                   && text.sliced(position).startsWith(decimalPoint)) {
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

// A number beyond the range of a double is no number: 0, never inf.
double ParseAscii(std::string_view number)
{
    if (number.empty())
        return 0;
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc() || !std::isfinite(value))
        return 0;
    return value;
}

QString FormatWith(double value, const QString& patternText, const QString& decimalSeparator,
                   const QString& groupSeparator)
{
    const ParsedPattern& parsed = Parsed(patternText);
    const Pattern& pattern = parsed.pattern;
    if (pattern.percent)
        value *= 100;
    if (!std::isfinite(value))
        value = 0;
    const size_t decimals = size_t(pattern.mandatoryDecimals + pattern.optionalDecimals);
    const std::string scaled = ScaledDigits(std::fabs(value), int(decimals));
    const bool negative = value < 0 && scaled.find_first_not_of('0') != std::string::npos;

    std::string_view whole = std::string_view(scaled).substr(0, scaled.size() > decimals ? scaled.size() - decimals : 0);
    while (!whole.empty() && whole.front() == '0')
        whole.remove_prefix(1);
    const size_t wholePadding = whole.size() < size_t(pattern.integerDigits) ? pattern.integerDigits - whole.size() : 0;
    const size_t wholeSize = wholePadding + whole.size();

    const size_t fractionDigits = std::min(decimals, scaled.size());
    std::string fraction(decimals - fractionDigits, '0');
    fraction.append(scaled, scaled.size() - fractionDigits, fractionDigits);
    while (fraction.size() > size_t(pattern.mandatoryDecimals) && fraction.back() == '0')
        fraction.pop_back();

    // Built in place and made a QString once: appending piece by piece to a
    // QString reallocates more than the digits cost.
    QVarLengthArray<QChar, 64> text;
    const auto append = [&text](const QString& piece) { text.append(piece.constData(), piece.size()); };
    append(parsed.prefix[negative]);
    for (size_t i = 0; i < wholeSize; ++i) {
        if (pattern.grouping && i > 0 && (wholeSize - i) % 3 == 0)
            append(groupSeparator);
        text.append(QLatin1Char(i < wholePadding ? '0' : whole[i - wholePadding]));
    }
    if (!fraction.empty()) {
        append(decimalSeparator);
        for (const char digit : fraction)
            text.append(QLatin1Char(digit));
    }
    append(parsed.suffix[negative]);
    return QString(text.constData(), text.size());
}

NumberSeparators NumberSeparators::System()
{
    const QLocale locale;
    return {locale.decimalPoint(), locale.groupSeparator()};
}

QString Format(double value, const QString& pattern)
{
    const NumberSeparators separators = NumberSeparators::System();
    return FormatWith(value, pattern, separators.decimalPoint, separators.groupSeparator);
}

double CDbl(const QString& text)
{
    return CDblWith(text, NumberSeparators::System());
}

double CDblWith(const QString& text, const NumberSeparators& separators)
{
    const QString& groupSeparator = separators.groupSeparator;
    const auto groupingLength = [&groupSeparator](QStringView rest) -> qsizetype {
        if (!groupSeparator.isEmpty() && rest.startsWith(groupSeparator))
            return groupSeparator.size();
        return IsGroupingBlank(rest.front()) ? 1 : 0;
    };
    return ParseAscii(LeadingNumber(text, separators.decimalPoint, groupingLength));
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
