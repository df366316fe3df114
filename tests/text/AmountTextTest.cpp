/*
 * Checks the text forms of amounts under French, American and C settings: the display form users
 * read, the file form a document stores, and the plain form without grouping. Each parameterised
 * test runs once per locale, with that locale made the default for the test's duration, and picks
 * its expected text from a table of three. Beyond the fixed tables, seeded random draws compare
 * the short paths for common amounts (CommonUtil2File, CommonDble2File, CommonFileAmount,
 * PlainFileAmount) with the general way through a double, byte for byte and down to the sign of
 * zero. Separator sets are passed explicitly to test marks no locale has.
 */
#include "framework/core/NumberText.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScopedDefaultLocale.h"
#include "tests/support/TestLocales.h"
#include "text/AmountText.h"
#include "text/RoutinesTexts.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <utility>
#include <vector>

using namespace test_support;

using namespace routines;

namespace {

using namespace test_support::locales;

// A NaN amount stands for a value that is missing or unreadable; the tables below expect an empty
// display form and "0.00" in the file form.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One expected text per locale: fr_FR, en_US, C.
struct NumberCase
{
    // The amount to format, or the value the text should read back as.
    double value;
    // Indexed by the Settings value of the test parameter, so entries must keep the order French,
    // American, C.
    const char16_t* expected[3];
};

// A text given to a conversion, with the text it should become under each of the three settings.
struct TextCase
{
    // Input text, written as UTF-16 so that narrow and no-break spaces reach the code as they are.
    const char16_t* text;
    // Same order as NumberCase::expected: fr_FR, en_US, C.
    const char16_t* expected[3];
};

// nullptr: CheckFloat refuses the text.
struct CheckCase
{
    // What is typed before CheckFloat cleans it.
    const char16_t* text;
    // The text CheckFloat leaves in place of the input when it accepts it; nullptr when it should
    // refuse it, and the input then stays unchanged.
    const char16_t* expected[3];
};

// Turns a UTF-16 literal from the tables into a QString, keeping characters such as U+202F whole.
QString Q(const char16_t* text)
{
    // Reads the literal up to its terminating zero.
    return QString::fromUtf16(text);
}

// Each test runs under the locale named by its Settings parameter, so one table covers all three
// settings.
class AmountTextTest : public ::testing::TestWithParam<Settings>
{
protected:
    // Picks this run's entry, so a table row reads as the three answers side by side.
    QString Expected(const char16_t* const (&expected)[3]) const { return Q(expected[GetParam()]); }

