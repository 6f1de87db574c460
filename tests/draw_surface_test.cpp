// The pixel canvas on its own: clipping, the end pixel, drawingPixel, and how the drawing, the
// picture and directly written pixels make up what is shown.
#include "test_support.h"
#include "widgets/draw_surface.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmora {
namespace {

using test::kGrey;
constexpr ColorValue kRed = test::rgb(255, 0, 0);
constexpr ColorValue kBlue = test::rgb(0, 0, 255);
constexpr ColorValue kGreen = test::rgb(0, 255, 0);

DrawSurface pictureArea()
{
    return DrawSurface({300, 255}, kGrey);
}

ColorValue shownAt(const DrawSurface& s, int x, int y)
{
    return fromQRgb(s.shownImage().pixel(x, y));
}

QImage filled(QSize size, QRgb rgb)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(rgb);
    return image;
}

TEST(DrawSurfaceTest, RowLineColorsColumnsZeroTo299AndStopsAtTheEdge)
{
    DrawSurface s = pictureArea();
    for (float y : {0.0f, 100.0f, 254.0f})
        s.drawLine(0, y, 300, y, kRed);
    for (int y : {0, 100, 254})
        for (int x = 0; x < 300; ++x)
            ASSERT_EQ(s.drawingPixel(x, y), kRed) << x << "," << y;
    EXPECT_EQ(s.drawingPixel(0, 1), kGrey);
    EXPECT_EQ(s.drawingPixel(0, 253), kGrey);
}

TEST(DrawSurfaceTest, StripColumnColorsRowsZeroTo12)
{
    DrawSurface strip({255, 13}, kGrey);
    strip.drawLine(7, 0, 7, 13, kBlue);
    for (int y = 0; y < 13; ++y)
        EXPECT_EQ(strip.drawingPixel(7, y), kBlue) << y;
    EXPECT_EQ(strip.drawingPixel(6, 0), kGrey);
    EXPECT_EQ(strip.drawingPixel(8, 12), kGrey);
}

TEST(DrawSurfaceTest, LinesBeyondTheAreaAreClippedWithoutError)
{
    DrawSurface s = pictureArea();
    const QImage before = s.shownImage().copy();
    s.drawLine(0, 255, 300, 255, kRed); // the grey ramp's last row
    s.drawLine(0, 300, 300, 300, kRed); // the two-color spectrum's last row
    s.drawLine(300, 0, 300, 255, kRed); // a column just right of the area
    s.drawLine(-50, -1, 400, -1, kRed); // a row just above it
    s.drawLine(-1e30f, 1e30f, 1e30f, 1e30f, kRed);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    s.drawLine(nan, nan, nan, 3, kRed);
    EXPECT_EQ(s.shownImage(), before);

    DrawSurface strip({252, 13}, kGrey);
    strip.drawLine(252, 0, 252, 13, kRed); // greenStrip's columns from 252 on
    strip.drawLine(255, 0, 255, 13, kRed);
    for (int y = 0; y < 13; ++y)
        EXPECT_EQ(strip.drawingPixel(251, y), kGrey);

    // A row that starts far left and ends far right still covers exactly the area's width.
    s.drawLine(-1e9f, 20, 1e9f, 20, kGreen);
    EXPECT_EQ(s.drawingPixel(0, 20), kGreen);
    EXPECT_EQ(s.drawingPixel(299, 20), kGreen);
}

// The end pixel is never set, whichever way the line runs; the start pixel always is.
TEST(DrawSurfaceTest, LineSetsItsStartPixelButNotItsEndPixel)
{
    struct Case
    {
        float x1, y1, x2, y2;
        QPoint first, last, notSet;
    };
    const Case cases[] = {
        {2, 5, 10, 5, {2, 5}, {9, 5}, {10, 5}}, // rightwards
        {10, 5, 2, 5, {10, 5}, {3, 5}, {2, 5}}, // leftwards
        {4, 1, 4, 9, {4, 1}, {4, 8}, {4, 9}},   // downwards
        {4, 9, 4, 1, {4, 9}, {4, 2}, {4, 1}},   // upwards
        {0, 0, 6, 6, {0, 0}, {5, 5}, {6, 6}},   // diagonal
        {6, 0, 0, 6, {6, 0}, {1, 5}, {0, 6}},   // the other diagonal
    };
    for (const Case& c : cases) {
        DrawSurface s({20, 20}, kGrey);
        s.drawLine(c.x1, c.y1, c.x2, c.y2, kRed);
        EXPECT_EQ(s.drawingPixel(c.first.x(), c.first.y()), kRed) << c.x1 << "," << c.y1;
        EXPECT_EQ(s.drawingPixel(c.last.x(), c.last.y()), kRed) << c.x1 << "," << c.y1;
        EXPECT_EQ(s.drawingPixel(c.notSet.x(), c.notSet.y()), kGrey) << c.x1 << "," << c.y1;
    }
    DrawSurface s({20, 20}, kGrey);
    s.drawLine(3, 3, 3, 3, kRed); // nothing but its end pixel
    EXPECT_EQ(s.drawingPixel(3, 3), kGrey);
}

TEST(DrawSurfaceTest, LineWithoutColorUsesTheForeground)
{
    DrawSurface s({20, 20}, kGrey);
    s.setForeground(kGreen);
    s.drawLine(0, 4, 20, 4);
    EXPECT_EQ(s.drawingPixel(10, 4), kGreen);
}

