/*
 * Tests the framework's number texts under three default locales. Each parameterised case picks
 * its expected value from a three-entry array indexed by the test parameter. Format and CDbl
 * follow the default locale's decimal point and group separator, while Val and Str use the point.
 * FormatWith, CDblWith and FormatPlainAscii take separators or sizes explicitly. ParseAscii,
 * ToInt32 and MacRoman::ToUnicode are checked on fixed inputs, ParseAscii down to the bit.
 */
#include "framework/core/MacRoman.h"
#include "framework/core/NumberText.h"
#include "tests/support/ScopedDefaultLocale.h"
#include "tests/support/TestLocales.h"

#include <QSet>
#include <QStringDecoder>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace test_support;

using namespace framework;

namespace {

using namespace test_support::locales;

// One expected text per locale: fr_FR, en_US, C.
struct FormatCase
{
    double value;
    const char* pattern;
    // GetParam() indexes this array directly, so the Settings values instantiated below must be 0,
    // 1 and 2 in this column order.
    const char16_t* expected[3];
};

struct ReadCase
{
    const char16_t* text;
    // Indexed by GetParam() the same way as FormatCase::expected.
    double expected[3];
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class NumberTextTest : public ::testing::TestWithParam<Settings>
{
protected:
    // Initialised with the fixture, so the parameter's locale is the default before the test body
    // runs.
    ScopedDefaultLocale locale_{LocaleOf(GetParam())};
};

TEST_P(NumberTextTest, FormatFollowsPatternAndSystemSeparators)
{
    // A leading "-" in the pattern shows the minus; without it, as in "00", -5 gives "05". ","
    // groups by three, with a narrow no-break space in French. Halves round away from zero even
    // where the double lies just below the half: 1.005 gives 1.01 and -2.675 gives -2.68. A value
    // that rounds to zero loses its sign, so -0.001 gives 0.00. NaN and the infinities give zero,
    // "%" scales by 100 (0.256 gives 25.6 %), and 999.95 rounds up into a new group: 1 000.0.
    const FormatCase cases[] = {
        {1234.5, "-,####0.00", {u"1\u202F234,50", u"1,234.50", u"1,234.50"}},
        {-1234.5, "-,####0.00", {u"-1\u202F234,50", u"-1,234.50", u"-1,234.50"}},
        {-1234567.891, "-,####0.00", {u"-1\u202F234\u202F567,89", u"-1,234,567.89", u"-1,234,567.89"}},
        {123.0, "-,####0.00", {u"123,00", u"123.00", u"123.00"}},
        {-0.5, "-,####0.00", {u"-0,50", u"-0.50", u"-0.50"}},
        {-0.001, "-,####0.00", {u"0,00", u"0.00", u"0.00"}},
        {-0.004999, "-####0.00", {u"0,00", u"0.00", u"0.00"}},
        {12.999, "-####0.00", {u"13,00", u"13.00", u"13.00"}},
        {1.005, "-####0.00", {u"1,01", u"1.01", u"1.01"}},
        {-2.675, "-####0.00", {u"-2,68", u"-2.68", u"-2.68"}},
        {0.125, "-0.00", {u"0,13", u"0.13", u"0.13"}},
        {1.015, "-0.00", {u"1,02", u"1.02", u"1.02"}},
        {-1234.565, "-,####0.00", {u"-1\u202F234,57", u"-1,234.57", u"-1,234.57"}},
        {1234567.891, "-####0.00", {u"1234567,89", u"1234567.89", u"1234567.89"}},
        {1e20, "-####0.00", {u"100000000000000000000,00", u"100000000000000000000.00", u"100000000000000000000.00"}},
        {kNaN, "-,####0.00", {u"0,00", u"0.00", u"0.00"}},
        {-kInfinity, "-,####0.00", {u"0,00", u"0.00", u"0.00"}},
        {-3, "-0", {u"-3", u"-3", u"-3"}},
        {-0.4, "-0", {u"0", u"0", u"0"}},
        {-2.5, "-0", {u"-3", u"-3", u"-3"}},
        {5, "00", {u"05", u"05", u"05"}},
        {-5, "00", {u"05", u"05", u"05"}},
        {123, "00", {u"123", u"123", u"123"}},
        {7, "0000", {u"0007", u"0007", u"0007"}},
        {0, "0000", {u"0000", u"0000", u"0000"}},
        {42, "0000000", {u"0000042", u"0000042", u"0000042"}},
        {12345678, "0000000", {u"12345678", u"12345678", u"12345678"}},
        {0, "#########0", {u"0", u"0", u"0"}},
        {1234567890, "#########0", {u"1234567890", u"1234567890", u"1234567890"}},
        {1000.1, ",0.0", {u"1\u202F000,1", u"1,000.1", u"1,000.1"}},
        {999.95, ",0.0", {u"1\u202F000,0", u"1,000.0", u"1,000.0"}},
        {0.256, "#00.0 %", {u"25,6 %", u"25.6 %", u"25.6 %"}},
        {0.05, "#00.0 %", {u"05,0 %", u"05.0 %", u"05.0 %"}},
        {0.9996, "#00.0 %", {u"100,0 %", u"100.0 %", u"100.0 %"}},
        {1e307, "#00.0 %", {u"00,0 %", u"00.0 %", u"00.0 %"}},
    };
    for (const FormatCase& test : cases)
        EXPECT_EQ(Format(test.value, QString::fromLatin1(test.pattern)), QString::fromUtf16(test.expected[GetParam()]))
            << test.value << " with " << test.pattern;
}

TEST_P(NumberTextTest, CDblReadsBackWhatFormatWrites)
{
    // All values have at most two decimals, so the two-decimal patterns lose nothing, and CDbl
    // must read both the grouped and the ungrouped form in the same locale.
    for (double value : {0.0, 0.01, -0.5, 1234.5, -1234567.89, 999999999.99, 1e15}) {
        for (const char* pattern : {"-,####0.00", "-####0.00"})
            EXPECT_DOUBLE_EQ(CDbl(Format(value, QString::fromLatin1(pattern))), value) << value << " " << pattern;
    }
}

TEST_P(NumberTextTest, CDblReadsTypedTextsLenientlyAndNeverGivesInfOrNaN)
{
    // Trace for "1 234,5": French takes the space as grouping and the comma as the point, giving
    // 1234.5. The other locales skip both the space and the comma, giving 12345. For "1,234.5"
    // French stops at the ".", giving 1.234. Reading stops at the first character that fits no
    // number, words such as inf and nan give 0, and 1e400 overflows to 0.
    const ReadCase cases[] = {
        {u"", {0, 0, 0}},
        {u"1 234,5", {1234.5, 12345, 12345}},
        {u"1\u00A0234,5", {1234.5, 12345, 12345}},
        {u"1\u202F234,5", {1234.5, 12345, 12345}},
        {u"1,234.5", {1.234, 1234.5, 1234.5}},
        {u"1 234.5", {1234, 1234.5, 1234.5}},
        {u"  -0,5", {-0.5, -5, -5}},
        {u"+7", {7, 7, 7}},
        {u"12abc", {12, 12, 12}},
        {u"abc", {0, 0, 0}},
        {u"---------", {0, 0, 0}},
        {u"1,5e3", {1500, 15000, 15000}},
        {u"inf", {0, 0, 0}},
        {u"-infinity", {0, 0, 0}},
        {u"nan", {0, 0, 0}},
        {u"1e400", {0, 0, 0}},
        {u"-1e400", {0, 0, 0}},
    };
    for (const ReadCase& test : cases) {
        const double value = CDbl(QString::fromUtf16(test.text));
        EXPECT_DOUBLE_EQ(value, test.expected[GetParam()]) << QString::fromUtf16(test.text).toStdString();
        // Checked on every case, since the overflow and word cases would otherwise be the ones to
        // yield inf or NaN.
        EXPECT_TRUE(std::isfinite(value));
    }
}

TEST_P(NumberTextTest, ValAndStrUseThePointWhateverTheSystem)
{
    // Unlike CDbl, Val skips no group separator: "1,00" stops at the comma and "12 34" at the
    // space. A dangling "e" is ignored, giving 1, and 2147483648 is read beyond the int32 range as
    // a double.
    const ReadCase cases[] = {
        {u"12.5", {12.5, 12.5, 12.5}},
        {u"1,00", {1, 1, 1}},
        {u"  7x", {7, 7, 7}},
        {u"\t-3.25", {-3.25, -3.25, -3.25}},
        {u"+4", {4, 4, 4}},
        {u".5", {0.5, 0.5, 0.5}},
        {u"12 34", {12, 12, 12}},
        {u"1e3", {1000, 1000, 1000}},
        {u"1e", {1, 1, 1}},
        {u"2147483648", {2147483648.0, 2147483648.0, 2147483648.0}},
        {u"", {0, 0, 0}},
        {u"-", {0, 0, 0}},
        {u"abc", {0, 0, 0}},
        {u"nan", {0, 0, 0}},
        {u"inf", {0, 0, 0}},
        {u"1e400", {0, 0, 0}},
    };
    for (const ReadCase& test : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf16(test.text)), test.expected[GetParam()])
            << QString::fromUtf16(test.text).toStdString();