    // Made before the test body runs and destroyed after it, so the default locale is back to its
    // previous value for the next test.
    ScopedDefaultLocale locale_{LocaleOf(GetParam())};
};

// Zero, NaN and infinity all show as an empty display form, but 0.001 shows "0,00": only a value
// that rounds to an exact zero, as the rule for zero, is not enough for it to be blank.
TEST_P(AmountTextTest, NumbersToTheThreeForms)
{
    // French groups thousands with U+202F and uses a comma; C is expected to group and mark
    // decimals like American. -0.001 rounds to zero and loses its sign; 12.999 rounds up to
    // "13,00".
    const NumberCase display[] = {
        {0, {u"", u"", u""}},
        {kNaN, {u"", u"", u""}},
        {std::numeric_limits<double>::infinity(), {u"", u"", u""}},
        {0.001, {u"0,00", u"0.00", u"0.00"}},
        {-0.001, {u"0,00", u"0.00", u"0.00"}},
        {-0.5, {u"-0,50", u"-0.50", u"-0.50"}},
        {1234.5, {u"1\u202F234,50", u"1,234.50", u"1,234.50"}},
        {-1234567.891, {u"-1\u202F234\u202F567,89", u"-1,234,567.89", u"-1,234,567.89"}},
        {12.999, {u"13,00", u"13.00", u"13.00"}},
    };
    // The streamed value names the failing row in the gtest message.
    for (const NumberCase& test : display)
        EXPECT_EQ(Dble2Util(test.value), Expected(test.expected)) << test.value;

    // The file form is the same under every locale: a dot, no grouping, always two decimals, and
    // "0.00" for zero and NaN, so a document reads back the same on any machine.
    const NumberCase file[] = {
        {0, {u"0.00", u"0.00", u"0.00"}},
        {-0.001, {u"0.00", u"0.00", u"0.00"}},
        {-0.5, {u"-0.50", u"-0.50", u"-0.50"}},
        {12.999, {u"13.00", u"13.00", u"13.00"}},
        {1234.5, {u"1234.50", u"1234.50", u"1234.50"}},
        {-1234.56, {u"-1234.56", u"-1234.56", u"-1234.56"}},
        {kNaN, {u"0.00", u"0.00", u"0.00"}},
    };
    // Same loop shape as above, here for Dble2File.
    for (const NumberCase& test : file)
        EXPECT_EQ(Dble2File(test.value), Expected(test.expected)) << test.value;

    // Dble2UtilSple uses the locale's decimal mark but no grouping, and writes zero as "0,00"
    // rather than blank.
    const NumberCase plain[] = {
        {0, {u"0,00", u"0.00", u"0.00"}},
        {-0.5, {u"-0,50", u"-0.50", u"-0.50"}},
        {1234.5, {u"1234,50", u"1234.50", u"1234.50"}},
        {12.999, {u"13,00", u"13.00", u"13.00"}},
    };
    // Same loop shape again, for the plain form.
    for (const NumberCase& test : plain)
        EXPECT_EQ(Dble2UtilSple(test.value), Expected(test.expected)) << test.value;

    // The pattern of the exchange form: a minus, digits without grouping and exactly two decimals.
    EXPECT_EQ(QString::fromLatin1(ExchangePattern), "-####0.00");
}

// Counts in the texts the user reads are grouped as the amounts are.
TEST_P(AmountTextTest, CountsAreGroupedAsTheAmounts)
{
    // Whole counts, no decimals, grouped by the locale's mark from four digits on.
    const NumberCase counts[] = {
        {0, {u"0", u"0", u"0"}},
        {999, {u"999", u"999", u"999"}},
        {93001, {u"93\u202F001", u"93,001", u"93,001"}},
        {1000000, {u"1\u202F000\u202F000", u"1,000,000", u"1,000,000"}},
    };
    // Nombre takes a qint64, so the double of the table is converted first.
    for (const NumberCase& test : counts)
        EXPECT_EQ(Nombre(qint64(test.value)), Expected(test.expected)) << test.value;
    // The progress text of a printout carries its page number and page count grouped like the
    // counts above.
    const char16_t* const page[3] = {u"Impression\u2026 page 93\u202F001 sur 300\u202F000",
                                     u"Impression\u2026 page 93,001 sur 300,000",
                                     u"Impression\u2026 page 93,001 sur 300,000"};
    // 93001 and 300000 land in the text grouped as Nombre groups them.
    EXPECT_EQ(ImpressionPage(93001, 300000), Expected(page));
}

// Each form, read back by its matching reader, gives the amount rounded to the hundredth.
TEST_P(AmountTextTest, EveryFormReadsBackAsTheAmountToTheHundredth)
{
    // Values with more than two decimals, negative ones and a large one with eight whole digits.
    for (double value : {-0.5, 0.01, 1234.5, -1234567.89, 12.999, 99999999.99}) {
        // For 12.999: 1299.9 rounds to 1300, so the expected value is 13.00.
        const double hundredths = std::round(value * 100) / 100;
        // Display form and Util2Dble use the same locale, so the grouping marks read as grouping.
        EXPECT_DOUBLE_EQ(Util2Dble(Dble2Util(value)), hundredths) << value;
        // Plain form read with the display reader: no grouping marks to skip.
        EXPECT_DOUBLE_EQ(Util2Dble(Dble2UtilSple(value)), hundredths) << value;
        // The file form read by its own reader, locale-free.
        EXPECT_DOUBLE_EQ(File2Dble(Dble2File(value)), hundredths) << value;
        // Asc2Dble reads any amount text, here the locale's display form.
        EXPECT_DOUBLE_EQ(Asc2Dble(Dble2Util(value)), hundredths) << value;
    }
    // An empty field reads as zero, as a blank amount shows.
    EXPECT_DOUBLE_EQ(Util2Dble(""), 0);
}

// Conversions from one text form to another through the number, with the locale deciding how the
// input marks are read.
TEST_P(AmountTextTest, TextsBetweenForms)
{
    // Under American and C settings the comma of "1234,5" is read as grouping, so the digits form
    // 12345 and show as "12,345.00"; any zero, and text with no digits, shows blank.
    const TextCase util2Util[] = {
        {u"0", {u"", u"", u""}},
        {u"0,00", {u"", u"", u""}},
        {u"0.00", {u"", u"", u""}},
        {u"1234,5", {u"1\u202F234,50", u"12,345.00", u"12,345.00"}},
        {u"1234.5", {u"1\u202F234,00", u"1,234.50", u"1,234.50"}},
        {u"-12", {u"-12,00", u"-12.00", u"-12.00"}},
        {u"abc", {u"", u"", u""}},
    };
    // The QString is turned to std::string so the failing input shows readably.
    for (const TextCase& test : util2Util)
        EXPECT_EQ(Util2Util(Q(test.text)), Expected(test.expected)) << Q(test.text).toStdString();

    // An empty display field still gives "0.00" in the file form. Under American settings the
    // comma of "-0,5" is grouping, giving -5.00.
    const TextCase util2File[] = {
        {u"", {u"0.00", u"0.00", u"0.00"}},
        {u"1\u202F234,50", {u"1234.50", u"123450.00", u"123450.00"}},
        {u"1,234.50", {u"1.23", u"1234.50", u"1234.50"}},
        {u"-0,5", {u"-0.50", u"-5.00", u"-5.00"}},
    };
    // Same loop shape, for Util2File.
    for (const TextCase& test : util2File)
        EXPECT_EQ(Util2File(Q(test.text)), Expected(test.expected)) << Q(test.text).toStdString();

    // Both readers of stored text share this table: dot-decimal input shown in the locale's
    // display form, blank for zero or no digits.
    const TextCase asc2Util[] = {
        {u"1234.5", {u"1\u202F234,50", u"1,234.50", u"1,234.50"}},
        {u"-0.50", {u"-0,50", u"-0.50", u"-0.50"}},
        {u"0.00", {u"", u"", u""}},
        {u"abc", {u"", u"", u""}},
    };
    // Asc2Util and File2Util must agree on every row.
    for (const TextCase& test : asc2Util) {
        EXPECT_EQ(Asc2Util(Q(test.text)), Expected(test.expected)) << Q(test.text).toStdString();
        EXPECT_EQ(File2Util(Q(test.text)), Expected(test.expected)) << Q(test.text).toStdString();
    }

    // The plain display form: the locale's mark, no grouping, "0,00" or "0.00" even for an empty
    // input.
    const TextCase asc2UtilSple[] = {
        {u"123456.78", {u"123456,78", u"123456.78", u"123456.78"}},
        {u"-0.5", {u"-0,50", u"-0.50", u"-0.50"}},
        {u"", {u"0,00", u"0.00", u"0.00"}},
    };
    // Asc2UtilSple and File2UtilSple must agree on every row.
    for (const TextCase& test : asc2UtilSple) {
        EXPECT_EQ(Asc2UtilSple(Q(test.text)), Expected(test.expected)) << Q(test.text).toStdString();
        EXPECT_EQ(File2UtilSple(Q(test.text)), Expected(test.expected)) << Q(test.text).toStdString();
    }
}

// The file form of the amounts a register holds, made without a number in
// between, is exactly the one made through the number, under the system
// separators and under unusual ones; other texts are left to the general way.
TEST_P(AmountTextTest, CommonAmountsTakeTheFileFormTheirNumberTakes)
{
    // The system's separators and four unusual sets: swapped marks, marks two characters long, and
    // an empty group separator.
    const framework::NumberSeparators separatorSets[] = {
        framework::NumberSeparators::System(),      {QStringLiteral("."), QStringLiteral("'")},
        {QStringLiteral(","), QStringLiteral(".")}, {QStringLiteral("::"), QStringLiteral("..")},
        {QStringLiteral(","), QString()},
    };
    // "#" stands for the decimal separator, "_" for the group separator.
    const struct
    {
        // Written with the placeholders described above, replaced per separator set.
        const char16_t* text;
        // Whether CommonUtil2File must take the text. The accepted rows hold at most fifteen
        // digits and two decimals; the digit-only rows with sixteen are refused, as are a group
        // mark among the decimals or at the start, a plus, an exponent, a currency sign and a
        // trailing minus. Plain, no-break and narrow no-break spaces are taken as grouping under
        // any separator set, even irregularly placed as in "12 34 5#6".
        bool common;
    } cases[] = {
        {u"0", true},
        {u"-0", true},
        {u"-0#00", true},
        {u"-0#01", true},
        {u"1", true},
        {u"-1", true},
        {u"1#5", true},
        {u"-1#50", true},
        {u"1#", true},
        {u"#5", true},
        {u"-#05", true},
        {u"007#10", true},
        {u"1_234#56", true},
        {u"-1_234_567#89", true},
        {u"1\u202F234#56", true},
        {u"1\u00A0234#56", true},
        {u"1 234#56", true},
        {u"12 34 5#6", true},
        {u"999999999999999", true},
        {u"-9_999_999_999_999#99", true},
        {u"1234567890123#45", true},
        {u"99999999999999#99", false},
        {u"0000000000000001", false},
        {u"1#005", false},
        {u"-0#001", false},
        {u"1#2#3", false},
        {u"1_234#5_6", false},
        {u"_1", false},
        {u"#_1", false},
        {u" 1", false},
        {u"+1", false},
        {u"1e3", false},
        {u"1#5e2", false},
        {u"12 \u20AC", false},
        {u"12-", false},
        {u"--1", false},
        {u"-", false},
        {u"#", false},
        {u"", false},
        {u"abc", false},
        {u"\u2212"
         u"1",
         false},
    };
    // Every case and every random draw runs under each separator set.
    for (const framework::NumberSeparators& separators : separatorSets) {
        // general is the long way, text to double to file form; CommonUtil2File writes into room
        // and returns an empty view when it declines the text.
        const auto check = [&separators](const QString& text, bool common) {
            // The reference result the short path must match byte for byte.
            const QString general = Dble2File(Util2Dble(text, separators));
            // CommonFileAmountRoom is the buffer size the short path writes into.
            std::array<char, CommonFileAmountRoom> room{};
            // The returned view points into room, so room must outlive every use of file.
            const std::string_view file = CommonUtil2File(text, separators, room.data());
            // Names the text and both separators in any failure message.
            const std::string context = text.toStdString() + " with " + separators.decimalPoint.toStdString() + " "
                                        + separators.groupSeparator.toStdString();
            // The short path takes exactly the texts marked common.
            EXPECT_EQ(!file.empty(), common) << context;
            // When it takes one, its bytes equal the general file form.
            if (!file.empty())
                EXPECT_EQ(QString::fromLatin1(file.data(), qsizetype(file.size())), general) << context;
        };
        // Each table case, turned into this separator set's text.
        for (const auto& test : cases) {
            // The case with its placeholders still in place.
            QString text = Q(test.text);
            // A grouped case cannot be written without a group separator: replacing "_" by nothing
            // would turn "_1" into "1", which is common, against the table.
            const bool grouped = text.contains(u'_');
            // Only such grouped cases are skipped.
            if (grouped && separators.groupSeparator.isEmpty())
                continue;
            // The group placeholder is replaced first, then the decimal one.
            text.replace(u'_', separators.groupSeparator).replace(u'#', separators.decimalPoint);
            // The case, now in this set's separators.
            check(text, test.common);
        }
        // A fixed seed makes every run draw the same amounts, so a failure repeats.
        std::mt19937_64 random(7);
        // Twenty thousand draws per separator set.
        for (int draw = 0; draw < 20000; ++draw) {
            // One to fifteen digits of hundredths, within the fifteen-digit limit the table shows.
            const int digits = 1 + int(random() % 15);
            // A count of hundredths below ten to the power of that length.
            const auto hundredths = qint64(random() % quint64(std::pow(10.0, digits)));
            // Half the draws negative, then scaled to units.
            const double value = double(random() % 2 == 0 ? hundredths : -hundredths) / 100;
            // A display form is common whenever the amount is not zero; zero's display form is
            // empty and so not common.
            check(Dble2Util(value, separators), value != 0);
            // Ungrouped text with up to two decimals, "0" included, is always common.
            check(framework::FormatWith(value, QStringLiteral("-0.##"), separators.decimalPoint, QString()), true);
        }
    }
}

// Separators a display form reads back under as its digits, whatever they
// are: DisplayReadsBack takes them.
std::vector<framework::NumberSeparators> ReadableSeparators()
{
    // Separator sets under which a display form's digits read back as written, including pairs
    // where one mark is the other's usual role, such as "-" as decimal and space as group.
    return {
        framework::NumberSeparators::System(),           {QStringLiteral("."), QStringLiteral("'")},
        {QStringLiteral(","), QStringLiteral(".")},      {QStringLiteral("."), QStringLiteral(",")},
        {QStringLiteral(","), QStringLiteral("\u202F")}, {QStringLiteral("."), QStringLiteral("\u2019")},
        {QStringLiteral("::"), QStringLiteral("..")},    {QStringLiteral(","), QString()},
        {QStringLiteral("-"), QStringLiteral(" ")},      {QStringLiteral(".."), QStringLiteral(".")},
    };
}

// A display form that would not read back as its digits: no decimal
// separator, a digit in one, or a group separator read as the decimal one.
std::vector<framework::NumberSeparators> UnreadableSeparators()
{
    // In order: no decimal mark; a digit as decimal mark; a digit as group mark; the same mark for
    // both; a group mark containing the decimal one; a decimal mark containing a digit.
    return {
        {QString(), QStringLiteral(",")},
        {QStringLiteral("5"), QStringLiteral(",")},
        {QStringLiteral(","), QStringLiteral("0")},
        {QStringLiteral(","), QStringLiteral(",")},
        {QStringLiteral("."), QStringLiteral(".,")},
        {QStringLiteral(",9"), QStringLiteral(".")},
    };
}

// Numbers near a half-cent, at the edges of the common amounts and beyond.
std::vector<double> TrickyNumbers()
{
    // Signed zeros, NaN, infinities, the smallest and largest doubles, values a hair from a
    // half-cent such as 1.005 and 2.675, 0.1 + 0.2, and amounts around 9999999999999.99 and 1e13,
    // where the common range ends.
    return {
        0,
        -0.0,
        kNaN,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::lowest(),
        0.001,
        -0.001,
        -0.004,
        -0.005,
        0.005,
        0.015,
        -0.045,
        1.005,
        -1.005,
        2.675,
        0.125,
        -0.125,
        0.1 + 0.2,
        999.995,
        -999.995,
        1234.5,
        -1234567.891,
        999999999999.995,
        1e12 + 0.005,
        -123456789012.345,
        9999999999999.99,
        -9999999999999.99,
        9999999999999.994,
        9999999999999.995,
        1e13,
        -1e13,
        12345678901234.56,
        1e15,
        -1e16,
        4503599627370495.5,
        1e300,
    };
}

// Hundredths of every length, a hair off now and then, and any finite double.
std::vector<double> DrawnNumbers()
{
    // A fixed seed, different from the one above, so these draws repeat from run to run.
    std::mt19937_64 random(11);
    // Holds two values per draw when the random bits give a finite double, one otherwise.
    std::vector<double> drawn;
    // Twenty thousand draws.
    for (int draw = 0; draw < 20000; ++draw) {
        // Up to seventeen digits, past the fifteen the common form allows, so both sides of that
        // edge are reached.
        const int digits = 1 + int(random() % 17);
        const auto hundredths = qint64(random() % quint64(std::pow(10.0, digits)));
        // Half the draws negative.
        double value = double(random() % 2 == 0 ? hundredths : -hundredths) / 100;
        // Every third value is shifted by up to a thousandth either way (random() % 2001 - 1000,
        // times 1e-6), so it no longer sits on a hundredth.
        if (draw % 3 == 0)
            value += double(qint64(random() % 2001) - 1000) * 1e-6;
        // Every fifth is moved half a cent, right onto or next to a rounding boundary.
        if (draw % 5 == 0)
            value += 0.005;
        // The shaped amount goes in first.
        drawn.push_back(value);
        // Sixty-four random bits reinterpreted as a double reach any exponent.
        const std::uint64_t bits = random();
        // Filled from the raw bits just below.
        double any = 0;
        // memcpy gives the bit reinterpretation without breaking aliasing rules.
        std::memcpy(&any, &bits, sizeof any);
        // NaN and infinity patterns are dropped here; TrickyNumbers covers them once.
        if (std::isfinite(any))
            drawn.push_back(any);
    }
    // Shaped and raw values, interleaved.
    return drawn;
}

// A number written straight to its file form gives exactly the bytes its
// display form gives once read back, the way a save writes the balances it
// holds as numbers: for every amount the display form reads back digit for
// digit, under separators that allow it; the others are left to the display
// form.
TEST_P(AmountTextTest, NumbersTakeTheFileFormTheirDisplayFormTakes)
{
    // Separator sets under which the direct path may answer.
    const std::vector<framework::NumberSeparators> readable = ReadableSeparators();
    // Separator sets under which the direct path must always decline.
    const std::vector<framework::NumberSeparators> unreadable = UnreadableSeparators();
    // The reference: format for display, then take the file form of that text, by the short path
    // when it takes the text and by reading the number back otherwise. The second member tells
    // whether the short path took it.
    const auto displayThenFile = [](double value, const framework::NumberSeparators& separators) {
        // The text a user would see.
        const QString display = Dble2Util(value, separators);
        // An empty display form (zero, NaN, infinity) is saved as zero and counts as common.
        if (display.isEmpty())
            return std::pair(Dble2File(0), true);
        // Buffer for the short path's bytes.
        std::array<char, CommonFileAmountRoom> room{};
        // Tries the short path on the display text.
        const std::string_view file = CommonUtil2File(display, separators, room.data());
        // Declined: the long way gives the expected bytes, marked not common.
        if (file.empty())
            return std::pair(Dble2File(Util2Dble(display, separators)), false);
        // Taken: its bytes are the expected file form.
        return std::pair(QString::fromLatin1(file.data(), qsizetype(file.size())), true);
    };
    // CommonDble2File is only tried when DisplayReadsBack accepts the separators; otherwise file
    // stays empty as if declined.
    const auto check = [&displayThenFile](double value, const framework::NumberSeparators& separators,
                                          bool separatorsRead) {
        // Buffer for the direct path.
        std::array<char, CommonFileAmountRoom> room{};
        // The direct path, asked only when the separators read back.
        const std::string_view file = DisplayReadsBack(separators) ? CommonDble2File(value, room.data())
                                                                   : std::string_view();
        // The bytes and the flag the reference gives for this value.
        const auto [expected, common] = displayThenFile(value, separators);
        // Prints the value to seventeen significant digits, so the exact double is in the message.
        const std::string context = QString::number(value, 'g', 17).toStdString() + " with "
                                    + separators.decimalPoint.toStdString() + " "
                                    + separators.groupSeparator.toStdString();
        // The direct path must answer exactly when the separators read back and the display form
        // is common, and decline everything else.
        EXPECT_EQ(!file.empty(), separatorsRead && common) << context;
        // When it answers, its bytes equal the reference.
        if (!file.empty())
            EXPECT_EQ(QString::fromLatin1(file.data(), qsizetype(file.size())), expected) << context;
    };
    // The edge values.
    const std::vector<double> tricky = TrickyNumbers();
    // The drawn values, shared by both loops.
    const std::vector<double> drawn = DrawnNumbers();
    // Every value under every readable set.
    for (const framework::NumberSeparators& separators : readable) {
        // The edge values first.
        for (double value : tricky)
            check(value, separators, true);
        // Then all the drawn ones.
        for (double value : drawn)
            check(value, separators, true);
    }
    // The unreadable sets only need to show the direct path declining.
    for (const framework::NumberSeparators& separators : unreadable) {
        // All the edge values.
        for (double value : tricky)
            check(value, separators, false);
        // Every fiftieth drawn value, to keep the run short.
        for (size_t at = 0; at < drawn.size(); at += 50)
            check(drawn[at], separators, false);
    }
}

// A sum kept as a number is rounded at each addition exactly as the
// display-form text it stands for reads back, bit for bit (the sign of a
// zero included), whatever the separators.
TEST_P(AmountTextTest, NumbersRoundAsTheirDisplayFormReadsBack)
{
    // Both lists: rounding must match the display form even under separators the direct path
    // refuses.
    std::vector<framework::NumberSeparators> separatorsTried = ReadableSeparators();
    // Appended after the readable ones.
    for (const framework::NumberSeparators& separators : UnreadableSeparators())
        separatorsTried.push_back(separators);
    // Every edge value.
    std::vector<double> values = TrickyNumbers();
    // The same drawn values as above.
    const std::vector<double> drawn = DrawnNumbers();
    // Every seventh drawn value.
    for (size_t at = 0; at < drawn.size(); at += 7)
        values.push_back(drawn[at]);
    // Compares raw bits, so 0.0 and -0.0 count as different results.
    const auto bits = [](double value) {
        // The bits are copied, not cast.
        std::uint64_t word = 0;
        // memcpy again reinterprets without aliasing problems.
        std::memcpy(&word, &value, sizeof word);
        // The 64-bit pattern of the double.
        return word;
    };
    // Every set against every chosen value.
    for (const framework::NumberSeparators& separators : separatorsTried) {
        // Each value under this set.
        for (double value : values) {
            // The reference: the value's display form read back under the same separators.
            const double expected = Util2Dble(Dble2Util(value, separators), separators);
            // The exact value and both separators for a failure message.
            const std::string context = QString::number(value, 'g', 17).toStdString() + " with "
                                        + separators.decimalPoint.toStdString() + " "
                                        + separators.groupSeparator.toStdString();
            // Dble2Util2Dble without the flag.
            EXPECT_EQ(bits(Dble2Util2Dble(value, separators)), bits(expected)) << context;
            // With the flag from DisplayReadsBack, which must not change the result either way.
            EXPECT_EQ(bits(Dble2Util2Dble(value, separators, DisplayReadsBack(separators))), bits(expected)) << context;
        }
    }
}

// Asc2Dble reads whatever digits are present: the last of several marks is the decimal one
// ("1,2,3" is 12.3), letters, spaces and signs after a digit are skipped ("1-2" is 12, "1e400" is
// 1400), and a minus counts only before the first digit.
TEST_P(AmountTextTest, Asc2DbleReadsAnyAmountText)
{
    // One row per text read.
    const struct
    {
        // The text given to both readers.
        const char16_t* text;
        // The value both must return.
        double expected;
    } cases[] = {
        {u"1.234,56", 1234.56},
        {u"1,234.56", 1234.56},
        {u"1\u202F234,56", 1234.56},
        {u"12-", 12},
        {u"-12", -12},
        {u"a-12", -12},
        {u"1-2", 12},
        {u"+5", 5},
        {u"1,2,3", 12.3},
        {u"-1 234,50 \u20AC", -1234.5},
        {u"abc", 0},
        {u"", 0},
        {u"-", 0},
        {u".", 0},
        {u"nan", 0},
        {u"inf", 0},
        {u"1e400", 1400},
    };
    // Each row is checked against both readers.
    for (const auto& test : cases) {
        // Read as any amount text.
        const double value = Asc2Dble(Q(test.text));
        // EXPECT_DOUBLE_EQ allows a few units of the last place.
        EXPECT_DOUBLE_EQ(value, test.expected) << Q(test.text).toStdString();
        // File2Dble must read every row as Asc2Dble does.
        EXPECT_DOUBLE_EQ(File2Dble(Q(test.text)), test.expected) << Q(test.text).toStdString();
    }
    // Hundreds of digits overflow a double: never inf.
    EXPECT_TRUE(std::isfinite(Asc2Dble(QString(400, u'9'))));
}

// CheckFloat is locale-independent in what it reads, but writes the accepted text back in the
// locale's decimal mark without grouping.
TEST_P(AmountTextTest, CheckFloatValidatesAndCleans)
{
    // Read as written under every settings, as the imports read amounts:
    // the marks tell which is the decimal one, and a text whose digits
    // would have to be moved, dropped or rounded is refused.
    const CheckCase cases[] = {
        {u"1 234,50", {u"1234,50", u"1234.50", u"1234.50"}},
        {u"1\u00A0234,50", {u"1234,50", u"1234.50", u"1234.50"}},
        {u"1\u202F234,50", {u"1234,50", u"1234.50", u"1234.50"}},
        {u"1.234,50", {u"1234,50", u"1234.50", u"1234.50"}},
        {u"1,234.50", {u"1234,50", u"1234.50", u"1234.50"}},
        {u"12.50", {u"12,50", u"12.50", u"12.50"}},
        {u"7.5", {u"7,50", u"7.50", u"7.50"}},
        {u"-12.5 ", {u"-12,50", u"-12.50", u"-12.50"}},
        {u"1 234.50", {u"1234,50", u"1234.50", u"1234.50"}},
        {u"1.234", {u"1234,00", nullptr, nullptr}},
        {u"1,234", {nullptr, u"1234.00", u"1234.00"}},
        {u"12,500", {nullptr, u"12500.00", u"12500.00"}},
        {u"5,000", {nullptr, u"5000.00", u"5000.00"}},
        {u"5.000", {u"5000,00", nullptr, nullptr}},
        {u"-5,000", {nullptr, u"-5000.00", u"-5000.00"}},
        {u"5,00", {u"5,00", u"5.00", u"5.00"}},
        {u"5 000", {u"5000,00", u"5000.00", u"5000.00"}},
        {u"0,500", {u"0,50", nullptr, nullptr}},
        {u"1234,500", {u"1234,50", nullptr, nullptr}},
        {u"1.2.3", {nullptr, nullptr, nullptr}},
        {u"1,2,3", {nullptr, nullptr, nullptr}},
        {u"12,5", {u"12,50", u"12.50", u"12.50"}},
        {u",5", {u"0,50", u"0.50", u"0.50"}},
        {u"12,", {u"12,00", u"12.00", u"12.00"}},
        {u"-5", {u"-5,00", u"-5.00", u"-5.00"}},
        {u"+5", {u"5,00", u"5.00", u"5.00"}},
        {u" -5", {u"-5,00", u"-5.00", u"-5.00"}},
        {u"-0", {u"0,00", u"0.00", u"0.00"}},
        {u"1234567890123", {u"1234567890123,00", u"1234567890123.00", u"1234567890123.00"}},
        {u"12345678901234", {nullptr, nullptr, nullptr}},
        {u"0,005", {nullptr, nullptr, nullptr}},
        {u"-", {nullptr, nullptr, nullptr}},
        {u"5-", {nullptr, nullptr, nullptr}},
        {u"1-2", {nullptr, nullptr, nullptr}},
        {u"12a", {nullptr, nullptr, nullptr}},
        {u"12 \u20AC", {nullptr, nullptr, nullptr}},
        {u"nan", {nullptr, nullptr, nullptr}},
        {u"inf", {nullptr, nullptr, nullptr}},
        {u"1e400", {nullptr, nullptr, nullptr}},
        {u"", {u"", u"", u""}},
        {u"   ", {u"", u"", u""}},
    };
    // CheckFloat rewrites its argument in place when it accepts it.
    for (const CheckCase& test : cases) {
        // A copy, so the table entry stays as typed.
        QString text = Q(test.text);
        // "1.234" is accepted under French as grouping (1234) but refused elsewhere, where it
        // would need rounding to two decimals; "12345678901234", fourteen whole digits, is refused
        // everywhere.
        const char16_t* expected = test.expected[GetParam()];
        // Accepted exactly when the table gives a cleaned text.
        EXPECT_EQ(CheckFloat(text), expected != nullptr) << Q(test.text).toStdString();
        // On refusal the typed text must come back untouched.
        EXPECT_EQ(text, expected ? Q(expected) : Q(test.text)) << Q(test.text).toStdString();
    }
}

TEST_P(AmountTextTest, CheckedAmountsBecomeTheDisplayForm)
{
    // A thousands amount typed as a user of each locale types it.
    QString typed = Q(std::array{u"1 234,5", u"1,234.5", u"1,234.5"}[GetParam()]);
    // ASSERT stops the test here, as Util2Util would then get an unchecked text.
    ASSERT_TRUE(CheckFloat(typed));
    // The cleaned text turns into the grouped display form with two decimals.
    EXPECT_EQ(Util2Util(typed), Q(std::array{u"1\u202F234,50", u"1,234.50", u"1,234.50"}[GetParam()]));

    // A dot-decimal amount typed under any settings.
    QString habit = "12.50";
    // Under French, CheckFloat turns "12.50" into "12,50", which is why Util2Dble then reads 12.5
    // rather than 1250.
    ASSERT_TRUE(CheckFloat(habit));
    // The cleaned text reads as 12.5 under every settings.
    EXPECT_DOUBLE_EQ(Util2Dble(habit), 12.5);
}

// NameOf gives each instance a readable suffix: fr_FR, en_US or C.
INSTANTIATE_TEST_SUITE_P(Locales, AmountTextTest, ::testing::Values(French, American, Plain), NameOf);

// Chiffre accepts a text that sorts between "0" and "9" in string order: "5abc" passes, while "9a"
// sorts after "9" and "/" and ":" fall just outside.
TEST(AmountTextCharacters, ChiffreFollowsTheStringOrder)
{
    // Digits alone, or a digit followed by letters.
    for (const char* digit : {"0", "5", "9", "5abc"})
        EXPECT_TRUE(Chiffre(digit)) << digit;
    // The empty text, the characters just before and after the digits, letters, a space, and "9a".
    for (const char* other : {"", "/", ":", "a", "9a", " "})
        EXPECT_FALSE(Chiffre(other)) << other;
}

// ASCII bytes and a tab pass through unchanged; an empty byte array gives an empty text.
TEST(AmountTextCharacters, CorrigeTexteReadsMacRomanBytes)
{
    // The expected text is what the byte above 127 must become.
    EXPECT_EQ(CorrigeTexte(QByteArray("\x44\x8E\x70\x65\x6E\x73\x65")), u"Dépense");
    // The literal is split so that the hex escape stops before "f", which would otherwise extend
    // it.
    EXPECT_EQ(CorrigeTexte(QByteArray("Loyer\tR\x8E"
                                      "f. 12")),
              u"Loyer\tRéf. 12");
    // No bytes, no text.
    EXPECT_EQ(CorrigeTexte(QByteArray()), QString());
}

// Each comma becomes a tab, consecutive commas included; text without commas is unchanged.
TEST(AmountTextCharacters, RemplaceVirgule2TabTurnsEveryComma)
{
    // The text before and after each call.
    const struct
    {
        // Converted to a QString before the call.
        const char* text;
        // The text expected after the call.
        const char* expected;
    } cases[] = {
        {"", ""},
        {"a,,b", "a\t\tb"},
        {"Loyer,Logement,Prelevement,0.00,650.00", "Loyer\tLogement\tPrelevement\t0.00\t650.00"},
        {"sans virgule", "sans virgule"},
    };
    // Runs each case.
    for (const auto& test : cases) {
        // RemplaceVirgule2Tab works on the string in place, so a modifiable copy is needed.
        QString text = test.text;
        // Changes text in place.
        RemplaceVirgule2Tab(text);
        // Compared with the expected form.
        EXPECT_EQ(text, test.expected);
    }
}

} // namespace

