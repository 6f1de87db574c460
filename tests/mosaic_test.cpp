// The mosaic on the canvas: the cell grid, what is sampled, truncating averages, what is painted.
#include "selector/mosaic.h"
#include "test_support.h"
#include "widgets/draw_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

namespace velmora {
namespace {

using test::kGrey;

// A picture area showing a picture whose every pixel differs from its neighbours.
DrawSurface patterned()
{
    QImage picture(300, 255, QImage::Format_RGB32);
    for (int y = 0; y < 255; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * x + y) % 256, (y * 11) % 256));
    DrawSurface s({300, 255}, kGrey);
    s.setPicture(picture);
    return s;
}

// What every pixel should show, worked out from the rule itself: a pixel takes the truncated mean
// of the pixels of its cell that lie left of the last column and above the last row, and keeps
// its color when there are none.
QImage expectedMosaic(const QImage& before, int nx, int ny)
{
    const int w = before.width(), h = before.height();
    struct Sum
    {
        int r = 0, g = 0, b = 0, count = 0;
    };
    std::map<std::pair<int, int>, Sum> cells;
    for (int y = 0; y < h - 1; ++y)
        for (int x = 0; x < w - 1; ++x) {
            Sum& sum = cells[{x / nx, y / ny}];
            const QRgb p = before.pixel(x, y);
            sum.r += qRed(p), sum.g += qGreen(p), sum.b += qBlue(p), ++sum.count;
        }
    QImage after = before.copy();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (const auto cell = cells.find({x / nx, y / ny}); cell != cells.end()) {
                const Sum& sum = cell->second;
                after.setPixel(x, y, qRgb(sum.r / sum.count, sum.g / sum.count, sum.b / sum.count));
            }
    return after;
}

// The first pixel where two images differ, for a readable failure.
testing::AssertionResult sameImage(const QImage& got, const QImage& expected)
{
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (got.pixel(x, y) != expected.pixel(x, y))
                return testing::AssertionFailure()
                       << "pixel " << x << "," << y << ": " << std::hex << got.pixel(x, y)
                       << " not " << expected.pixel(x, y);
    return testing::AssertionSuccess();
}

TEST(MosaicFilterTest, EveryOfferedSizeFollowsTheCellRule)
{
    for (int n : {2, 3, 4, 5, 10, 15, 20}) {
        DrawSurface s = patterned();
        const QImage before = s.shownImage().copy();
        paintMosaic(s, std::uint8_t(n), std::uint8_t(n));
        EXPECT_TRUE(sameImage(s.shownImage(), expectedMosaic(before, n, n))) << "size " << n;
        EXPECT_TRUE(s.autoRedraw());
    }
}

// Sizes the list does not offer: oblong cells, one-pixel cells, and cells far larger than the area,
// whose means run over tens of thousands of pixels.
TEST(MosaicFilterTest, AnyBlockSizesFollowTheCellRule)
{
    const std::pair<int, int> sizes[] = {{1, 1}, {7, 13}, {13, 7}, {1, 255}, {200, 3}, {255, 255}};
    for (const auto& [nx, ny] : sizes) {
        DrawSurface s = patterned();
        const QImage before = s.shownImage().copy();
        paintMosaic(s, std::uint8_t(nx), std::uint8_t(ny));
        EXPECT_TRUE(sameImage(s.shownImage(), expectedMosaic(before, nx, ny)))
            << "size " << nx << " x " << ny;
    }
}

TEST(MosaicFilterTest, SizeTwoKeepsTheBottomRowAndPaintsTheRightmostColumn)
{
    DrawSurface s = patterned();
    const QImage before = s.shownImage().copy();
    paintMosaic(s, 2, 2);
    for (int x = 0; x < 300; ++x)
        ASSERT_EQ(s.shownImage().pixel(x, 254), before.pixel(x, 254)) << x;
    // Column 299 is never sampled but takes its cell's mean of column 298, rows 0 and 1.
    const QRgb a = before.pixel(298, 0), b = before.pixel(298, 1);
    const QRgb mean =
        qRgb((qRed(a) + qRed(b)) / 2, (qGreen(a) + qGreen(b)) / 2, (qBlue(a) + qBlue(b)) / 2);
    EXPECT_EQ(s.shownImage().pixel(299, 0), mean);
    EXPECT_EQ(s.shownImage().pixel(299, 1), mean);
}