    EXPECT_EQ(Str(1234.5), "1234.5");
    EXPECT_EQ(Str(-300), "-300");
    EXPECT_EQ(Str(2000000000), "2000000000");
    // NaN writes as "0", matching the zero that Val gives back for unreadable text.
    EXPECT_EQ(Str(kNaN), "0");
    // Str must write enough digits for Val to read each value back, including 1.5e-7 and 1e20.
    for (double value : {0.1, -1234.56, 1e20, 1.5e-7, 2147483647.0})
        EXPECT_DOUBLE_EQ(Val(Str(value)), value) << value;
}

// NameOf turns each Settings value into the instance's name.
INSTANTIATE_TEST_SUITE_P(Locales, NumberTextTest, ::testing::Values(French, American, Plain), NameOf);

// Changing QLocale::setDefault between calls in one test must change both Format and CDbl. German
// swaps the roles of "." and ",".
TEST(NumberTextSettings, SeparatorsAreLearnedAtEachCall)
{
    ScopedDefaultLocale french(LocaleOf(French));
    EXPECT_EQ(Format(1234.5, "-,####0.00"), u"1\u202F234,50");
    QLocale::setDefault(LocaleOf(American));
    EXPECT_EQ(Format(1234.5, "-,####0.00"), "1,234.50");
    EXPECT_DOUBLE_EQ(CDbl("1,234.50"), 1234.5);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Format(1234.5, "-,####0.00"), "1.234,50");
    EXPECT_DOUBLE_EQ(CDbl("1.234,50"), 1234.5);
}

