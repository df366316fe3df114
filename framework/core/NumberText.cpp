#include "framework/core/NumberText.h"

#include <QLocale>
#include <QStringView>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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

// QStringView::startsWith for a prefix that is not empty, without a call
// into Qt: numbers ask it for every separator they meet.
bool StartsWith(QStringView text, QStringView prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin());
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

// Adds one to a run of decimal digits held in digits[0, size), carrying into
// a leading "1" written at digits[size] when every digit was a 9: the caller
// leaves room for it and learns from the result that the run grew.
bool Increment(char* digits, size_t size)
{
    for (size_t i = size; i > 0; --i) {
        if (digits[i - 1] != '9') {
            ++digits[i - 1];
            return false;
        }
        digits[i - 1] = '0';
    }
    digits[0] = '1';
    digits[size] = '0';
    return true;
}

constexpr size_t kSignificantDigits = 15;

// magnitude (finite, above 0) to 15 significant digits, the last one rounded
// half up: writes the digits at digits and returns the decimal exponent of
// the first.
int SignificantThroughQt(double magnitude, char* digits)
{
    const QString scientific = QString::number(magnitude, 'e', 14); // d.dddddddddddddde+XX
    digits[0] = char(scientific.at(0).unicode());
    for (size_t i = 1; i < kSignificantDigits; ++i)
        digits[i] = char(scientific.at(qsizetype(i) + 1).unicode());
    return scientific.mid(scientific.indexOf(u'e') + 1).toInt();
}

// Exact 17 significant digits tell the 15 without going through Qt, except
// when the two digits beyond lie so near a half that their own rounding could
// hide which side of it the value is on: those rare values keep Qt's rounding.
// digits has room for one more, written when the rounding carries.
int SignificantDigits(double magnitude, char* digits)
{
    std::array<char, 32> buffer{}; // d.dddddddddddddddde+XXX
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific, 16);
    if (written.ec != std::errc())
        return SignificantThroughQt(magnitude, digits);
    const int beyond = (buffer[16] - '0') * 10 + (buffer[17] - '0');
    if (beyond >= 49 && beyond <= 51)
        return SignificantThroughQt(magnitude, digits);
    digits[0] = buffer[0];
    std::copy_n(buffer.data() + 2, kSignificantDigits - 1, digits + 1);
    const char* exponentStart = buffer.data() + 19; // after "e"
    if (*exponentStart == '+')
        ++exponentStart;
    int exponent = 0;
    std::from_chars(exponentStart, written.ptr, exponent);
    if (beyond >= 50 && Increment(digits, kSignificantDigits))
        ++exponent; // "1000..." keeps its 15 digits
    return exponent;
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
    const qint64 whole = qint64(scaled); // its floor: it is positive and below 2^53
    const double fraction = scaled - double(whole);
    if (fraction >= 0.4 && fraction <= 0.6)
        return std::nullopt;
    return whole + (fraction > 0.6 ? 1 : 0);
}

// The most digits ScaledDigits writes for a number of decimals: a finite
// double has at most 309 whole digits, and the rounding may carry into one
// more.
constexpr size_t ScaledDigitsRoom(size_t decimals)
{
    return 310 + decimals;
}

// Writes at digits the digits of magnitude * 10^decimals rounded to a whole
// number, half away from zero, and returns how many. The magnitude is first
// taken to 15 significant digits so that amounts such as 1.005, stored a hair
// below their decimal value, round the way they read.
size_t ScaledDigits(double magnitude, int decimals, char* digits)
{
    if (magnitude == 0) {
        digits[0] = '0';
        return 1;
    }
    if (const std::optional<qint64> whole = CommonAmountScaled(magnitude, decimals))
        return size_t(std::to_chars(digits, digits + ScaledDigitsRoom(size_t(decimals)), *whole).ptr - digits);
    const int exponent = SignificantDigits(magnitude, digits);
    // magnitude = 0.digits * 10^(exponent + 1)
    const qint64 wholeDigits = qint64(exponent) + 1 + decimals;
    if (wholeDigits < 0) {
        digits[0] = '0';
        return 1;
    }
    const size_t kept = size_t(wholeDigits);
    const bool roundUp = kept < kSignificantDigits && digits[kept] >= '5';
    if (kept > kSignificantDigits)
        std::fill(digits + kSignificantDigits, digits + kept, '0');
    if (kept == 0)
        digits[0] = '0';
    const size_t size = std::max<size_t>(kept, 1);
    return roundUp && Increment(digits, size) ? size + 1 : size;
}

// The digits of value rounded to decimals places, the way Format shows
// them: written at digits (ScaledDigitsRoom), at least decimals of them, the
// whole part perhaps led by zeros; and whether a minus sign goes before
// them, which a value rounding to zero does not take. A non-finite value
// is 0.
struct Rounded
{
    qsizetype size;
    bool negative;
};

