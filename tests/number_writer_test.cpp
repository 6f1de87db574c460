// Numbers for other programs, written in the C library's de_DE.UTF-8 locale (built with the tests
// and named by LOCPATH), whose decimal sign is a comma: they take a full stop all the same.

#include "color/number_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <limits>
#include <string>

namespace velmora {
namespace {

class NumberWriterTest : public testing::Test
{
protected:
    // As QCoreApplication does: the C library's locale from the environment.
    void SetUp() override
    {
        ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "no such locale: is LOCPATH set?";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",")
            << "the test must run with LANG=de_DE.UTF-8 and LOCPATH naming the test locales";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(NumberWriterTest, DecimalsTakeAFullStopAndLoseTheZerosThatEndThem)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    };
    constexpr Case cases[] = {
        {39.5, 1, "39.5"},
        {210, 1, "210"},
        {16.94, 1, "16.9"},
        {0.038827, 5, "0.03883"},
        {249.3449, 2, "249.34"},
        {0.5, 0, "0"},
        {1.5, 0, "2"},
        {-0.04, 1, "0"},
        {-2.25, 1, "-2.2"},
        {1234567.125, 2, "1234567.12"},
        {28.2600001, 2, "28.26"},
        {100, 2, "100"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(decimalText(k.value, k.decimals), k.text) << k.value << " to " << k.decimals;
}

TEST_F(NumberWriterTest, WholeNumbersHaveNoGrouping)
{
    EXPECT_EQ(wholeNumberText(0), "0");
    EXPECT_EQ(wholeNumberText(-12), "-12");
    EXPECT_EQ(wholeNumberText(1234567), "1234567");
    EXPECT_EQ(wholeNumberText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

} // namespace
} // namespace velmora