// The file amounts copied digit for digit show exactly as their numbers
// formatted would, whatever the separators, and give the number that text
// reads back as; any other text goes the long way.
TEST(AmountTextFileFields, File2UtilOfBytesShowsWhatTheNumberShows)
{
    // Includes a pair of marks outside ASCII and a two-space group mark, as well as the usual
    // European and American pairs and an empty group mark.
    const framework::NumberSeparators separatorSets[] = {
        {QStringLiteral(","), QStringLiteral("\u202F")},
        {QStringLiteral("."), QStringLiteral(",")},
        {QStringLiteral("."), QString()},
        {QStringLiteral(","), QStringLiteral(".")},
        {QStringLiteral(","), QStringLiteral("'")},
        {QStringLiteral("\u066B"), QStringLiteral("\u066C")},
        {QStringLiteral("::"), QStringLiteral("  ")},
    };
    // Signs, dots and zeros alone, extra leading zeros, half-cent values, amounts past thirteen
    // whole digits, commas, exponents, spaces, tabs, letters and bytes outside ASCII.
    const std::vector<QByteArray> tricky = {"",
                                            "0",
                                            "-0",
                                            "0.00",
                                            "-0.00",
                                            ".0",
                                            "-.",
                                            ".",
                                            "-",
                                            "--1",
                                            "1",
                                            "-1",
                                            "1.",
                                            "-1.",
                                            ".5",
                                            "-.5",
                                            "0.01",
                                            "-0.01",
                                            "0.001",
                                            "1.005",
                                            "1.015",
                                            "2.675",
                                            "-2.675",
                                            "12.999",
                                            "999.995",
                                            "1234.5",
                                            "1234.50",
                                            "-1234.56",
                                            "0001234.50",
                                            "-0000.10",
                                            "100000",
                                            "123456789.12",
                                            "1234567890123.45",
                                            "-9999999999999.99",
                                            "12345678901234.56",
                                            "99999999999999.99",
                                            "1234567890123456",
                                            "0000000000000001.00",
                                            "1,5",
                                            "1,234.50",
                                            "1.2.3",
                                            "1e5",
                                            "+5",
                                            " 5",
                                            "5 ",
                                            "12.3a",
                                            "\xc3\xa9",
                                            "5\xff",
                                            "1.234",
                                            "-1.2345",
                                            "abc",
                                            "-a1",
                                            "\t",
                                            "1\t2",
                                            "12,50",
                                            "1 234,50"};
    // Fixed seed: the same texts every run.
    std::mt19937 random(20261213);
    // The fixed texts first, the drawn ones appended.
    std::vector<QByteArray> texts = tricky;
    // Returns count random decimal digits.
    const auto digits = [&random](int count) {
        // Built up one digit at a time.
        QByteArray text;
        // Adds count characters.
        for (int i = 0; i < count; ++i)
            text.append(char('0' + random() % 10));
        // The digits drawn.
        return text;
    };
    // Twenty thousand file-like texts: a minus one time in three, 0 to 16 digits, and three times
    // in four a dot with 0 to 3 digits.
    for (int i = 0; i < 20000; ++i) {
        // Starts with the optional minus.
        QByteArray text = random() % 3 == 0 ? QByteArray("-") : QByteArray();
        // Up to sixteen digits, one past the common limit.
        text += digits(int(random() % 17));
        // The dot part, three times in four.
        if (random() % 4 != 0)
            text += '.' + digits(int(random() % 4));
        // Each text is kept.
        texts.push_back(text);
    }
    // Characters near an amount's, for texts that are mostly not amounts; sizeof minus one leaves
    // out the terminating zero.
    const char alphabet[] = "0123456789.-,+ e";
    // Five thousand such texts.
    for (int i = 0; i < 5000; ++i) {
        // A random text over the alphabet.
        QByteArray text;
        // Length 0 to 11.
        for (int length = int(random() % 12); length > 0; --length)
            text.append(alphabet[random() % (sizeof alphabet - 1)]);
        // Each text is kept.
        texts.push_back(text);
    }
    // Every text under every separator set.
    for (const framework::NumberSeparators& separators : separatorSets) {
        // The fixed texts, then the drawn ones.
        for (const QByteArray& text : texts) {
            // NaN, so an output the call never set fails the comparison below.
            double number = kNaN;
            // The bytes overload returns the display form and writes the number it stands for.
            const QString shown = File2Util(QByteArrayView(text), separators, number);
            // ASSERT ends the test at the first difference instead of reporting thousands.
            ASSERT_EQ(shown, Dble2Util(File2Dble(QString::fromUtf8(text)), separators))
                << text.toStdString() << " with " << separators.decimalPoint.toStdString();
            // The display form read back under the same separators.
            const double readBack = Util2Dble(shown, separators);
            // == alone treats -0 and 0 as equal, so the sign bits are compared too.
            ASSERT_TRUE(number == readBack && std::signbit(number) == std::signbit(readBack))
                << text.toStdString() << " with " << separators.decimalPoint.toStdString() << ": " << number << " for "
                << readBack;
            // An amount kept as a number shows as the text read would.
            if (double kept = 0; CommonFileAmount(QByteArrayView(text), kept)) {
                // An amount CommonFileAmount takes shows as the bytes' display form shows.
                ASSERT_EQ(Dble2Util(kept, separators), shown) << text.toStdString();
                // And holds the very number File2Util wrote, zero's sign included.
                ASSERT_TRUE(kept == number && std::signbit(kept) == std::signbit(number)) << text.toStdString();
            }
        }
    }
    // Receives each accepted amount.
    double number = 0;
    // Common forms: a bare integer, a trailing dot, leading zeros, a negative zero, and thirteen
    // whole digits with two decimals.
    for (const char* common : {"0", "-0.00", "1.", "-1234.5", "0001234.50", "-9999999999999.99"})
        EXPECT_TRUE(CommonFileAmount(common, number)) << common;
    // Refused: empty, a lone dot, three decimals, sixteen digits, a comma, a plus, a space, an
    // exponent.
    for (const char* other : {"", ".", "1.234", "12345678901234.56", "1,5", "+5", " 5", "1e5"})
        EXPECT_FALSE(CommonFileAmount(other, number)) << other;
}

