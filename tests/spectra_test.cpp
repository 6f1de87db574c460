// The grey ramp and the two-color spectrum, row by row.
#include "selector/draw_surface.h"
#include "selector/spectra.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace velmora {
namespace {

using test::kGrey;
using test::rgb;

// Every pixel of row y, or a failure naming the first pixel that differs.
testing::AssertionResult rowIs(const DrawSurface& s, int y, ColorValue expected, int width)
{
    for (int x = 0; x < width; ++x)
        if (const auto got = s.drawingPixel(x, y); got != expected)
            return testing::AssertionFailure() << "row " << y << " column " << x << ": " << std::hex
                                               << got << " not " << expected;
    return testing::AssertionSuccess();
}

TEST(GreyRampTest, RowIIsGreyIAcrossThe300Columns)
{
    DrawSurface s({300, 255}, kGrey);
    paintGreyRamp(s);
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(rowIs(s, i, rgb(i, i, i), 300));
}

TEST(GreyRampTest, IsFixedAt300ColumnsAnd256Rows)
{
    DrawSurface tall({320, 260}, kGrey);
    paintGreyRamp(tall);
    EXPECT_TRUE(rowIs(tall, 255, kWhite, 300));
    EXPECT_EQ(tall.drawingPixel(300, 10), kGrey);
    EXPECT_EQ(tall.drawingPixel(10, 256), kGrey);
}

// Red of the spectrum's row i for a first and a second red, painted on an area tall enough to
// keep every one of the 301 rows, and as wide as the surface.
std::vector<int> redRows(int first, int second, int width = 300)
{
    DrawSurface s({width, 301}, kGrey);
    paintTwoColorSpectrum(s, rgb(first, 0, 0), rgb(second, 0, 0));
    std::vector<int> rows;
    for (int i = 0; i <= 300; ++i) {
        EXPECT_TRUE(rowIs(s, i, s.drawingPixel(0, i), width));
        rows.push_back(redOf(s.drawingPixel(0, i)));
    }
    return rows;
}

TEST(TwoColorSpectrumTest, BlackToWhiteGivesGreyIOnEveryRowOnView)
{
    DrawSurface s({300, 255}, kGrey);
    paintTwoColorSpectrum(s, kBlack, kWhite);
    for (int i = 0; i < 255; ++i)
        ASSERT_TRUE(rowIs(s, i, rgb(i, i, i), 300));
}

TEST(TwoColorSpectrumTest, RowsPast255ClampAt255AndAt0)
{
    DrawSurface s({300, 301}, kGrey);
    paintTwoColorSpectrum(s, kBlack, kWhite);
    for (int i = 255; i <= 300; ++i)
        ASSERT_TRUE(rowIs(s, i, kWhite, 300));

    paintTwoColorSpectrum(s, kWhite, kBlack);
    EXPECT_TRUE(rowIs(s, 0, kWhite, 300));
    EXPECT_TRUE(rowIs(s, 254, rgb(1, 1, 1), 300));
    EXPECT_TRUE(rowIs(s, 255, kBlack, 300));
    for (int i = 256; i <= 300; ++i)
        ASSERT_TRUE(rowIs(s, i, kBlack, 300)); // -1 and below count as 0
}

TEST(TwoColorSpectrumTest, ZeroTo100RedMatchesTheWorkedRows)
{
    const std::vector<int> red = redRows(0, 100);
    const std::array<std::pair<int, int>, 6> expected = {
        {{0, 0}, {1, 0}, {2, 1}, {127, 50}, {128, 50}, {255, 100}}};
    for (const auto& [row, value] : expected)
        EXPECT_EQ(red[row], value) << "row " << row;
}

TEST(TwoColorSpectrumTest, ChannelFallsBelowZeroOnlyWhenThreeFMinusTwentySIsAtLeastNine)
{
    const std::vector<int> falling = redRows(200, 27); // 3*200 - 20*27 = 60
    EXPECT_EQ(falling[294], 1);
    for (int i = 295; i <= 300; ++i) // 295 rounds to 0 by itself; from 296 on it is below 0
        EXPECT_EQ(falling[i], 0) << "row " << i;

    const std::vector<int> staying = redRows(128, 64); // 3*128 - 20*64 < 9
    EXPECT_EQ(staying[255], 64);
    EXPECT_GE(staying[300], 53);
}

TEST(TwoColorSpectrumTest, EqualColorsGiveThatColorOnEveryRow)
{
    for (ColorValue c : {kBlack, kWhite, rgb(12, 200, 77)}) {
        DrawSurface s({300, 301}, kGrey);
        paintTwoColorSpectrum(s, c, c);
        for (int i = 0; i <= 300; ++i)
            ASSERT_TRUE(rowIs(s, i, c, 300));
    }
}

TEST(TwoColorSpectrumTest, ChannelsRunIndependentlyRedToRedGreenToGreen)
{
    DrawSurface s({300, 255}, kGrey);
    paintTwoColorSpectrum(s, rgb(255, 0, 10), rgb(0, 255, 10));
    EXPECT_TRUE(rowIs(s, 0, rgb(255, 0, 10), 300));
    EXPECT_TRUE(rowIs(s, 51, rgb(204, 51, 10), 300));
    EXPECT_TRUE(rowIs(s, 254, rgb(1, 254, 10), 300));
}

TEST(TwoColorSpectrumTest, RowsSpanTheSurfacesWidth)
{
    DrawSurface wide({400, 255}, kGrey);
    paintTwoColorSpectrum(wide, kBlack, kWhite);
    EXPECT_TRUE(rowIs(wide, 100, rgb(100, 100, 100), 400));
}

} // namespace
} // namespace velmora
