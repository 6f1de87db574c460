// The grey ramp and the two-color spectrum row by row; the RGB spectrum and the color grids pixel
// by pixel against their formulas.
#include "selector/spectra.h"
#include "test_support.h"
#include "widgets/draw_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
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
            return testing::AssertionFailure() << "row " << y << " column " << x << ": "
                                               << got.value_or(ColorValue()) << " not " << expected;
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
        EXPECT_TRUE(rowIs(s, i, s.drawingPixel(0, i).value(), width));
        rows.push_back(s.drawingPixel(0, i).value().red());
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

// ---- RGB spectrum ----

// n / d to the nearest integer, ties to even, n >= 0.
int nearest(long long n, long long d)
{
    const long long q = n / d, r = n % d;
    return static_cast<int>(q + (2 * r > d || (2 * r == d && q % 2 == 1)));
}

// HSL to RGB by the other textbook formulation, f(n) = L - a max(-1, min(k - 3, 9 - k, 1)) with
// k = (n + H / 30) mod 12 and a = S min(L, 1 - L), in exact fractions: H / 30 = x / 25 and
// L = (254 - y) / 254, so every value is a whole number over 25 * 254.
ColorValue spectrumFormula(int x, int y)
{
    const long long t = 254 - y, a = std::min<long long>(t, 254 - t);
    std::array<int, 3> channels{};
    const int n[3] = {0, 8, 4};
    for (int i = 0; i < 3; ++i) {
        const long long k = (25 * n[i] + x) % 300; // in 25ths
        const long long m = std::max(-25LL, std::min({k - 75, 225 - k, 25LL}));
        channels[i] = nearest(255 * (25 * t - a * m), 25 * 254);
    }
    return rgb(channels[0], channels[1], channels[2]);
}

TEST(RgbSpectrumTest, EveryPixelFollowsTheHslFormula)
{
    DrawSurface s({300, 255}, kGrey);
    paintRgbSpectrum(s);
    for (int y = 0; y < 255; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(s.drawingPixel(x, y), spectrumFormula(x, y)) << x << "," << y;
}

TEST(RgbSpectrumTest, WhiteOnTopPureHuesOnRow127BlackAtTheBottom)
{
    DrawSurface s({300, 255}, kGrey);
    paintRgbSpectrum(s);
    EXPECT_TRUE(rowIs(s, 0, kWhite, 300));
    EXPECT_TRUE(rowIs(s, 254, kBlack, 300));
    const std::array<std::pair<int, ColorValue>, 7> hues = {{{0, rgb(255, 0, 0)},
                                                             {50, rgb(255, 255, 0)},
                                                             {100, rgb(0, 255, 0)},
                                                             {150, rgb(0, 255, 255)},
                                                             {200, rgb(0, 0, 255)},
                                                             {250, rgb(255, 0, 255)},
                                                             {299, rgb(255, 0, 5)}}};
    for (const auto& [x, color] : hues)
        EXPECT_EQ(s.drawingPixel(x, 127), color) << x;
    // Hue 6 degrees at lightness 1/2: green is 255 / 10 = 25.5, which rounds to the even 26.
    EXPECT_EQ(s.drawingPixel(5, 127), rgb(255, 26, 0));
    EXPECT_EQ(s.drawingPixel(15, 127), rgb(255, 76, 0)); // 76.5
    // Row 1 of hue 0, lightness 253/254: green and blue are 255 * 252 / 254 = 252.99.
    EXPECT_EQ(s.drawingPixel(0, 1), rgb(255, 253, 253));
}

TEST(RgbSpectrumTest, StaysInsideTheAreaWhateverItsSize)
{
    DrawSurface small({100, 40}, kGrey);
    paintRgbSpectrum(small); // no write past the surface
    EXPECT_EQ(small.drawingPixel(99, 39), spectrumFormula(99, 39));
    DrawSurface large({320, 260}, kGrey);
    paintRgbSpectrum(large);
    EXPECT_EQ(large.drawingPixel(300, 0), kGrey);
    EXPECT_EQ(large.drawingPixel(0, 255), kGrey);
}

// ---- The 16 x 16 grids ----

// The 256-color terminal palette written out as it is listed: 16 system colors, the cube, greys.
std::array<ColorValue, 256> listedPalette()
{
    const char* system[16] = {"000000", "800000", "008000", "808000", "000080", "800080",
                              "008080", "C0C0C0", "808080", "FF0000", "00FF00", "FFFF00",
                              "0000FF", "FF00FF", "00FFFF", "FFFFFF"};
    std::array<ColorValue, 256> colors{};
    for (int i = 0; i < 16; ++i) {
        const unsigned v = static_cast<unsigned>(std::stoul(system[i], nullptr, 16));
        colors[i] = rgb(v >> 16, (v >> 8) & 0xFF, v & 0xFF);
    }
    const int level[6] = {0, 95, 135, 175, 215, 255};
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colors[16 + 36 * r + 6 * g + b] = rgb(level[r], level[g], level[b]);
    for (int k = 0; k < 24; ++k)
        colors[232 + k] = rgb(8 + 10 * k, 8 + 10 * k, 8 + 10 * k);
    return colors;
}

// Index of the grid cell that pixel (x, y) lies in, by cell c spanning floor(300 c / 16) to
// floor(300 (c + 1) / 16) - 1 across and the same over 255 rows.
int cellAt(int x, int y)
{
    int column = 0, row = 0;
    while (300 * (column + 1) / 16 <= x)
        ++column;
    while (255 * (row + 1) / 16 <= y)
        ++row;
    return 16 * row + column;
}

TEST(ColorGridTest, TerminalPaletteIsTheListedOne)
{
    EXPECT_EQ(terminalPalette(), listedPalette());
    EXPECT_EQ(terminalPalette()[196], rgb(255, 0, 0));
    EXPECT_EQ(terminalPalette()[244], rgb(128, 128, 128));
}

TEST(ColorGridTest, EveryPixelShowsItsCellsColor)
{
    DrawSurface s({300, 255}, kGrey);
    const auto colors = listedPalette();
    paintColorGrid(s, colors);
    for (int y = 0; y < 255; ++y)
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(s.drawingPixel(x, y), colors[cellAt(x, y)]) << x << "," << y;
    // Spot checks of the bounds: cell 1 starts at 18, cell 2 at 37; row 1 starts at 15.
    EXPECT_EQ(cellAt(17, 0), 0);
    EXPECT_EQ(cellAt(18, 0), 1);
    EXPECT_EQ(cellAt(37, 14), 2);
    EXPECT_EQ(cellAt(0, 15), 16);
    EXPECT_EQ(cellAt(299, 254), 255);
}

TEST(ColorGridTest, CellsPastTheLastColorShowTheBackground)
{
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{17}}) {
        DrawSurface s({300, 255}, kGrey);
        paintColorGrid(s, listedPalette()); // an earlier grid is covered wholly
        std::vector<ColorValue> colors(count);
        for (std::size_t i = 0; i < count; ++i)
            colors[i] = rgb(int(i), 100, 200);
        paintColorGrid(s, colors);
        for (int y = 0; y < 255; ++y)
            for (int x = 0; x < 300; ++x) {
                const auto i = static_cast<std::size_t>(cellAt(x, y));
                ASSERT_EQ(s.drawingPixel(x, y), i < count ? colors[i] : kGrey)
                    << count << " colors, " << x << "," << y;
            }
    }
}

} // namespace
} // namespace velmora