Rounded RoundedDigits(double value, qsizetype decimals, char* digits)
{
    if (!std::isfinite(value))
        value = 0;
    qsizetype size = qsizetype(ScaledDigits(std::fabs(value), int(decimals), digits));
    const bool negative = value < 0 && std::any_of(digits, digits + size, [](char digit) { return digit != '0'; });
    if (size < decimals) { // 0.05 to two decimals is "5": "05"
        std::copy_backward(digits, digits + size, digits + decimals);
        std::fill(digits, digits + decimals - size, '0');
        size = decimals;
    }
    return {size, negative};
}

// Room for a number of characters: on the stack for the texts of ordinary
// numbers, on the heap only for unusually long ones.
template <size_t StackSize>
class CharBuffer
{
public:
    explicit CharBuffer(size_t size)
    {
        if (size > StackSize) {
            onHeap_.resize(size);
            data_ = onHeap_.data();
        }
    }
    CharBuffer(const CharBuffer&) = delete;
    CharBuffer& operator=(const CharBuffer&) = delete;

    char* data() { return data_; }

private:
    std::array<char, StackSize> onStack_;
    std::string onHeap_;
    char* data_ = onStack_.data();
};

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
    // A run of conversions formats with one pattern: the last one found is
    // asked first. It is never an evicted one: eviction makes a new last.
    thread_local std::vector<std::unique_ptr<ParsedPattern>> cache;
    thread_local const ParsedPattern* last = nullptr;
    if (last != nullptr && last->text == text)
        return *last;
    for (const auto& parsed : cache) {
        if (parsed->text == text) {
            last = parsed.get();
            return *last;
        }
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
    last = parsed.get();
    cache.push_back(std::move(parsed));
    return *last;
}

// Writes at exponent the exponent ("e", an optional sign, digits) that
// starts at position and returns its length, or 0 when there is no complete
// one there ("1e" reads as 1). It is never longer than its text.
size_t ExponentAt(QStringView text, qsizetype position, char* exponent)
{
    if (position >= text.size() || (text[position] != u'e' && text[position] != u'E'))
        return 0;
    size_t length = 0;
    exponent[length++] = 'e';
    ++position;
    if (position < text.size() && (text[position] == u'-' || text[position] == u'+'))
        exponent[length++] = char(text[position++].unicode());
    bool digitSeen = false;
    for (; position < text.size() && IsAsciiDigit(text[position]); ++position) {
        exponent[length++] = char(text[position].unicode());
        digitSeen = true;
    }
    return digitSeen ? length : 0;
}

// Writes at number the leading number of text as ASCII for ParseAscii: an
// optional sign, digits with one decimal point and an exponent; returns its
// length, 0 when there is no digit. It is never longer than text: each
// character written stands for at least one read. The caller says which
// text is the decimal point and how long a grouping separator starts a text
// (0 when none does); grouping counts only inside the whole part.
template <typename SkippedLength>
size_t LeadingNumber(QStringView text, QStringView decimalPoint, SkippedLength skippedLength, char* number)
{
    size_t length = 0;
    qsizetype position = 0;
    while (position < text.size() && (text[position] == u' ' || text[position] == u'\t'))
        ++position;
    if (position < text.size() && (text[position] == u'-' || text[position] == u'+')) {
        if (text[position] == u'-')
            number[length++] = '-';
        ++position;
    }
    bool digitSeen = false;
    bool pointSeen = false;
    while (position < text.size()) {
        const QChar c = text[position];
        if (IsAsciiDigit(c)) {
            number[length++] = char(c.unicode());
            digitSeen = true;
            ++position;
        } else if (!pointSeen && !decimalPoint.isEmpty() && c == decimalPoint.front()
                   && StartsWith(text.sliced(position), decimalPoint)) {
            number[length++] = '.';
            pointSeen = true;
            position += decimalPoint.size();
        } else if (const qsizetype skipped = !pointSeen && digitSeen ? skippedLength(text.sliced(position)) : 0) {
            position += skipped;
        } else {
            break;
        }
    }
    if (!digitSeen)
        return 0;
    return length + ExponentAt(text, position, number + length);
}

// ParseAscii of the LeadingNumber of text, written on the stack for any
// ordinary amount: these are read by the hundred thousand with a register.
template <typename SkippedLength>
double ParseLeadingNumber(QStringView text, QStringView decimalPoint, SkippedLength skippedLength)
{
    CharBuffer<64> buffer(size_t(text.size()));
    char* const number = buffer.data();
    return ParseAscii(std::string_view(number, LeadingNumber(text, decimalPoint, skippedLength, number)));
}