TEST(DrawSurfaceTest, PointIsMinusOneOutsideTheInnerArea)
{
    const DrawSurface s = pictureArea();
    EXPECT_EQ(s.width(), 300);
    EXPECT_EQ(s.height(), 255);
    for (QPoint p : {QPoint(300, 10), QPoint(10, 255), QPoint(-1, 0), QPoint(0, -1),
                     QPoint(300, 255), QPoint(100000, 3)})
        EXPECT_EQ(s.drawingPixel(p.x(), p.y()), std::nullopt) << p.x() << "," << p.y();
    EXPECT_EQ(s.drawingPixel(0, 0), kGrey);
    EXPECT_EQ(s.drawingPixel(299, 254), kGrey);
    EXPECT_EQ(s.pixel(300, 0), std::nullopt);
    EXPECT_EQ(s.pixel(0, -1), std::nullopt);
}

TEST(DrawSurfaceTest, PictureHidesTheDrawingAndPointStillReadsTheDrawing)
{
    DrawSurface s = pictureArea();
    s.drawLine(0, 10, 300, 10, kRed);
    s.setPicture(filled({7, 5}, qRgb(0, 0, 255)));
    EXPECT_EQ(shownAt(s, 0, 10), kBlue);
    EXPECT_EQ(s.pixel(299, 254), kBlue);
    EXPECT_EQ(s.drawingPixel(0, 10), kRed);

    // Drawn after the picture: goes under it, unseen, and shows once the picture is gone.
    s.drawLine(0, 20, 300, 20, kGreen);
    EXPECT_EQ(shownAt(s, 5, 20), kBlue);
    EXPECT_EQ(s.drawingPixel(5, 20), kGreen);
    s.setPicture(QImage());
    EXPECT_EQ(shownAt(s, 5, 20), kGreen);
    EXPECT_EQ(shownAt(s, 5, 10), kRed);
}

TEST(DrawSurfaceTest, TransparentPartsOfAPictureShowTheBackgroundNotTheDrawing)
{
    DrawSurface s = pictureArea();
    s.drawLine(0, 0, 300, 0, kRed);
    QImage picture = filled({2, 1}, qRgba(0, 0, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 255, 0));
    s.setPicture(picture);
    EXPECT_EQ(shownAt(s, 0, 0), kGrey);
    EXPECT_EQ(shownAt(s, 299, 0), kGreen);
}

TEST(DrawSurfaceTest, SquarePictureIsStretchedToTheWholeAreaPixelForPixel)
{
    QImage square(2, 2, QImage::Format_RGB32);
    square.setPixel(0, 0, qRgb(255, 0, 0));
    square.setPixel(1, 0, qRgb(0, 255, 0));
    square.setPixel(0, 1, qRgb(0, 0, 255));
    square.setPixel(1, 1, qRgb(255, 255, 255));
    DrawSurface s = pictureArea();
    s.setPicture(square);
    ASSERT_EQ(s.shownImage().size(), QSize(300, 255));
    EXPECT_EQ(shownAt(s, 149, 0), kRed);
    EXPECT_EQ(shownAt(s, 150, 0), kGreen);
    EXPECT_EQ(shownAt(s, 0, 127), kRed);
    EXPECT_EQ(shownAt(s, 0, 128), kBlue);
    EXPECT_EQ(shownAt(s, 299, 254), kWhite);
}

TEST(DrawSurfaceTest, DirectPixelsLieOnTopUntilTheDrawingOrPictureChanges)
{
    DrawSurface s = pictureArea();
    s.setPicture(filled({1, 1}, qRgb(0, 0, 255)));
    s.setAutoRedraw(false);
    EXPECT_EQ(s.pixel(3, 4), kBlue); // reads the shown picture
    s.setPixel(3, 4, kRed);
    s.setAutoRedraw(true);
    EXPECT_EQ(s.pixel(3, 4), kRed);
    EXPECT_EQ(shownAt(s, 3, 4), kRed);
    EXPECT_EQ(s.drawingPixel(3, 4), kGrey); // not in the drawing

    s.drawLine(0, 100, 300, 100, kGreen); // hidden under the picture, yet the drawing changed
    EXPECT_EQ(shownAt(s, 3, 4), kBlue);

    s.setAutoRedraw(false);
    s.setPixel(3, 4, kRed);
    s.setAutoRedraw(true);
    s.setPicture(filled({1, 1}, qRgb(0, 255, 0)));
    EXPECT_EQ(shownAt(s, 3, 4), kGreen);

    // Without a picture the direct pixels lie over the drawing.
    s.setPicture(QImage());
    s.setAutoRedraw(false);
    s.setPixel(3, 100, kRed);
    s.setAutoRedraw(true);
    EXPECT_EQ(shownAt(s, 3, 100), kRed);
    EXPECT_EQ(shownAt(s, 4, 100), kGreen);
    EXPECT_EQ(s.drawingPixel(3, 100), kGreen);
}

TEST(DrawSurfaceTest, NewDirectAccessStartsFromTheLayersAndSparesEarlierCopies)
{
    DrawSurface s = pictureArea();
    s.setAutoRedraw(false);
    s.setPixel(3, 4, kRed);
    s.setAutoRedraw(true);
    const QImage copied = s.shownImage(); // a copy held elsewhere, as the clipboard holds one
    s.drawLine(0, 50, 300, 50, kGreen);
    s.setAutoRedraw(false);
    EXPECT_EQ(s.pixel(3, 4), kGrey); // the old direct pixel is gone
    EXPECT_EQ(s.pixel(3, 50), kGreen);
    s.setPixel(5, 5, kBlue);
    s.setAutoRedraw(true);
    EXPECT_EQ(fromQRgb(copied.pixel(3, 4)), kRed);
    EXPECT_EQ(fromQRgb(copied.pixel(5, 5)), kGrey);
    EXPECT_EQ(fromQRgb(copied.pixel(3, 50)), kGrey);
}

} // namespace
} // namespace velmora