// The form nearly every amount of a document has is read by a short path of
// its own: it takes that form and no other, and gives the number the general
// reading gives, the sign of a zero included.
TEST(AmountTextFileFields, PlainFileAmountTakesDigitsADotAndTwoDigitsOnly)
{
    // Dot decimal, no group mark: the separators of the file form itself.
    const framework::NumberSeparators separators{QStringLiteral("."), QString()};
    // The number the general reading gives for the bytes.
    const auto generalNumber = [&separators](const QByteArray& text) {
        // Left NaN if the call writes nothing.
        double number = kNaN;
        // The bytes overload sets number.
        File2Util(QByteArrayView(text), separators, number);
        // The general reading's number.
        return number;
    };
    // PlainFileAmount must accept exactly when plain is true, leave number unset (still NaN) when
    // it declines, and otherwise give the general reading's number, sign of zero included.
    const auto check = [&](const QByteArray& text, bool plain) {
        // Starts NaN, so a write on refusal shows.
        double number = kNaN;
        // ASSERT, since a wrong answer makes the number checks meaningless.
        ASSERT_EQ(PlainFileAmount(QByteArrayView(text), number), plain) << text.toStdString();
        // A declined text must leave number alone.
        if (!plain) {
            // Still the NaN it started as.
            EXPECT_TRUE(std::isnan(number)) << text.toStdString();
            // Nothing more to check.
            return;
        }
        // The reference number.
        const double general = generalNumber(text);
        // Same value and same sign, so "-0.00" gives -0.
        EXPECT_TRUE(number == general && std::signbit(number) == std::signbit(general))
            << text.toStdString() << ": " << number << " for " << general;
    };
    // The form: an optional leading minus, one to thirteen digits, a dot, exactly two digits.
    for (const char* plain : {"0.00", "-0.00", "000.00", "149.82", "-5.07", "7.10", "0001234.50", "9999999999999.99",
                              "-9999999999999.99", "1000000000000.01"})
        check(plain, true);
    // Each breaks one part of the form: no whole digit, fewer or more decimals, fourteen whole
    // digits, a letter, a doubled or a plus sign, a comma, a space, a second dot, and the
    // characters just outside '0' to '9'.
    for (const char* other : {"",
                              "0",
                              ".00",
                              "-.50",
                              "0.0",
                              "1.",
                              "1.5",
                              "1.234",
                              "-1.2345",
                              "12345678901234.56",
                              "-12345678901234.56",
                              "1a.23",
                              "1.2a",
                              "1.a2",
                              "--1.00",
                              "+1.00",
                              "-",
                              "1,00",
                              "1 .00",
                              " 1.00",
                              "1.00 ",
                              "1.0.0",
                              "1-.00",
                              "/.00",
                              ":.00",
                              "1./0",
                              "1.0:"})
        check(other, false);
    // Every text of digits, signs and dots up to twenty bytes: the short
    // path takes exactly the texts of its form.
    std::mt19937 random(1214);
    // Digits, minus and dot only, so the rule below is the whole difference; sizeof minus one
    // leaves out the terminating zero.
    const char alphabet[] = "0123456789-.";
    // A hundred thousand random texts.
    for (int draw = 0; draw < 100000; ++draw) {
        // Up to twenty bytes from the alphabet.
        QByteArray text;
        // Length 0 to 20.
        for (int length = int(random() % 21); length > 0; --length)
            text.append(alphabet[random() % (sizeof alphabet - 1)]);
        // In half the draws a dot is forced three bytes from the end, so texts of the form come up
        // often.
        if (draw % 2 == 0 && text.size() >= 3)
            text[text.size() - 3] = '.';
        // The rule rewritten on its own: one leading minus is allowed.
        const qsizetype sign = text.startsWith('-') ? 1 : 0;
        // The whole digits sit between the sign and the dot; for "-12.34" that is 6 - 3 - 1 = 2.
        const qsizetype whole = text.size() - 3 - sign;
        // One to thirteen whole digits, and the dot in its place.
        bool plain = whole >= 1 && whole <= 13 && text[text.size() - 3] == '.';
        // Every other byte after the sign must be a digit, so a second minus or dot fails.
        for (qsizetype at = sign; plain && at < text.size(); ++at)
            plain = at == text.size() - 3 || (text[at] >= '0' && text[at] <= '9');
        // The short path must agree with the rule on every drawn text.
        check(text, plain);
    }
}