// The common number text read exactly without std::from_chars: an optional
// "-" then at most 15 digits in all, with at most one "." among or around
// them, and nothing else. The digits as a whole number and the power of ten
// to divide them by are then both exact doubles, so the one correctly
// rounded division gives the double nearest the text, as from_chars does
// ("-0" included). Nothing for any other text.
std::optional<double> ShortDecimal(std::string_view number)
{
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kMaximumDigits = 15;
    const bool negative = !number.empty() && number.front() == '-';
    if (negative)
        number.remove_prefix(1);
    std::uint64_t digits = 0;
    int digitCount = 0;
    int decimals = 0;
    bool pointSeen = false;
    for (const char c : number) {
        if (c >= '0' && c <= '9') {
            if (++digitCount > kMaximumDigits)
                return std::nullopt;
            digits = digits * 10 + std::uint64_t(c - '0');
            decimals += pointSeen ? 1 : 0;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
        } else {
            return std::nullopt;
        }
    }
    if (digitCount == 0)
        return std::nullopt;
    const double magnitude = double(digits) / kPowersOfTen[decimals];
    return negative ? -magnitude : magnitude;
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
    if (const std::optional<double> exact = ShortDecimal(number))
        return *exact;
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
    const qsizetype decimals = pattern.mandatoryDecimals + pattern.optionalDecimals;
    CharBuffer<352> buffer(ScaledDigitsRoom(size_t(decimals)));
    char* const digits = buffer.data();
    const auto [size, negative] = RoundedDigits(value, decimals, digits);

    const qsizetype wholeEnd = size - decimals;
    qsizetype wholeStart = 0;
    while (wholeStart < wholeEnd && digits[wholeStart] == '0')
        ++wholeStart;
    const qsizetype wholePadding = std::max<qsizetype>(pattern.integerDigits - (wholeEnd - wholeStart), 0);
    const qsizetype wholeSize = wholePadding + wholeEnd - wholeStart;
    const qsizetype groups = pattern.grouping && wholeSize > 0 ? (wholeSize - 1) / 3 : 0;
    qsizetype fractionSize = decimals;
    while (fractionSize > pattern.mandatoryDecimals && digits[wholeEnd + fractionSize - 1] == '0')
        --fractionSize;

    // Sized once and written in place: growing a text piece by piece
    // reallocates more than the digits cost.
    const QString& prefix = parsed.prefix[negative];
    const QString& suffix = parsed.suffix[negative];
    QString text(prefix.size() + wholeSize + groups * groupSeparator.size()
                     + (fractionSize > 0 ? decimalSeparator.size() + fractionSize : 0) + suffix.size(),
                 Qt::Uninitialized);
    QChar* out = text.data();
    const auto write = [&out](const QString& piece) {
        for (const QChar c : piece) // a character or two: a call to memmove would cost more
            *out++ = c;
    };
    write(prefix);
    for (qsizetype i = 0; i < wholeSize; ++i) {
        if (pattern.grouping && i > 0 && (wholeSize - i) % 3 == 0)
            write(groupSeparator);
        *out++ = QLatin1Char(i < wholePadding ? '0' : digits[wholeStart + i - wholePadding]);
    }
    if (fractionSize > 0) {
        write(decimalSeparator);
        for (qsizetype i = 0; i < fractionSize; ++i)
            *out++ = QLatin1Char(digits[wholeEnd + i]);
    }
    write(suffix);
    return text;
}

std::string_view FormatPlainAscii(double value, int decimals, char* text, size_t room)
{
    decimals = std::max(decimals, 0);
    CharBuffer<352> buffer(ScaledDigitsRoom(size_t(decimals)));
    char* const digits = buffer.data();
    const auto [size, negative] = RoundedDigits(value, decimals, digits);
    char* const wholeEnd = digits + size - decimals;
    char* const wholeStart = std::find_if(digits, wholeEnd, [](char digit) { return digit != '0'; });
    const size_t wholeSize = std::max<size_t>(size_t(wholeEnd - wholeStart), 1);
    if ((negative ? 1 : 0) + wholeSize + (decimals > 0 ? 1 + size_t(decimals) : 0) > room)
        return {};
    char* out = text;
    if (negative)
        *out++ = '-';
    if (wholeStart == wholeEnd)
        *out++ = '0';
    else
        out = std::copy(wholeStart, wholeEnd, out);
    if (decimals > 0) {
        *out++ = '.';
        out = std::copy_n(wholeEnd, decimals, out);
    }
    return std::string_view(text, size_t(out - text));
}

// The digits FormatPlainAscii writes are these hundredths, which ParseAscii
// divides by a hundred; a minus only before digits that are not all zero.
std::optional<double> CommonHundredthsRounded(double value)
{
    if (value == 0)
        return 0.0;
    const std::optional<qint64> hundredths = CommonAmountScaled(std::fabs(value), 2);
    if (!hundredths)
        return std::nullopt;
    const double magnitude = double(*hundredths) / 100;
    return value < 0 && *hundredths != 0 ? -magnitude : magnitude;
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
        if (!groupSeparator.isEmpty() && StartsWith(rest, groupSeparator))
            return groupSeparator.size();
        return IsGroupingBlank(rest.front()) ? 1 : 0;
    };
    return ParseLeadingNumber(text, separators.decimalPoint, groupingLength);
}

double Val(const QString& text)
{
    return ParseLeadingNumber(text, u".", [](QStringView) -> qsizetype { return 0; });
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