TEST(MosaicFilterTest, SizeTwentyPaintsEveryPixelWithTheMeanOfAWholeCell)
{
    DrawSurface s({300, 255}, kGrey);
    // Cell (1, 2): 400 sampled pixels, one of them far brighter, so that the sum is 40 + 399 * 1
    // in red: a mean of 1.0975, truncated to 1.
    s.setAutoRedraw(false);
    for (int y = 40; y < 60; ++y)
        for (int x = 20; x < 40; ++x)
            s.setPixel(x, y, *composeColor(1, 2, 3));
    s.setPixel(25, 45, *composeColor(40, 2, 203));
    s.setAutoRedraw(true);
    paintMosaic(s, 20, 20);
    EXPECT_EQ(s.pixel(20, 40), *composeColor(1, 2, 3)); // blue: (399 * 3 + 203) / 400 = 3.5
    EXPECT_EQ(s.pixel(39, 59), *composeColor(1, 2, 3));
    EXPECT_EQ(s.pixel(40, 40), kGrey);
    for (int y = 0; y < 255; ++y) // every pixel painted: nothing of the pattern is left
        for (int x = 0; x < 300; ++x)
            if (s.pixel(x, y) != kGrey && s.pixel(x, y) != *composeColor(1, 2, 3))
                FAIL() << x << "," << y;
}

TEST(MosaicFilterTest, AveragesTruncate)
{
    struct Case
    {
        ColorValue top, bottom, expected;
    };
    const std::array<Case, 2> cases = {{
        {*composeColor(0, 0, 0), *composeColor(1, 1, 1), *composeColor(0, 0, 0)},
        {*composeColor(10, 20, 30), *composeColor(11, 21, 31), *composeColor(10, 20, 30)},
    }};
    for (const Case& c : cases) {
        DrawSurface s({300, 255}, c.top);
        s.drawLine(0, 1, 300, 1, c.bottom); // the 2 x 2 cells: one row of each
        paintMosaic(s, 2, 2);
        for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            EXPECT_EQ(s.pixel(p.x(), p.y()), c.expected) << std::hex << c.bottom;
    }
}

TEST(MosaicFilterTest, CellsAlignWithTheTopLeftCorner)
{
    DrawSurface s({300, 255}, kBlack);
    s.drawLine(0, 0, 300, 0, *composeColor(90, 90, 90)); // row 0 only
    paintMosaic(s, 3, 3);
    // Rows 0 to 2 are one cell: a third of 90. Row 3 starts the next cell, all black.
    EXPECT_EQ(s.pixel(0, 2), *composeColor(30, 30, 30));
    EXPECT_EQ(s.pixel(2, 0), *composeColor(30, 30, 30));
    EXPECT_EQ(s.pixel(0, 3), kBlack);
}

TEST(MosaicFilterTest, OneColorAreaIsUnchangedAndASecondRunChangesNothing)
{
    for (int n : {2, 3, 20}) {
        DrawSurface plain({300, 255}, *composeColor(17, 99, 201));
        const QImage before = plain.shownImage().copy();
        paintMosaic(plain, std::uint8_t(n), std::uint8_t(n));
        EXPECT_TRUE(sameImage(plain.shownImage(), before)) << "size " << n;

        DrawSurface s = patterned();
        paintMosaic(s, std::uint8_t(n), std::uint8_t(n));
        const QImage once = s.shownImage().copy();
        paintMosaic(s, std::uint8_t(n), std::uint8_t(n));
        EXPECT_TRUE(sameImage(s.shownImage(), once)) << "size " << n;
    }
}

TEST(MosaicFilterTest, LiesOnTheShownImageOnlyUntilTheDrawingChanges)
{
    DrawSurface s({300, 255}, kBlack);
    s.drawLine(0, 0, 300, 0, kWhite);
    paintMosaic(s, 2, 2);
    const ColorValue mixed = *composeColor(127, 127, 127);
    EXPECT_EQ(s.pixel(5, 1), mixed);
    EXPECT_EQ(s.drawingPixel(5, 1), kBlack); // the drawing beneath is untouched
    EXPECT_EQ(s.drawingPixel(5, 0), kWhite);

    s.drawLine(0, 100, 300, 100, kBlack); // the drawing changes: the mosaic goes
    EXPECT_EQ(s.pixel(5, 1), kBlack);
    EXPECT_EQ(s.pixel(5, 0), kWhite);
}

TEST(MosaicFilterTest, BlockSizeZeroDoesNothing)
{
    DrawSurface s = patterned();
    const QImage before = s.shownImage().copy();
    paintMosaic(s, 0, 0);
    paintMosaic(s, 0, 5);
    EXPECT_EQ(s.shownImage(), before);
}

TEST(MosaicFilterTest, OblongCellsUseEachBlockSize)
{
    DrawSurface s = patterned();
    const QImage before = s.shownImage().copy();
    paintMosaic(s, 10, 1);
    // One row high: rows are averaged across ten columns each, never with their neighbours.
    const QImage& after = s.shownImage();
    int r = 0;
    for (int x = 10; x < 20; ++x)
        r += qRed(before.pixel(x, 7));
    EXPECT_EQ(qRed(after.pixel(15, 7)), r / 10);
    EXPECT_EQ(after.pixel(15, 254), before.pixel(15, 254)); // last row: no sample
}

} // namespace
} // namespace velmora