// Short decimals are read without std::from_chars; every other form must
// still read the same, down to the sign of zero.
TEST(NumberTextParseAscii, ShortDecimalsAndTheFormsBeyondThemReadExactly)
{
    // Compared by bit pattern, so -0 differs from +0 and the last bit of rounding counts, which
    // EXPECT_DOUBLE_EQ would let through. Overflow, a lone sign and a lone point all read as +0.
    const struct
    {
        const char* text;
        double expected;
    } cases[] = {
        {"123456789012345", 123456789012345.0},   // 15 digits
        {"1234567890123456", 1234567890123456.0}, // 16 digits
        {"9007199254740993", 9007199254740992.0}, // 2^53 + 1 rounds to even
        {"12345678901234.5", 12345678901234.5},
        {"96.48064786969077", 96.48064786969077}, // 16 digits: not an exact double, no shortcut
        {".123456789012345", 0.123456789012345},  // 15 decimals
        {"-.000000000000001", -1e-15},
        {"0.1000000000000000055511151231257827", 0.1},
        {"000000000000000012.5", 12.5},
        {"-0", -0.0},
        {"-0.00", -0.0},
        {"5.", 5.0},
        {"1.5e3", 1500.0},
        {"125E-2", 1.25},
        {"1e400", 0.0},
        {"-", 0.0},
        {".", 0.0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(std::bit_cast<quint64>(ParseAscii(test.text)), std::bit_cast<quint64>(test.expected)) << test.text;
}

TEST(NumberTextSeparators, SeparatorsOfSeveralCharacters)
{
    const NumberSeparators separators{QStringLiteral("::"), QStringLiteral("ab")};
    // Trace: with "ab" as grouping and "::" as the point, 1234567.5 gives "1ab234ab567::50", and
    // -0.125 rounds away from zero to "-0::13".
    EXPECT_EQ(FormatWith(1234567.5, "-,####0.00", separators.decimalPoint, separators.groupSeparator),
              "1ab234ab567::50");
    EXPECT_EQ(FormatWith(-0.125, "-,####0.00", separators.decimalPoint, separators.groupSeparator), "-0::13");
    // Many decimals, more digits than an amount ever has.
    EXPECT_EQ(FormatWith(0.1, "0." + QString(45, u'0'), ".", ""), "0.1" + QString(44, u'0'));

    // A separator is taken only whole: "1a234" stops at the lone "a", and "1:5" at the lone ":".
    // "ab12" gives 0, so grouping before any digit ends the read. Grouping after the point, as in
    // "12::5ab6", ends it too. A narrow no-break space is still read as grouping next to these
    // separators.
    const struct
    {
        const char16_t* text;
        double expected;
    } cases[] = {
        {u"1ab234ab567::50", 1234567.5},
        {u"-1ab234::5", -1234.5},
        {u"1\u202F234::5", 1234.5},
        {u"1a234", 1},
        {u"ab12", 0},
        {u"12::5ab6", 12.5},
        {u"1:5", 1},
    };
    for (const auto& test : cases)
        EXPECT_DOUBLE_EQ(CDblWith(QString::fromUtf16(test.text), separators), test.expected)
            << QString::fromUtf16(test.text).toStdString();
}

// The ASCII form written without a text is the text FormatWith makes with
// "." and no grouping, or nothing when it needs more room than given.
TEST(NumberTextPlainAscii, WritesWhatFormatWithWrites)
{
    // Signed zero, the non-finite values, the extremes and values just around a rounding half,
    // such as 999.995 and 9999999999999.995, are tried before the random draws.
    std::vector<double> values = {0,
                                  -0.0,
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::lowest(),
                                  0.004,
                                  -0.004,
                                  -0.005,
                                  0.05,
                                  -0.5,
                                  1.005,
                                  2.675,
                                  999.995,
                                  -1234567.891,
                                  1e12 + 0.005,
                                  9999999999999.995,
                                  1e21,
                                  1e300};
    // The fixed seed repeats the same draws on each run. Each draw adds a raw bit pattern when it
    // is finite, and a value with up to three decimals. Trace: random() % 2000000000001 lies in
    // [0, 2e12], minus 1e12 gives [-1e12, 1e12], and dividing by 1000 gives [-1e9, 1e9].
    std::mt19937_64 random(3);
    for (int draw = 0; draw < 5000; ++draw) {
        const std::uint64_t bits = random();
        const double any = std::bit_cast<double>(bits);
        if (std::isfinite(any))
            values.push_back(any);
        values.push_back(double(qint64(random() % 2000000000001) - 1000000000000) / 1000);
    }
    for (int decimals = 0; decimals <= 3; ++decimals) {
        // Gives the patterns "-0", "-0.0", "-0.00" and "-0.000".
        const QString pattern = QStringLiteral("-0") + (decimals > 0 ? "." + QString(decimals, u'0') : QString());
        for (double value : values) {
            const QString expected = FormatWith(value, pattern, QStringLiteral("."), QString());
            const std::string context = QString::number(value, 'g', 17).toStdString() + " to "
                                        + std::to_string(decimals);
            // The room of 400 covers the longest case: the 309 integer digits of the largest
            // double, plus a sign, a point and three decimals.
            std::array<char, 400> room{};
            const std::string_view written = FormatPlainAscii(value, decimals, room.data(), room.size());
            EXPECT_EQ(QString::fromLatin1(written.data(), qsizetype(written.size())), expected) << context;
            const size_t size = size_t(expected.size());
            // A buffer of exactly the text's size must suffice, and one character less must yield
            // an empty view rather than a cut text.
            EXPECT_EQ(FormatPlainAscii(value, decimals, room.data(), size).size(), size) << context;
            EXPECT_TRUE(FormatPlainAscii(value, decimals, room.data(), size - 1).empty()) << context;
        }
    }
}

TEST(NumberTextToInt32, TruncatesAndSaturates)
{
    // Conversion truncates toward zero, NaN gives 0, and anything beyond the int32 range
    // saturates. 2147483648 is one past the maximum.
    EXPECT_EQ(ToInt32(3.9), 3);
    EXPECT_EQ(ToInt32(-3.9), -3);
    EXPECT_EQ(ToInt32(kNaN), 0);
    EXPECT_EQ(ToInt32(2147483648.0), std::numeric_limits<qint32>::max());
    EXPECT_EQ(ToInt32(kInfinity), std::numeric_limits<qint32>::max());
    EXPECT_EQ(ToInt32(-2147483649.0), std::numeric_limits<qint32>::min());
    EXPECT_EQ(ToInt32(-kInfinity), std::numeric_limits<qint32>::min());
    EXPECT_EQ(ToInt32(20241225.0), 20241225);
}

TEST(MacRoman, DecodesOldAccentedTexts)
{
    EXPECT_EQ(MacRoman::ToUnicode(QByteArray("\x44\x8E\x70\x65\x6E\x73\x65")), u"Dépense");
    // The explicit length of 5 keeps every byte. Bytes below 0x80, control characters included,
    // come through as the same characters.
    EXPECT_EQ(MacRoman::ToUnicode(QByteArray("a\tb\x01~", 5)), QString("a\tb\x01~"));
    EXPECT_EQ(MacRoman::ToUnicode(QByteArray("\xDB\xF0\xCA\xD5\xA5\x8F")), u"€\uF8FF\u00A0’•è");
}

TEST(MacRoman, EveryHighByteIsItsOwnCharacter)
{
    QByteArray high;
    // All 128 high bytes, in order, so the decoded text has one character per byte.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        high.append(char(byte));
    const QString text = MacRoman::ToUnicode(high);
    ASSERT_EQ(text.size(), 128);
    QSet<QChar> seen;
    for (QChar c : text) {
        EXPECT_GE(c.unicode(), 0x80);
        seen.insert(c);
    }
    // Trace: 128 distinct characters from 128 bytes means no two high bytes share a character.
    EXPECT_EQ(seen.size(), 128);

    // Where ICU is at hand, it is an independent witness of the whole table.
    QStringDecoder witness("macintosh");
    // QStringDecoder is checked with isValid, so the comparison is skipped where the "macintosh"
    // codec is not available.
    if (witness.isValid()) {
        EXPECT_EQ(text, witness.decode(high));
    }
}

} // namespace
