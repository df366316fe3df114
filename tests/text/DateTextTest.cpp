/*
 * Runs each test once under each of three default locales (French, US English and C), which the
 * fixture sets before every test body. The cases check that DateNum turns dd/mm/yyyy text into a
 * yyyymmdd number that sorts by date, and that formatagedate pads a date part with zeros to n
 * digits.
 */
#include "tests/support/ScopedDefaultLocale.h"
#include "text/DateText.h"

#include <gtest/gtest.h>

using namespace test_support;

using namespace routines;

namespace {

// Picks the name by position, so this list must follow the order of the locales given to
// INSTANTIATE_TEST_SUITE_P; adding a locale there needs a name here too.
std::string NameOf(const ::testing::TestParamInfo<QLocale>& info)
{
    const char* names[] = {"fr_FR", "en_US", "C"};
    return names[info.index];
}

class DateTextTest : public ::testing::TestWithParam<QLocale>
{
protected:
    ScopedDefaultLocale locale_{GetParam()};
};

TEST_P(DateTextTest, DateNumMakesOrderedKeys)
{
    const struct
    {
        const char* text;
        qint32 expected;
    } cases[] = {
        {"25/12/2024", 20241225}, {"01/01/1900", 19000101}, {"31/12/9999", 99991231}, {"", 0}, {"ab/cd/efgh", 0},
    };
    for (const auto& test : cases)
        EXPECT_EQ(DateNum(test.text), test.expected) << test.text;
    // The numbers compare as dates across a year boundary: 20231231 < 20240101.
    EXPECT_LT(DateNum("31/12/2023"), DateNum("01/01/2024"));
    // The month outweighs the day: 20240130 < 20240201.
    EXPECT_LT(DateNum("30/01/2024"), DateNum("01/02/2024"));
}

TEST_P(DateTextTest, FormatagedateZeroFillsDateParts)
{
    const struct
    {
        const char* text;
        int n;
        const char* expected;
    } cases[] = {
        {"5", 2, "05"},      {"7", 2, "07"},     {"12", 2, "12"}, {"2024", 4, "2024"}, {"12345", 2, "45"},
        {"123", 2, "23"},    {"", 2, "00"},      {"", 4, "0000"}, {"abc", 4, "0000"},  {"-5", 2, "05"},
        {"9 juin", 2, "09"}, {"1e400", 2, "00"}, {"5", 0, ""},
    };
    // Longer text keeps only its last n digits ("12345" gives "45"). Empty or non-numeric text
    // gives n zeros, and n = 0 gives an empty string.
    for (const auto& test : cases)
        EXPECT_EQ(formatagedate(test.text, test.n), test.expected) << test.text << " " << test.n;
}

INSTANTIATE_TEST_SUITE_P(Locales, DateTextTest,
                         ::testing::Values(QLocale(QLocale::French, QLocale::France),
                                           QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()),
                         NameOf);

} // namespace
