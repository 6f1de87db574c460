// The hue and chroma plane in the details panel on the real window: the sRGB edge it draws
// against a search of the sRGB cube, a drag as one step that never leaves sRGB, the keys, the
// figures a screen reader hears, and the plane painted through the color-vision simulation.

#include "color/color_spaces.h"
#include "color/gamut_map.h"
#include "test_support.h"
#include "widgets/hue_chroma_plane.h"
#include "widgets/qt_color.h"
#include "widgets/simulated_vision.h"
#include "window/color_editor.h"
#include "window/controls.h"
#include "window/main_window.h"

#include <QUndoStack>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <unordered_set>

namespace velmora {
namespace {

using test::rgb;

class HueChromaPlaneTest : public testing::TestWithParam<ColorValue>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::showWindow(window));
        ASSERT_TRUE(test::chooseMenuItem(window, c.detailsAction));
        ASSERT_TRUE(test::waitUntil([&] { return plane().isVisible(); }));
        window.editor().writeColor(GetParam(), ColorStep::Typing);
        // The panel's window active, as after the user's first click into it.
        plane().activateWindow();
        plane().setFocus();
        ASSERT_TRUE(test::waitUntil([&] { return plane().hasFocus(); }));
        window.history().clear();
    }
    HueChromaPlane& plane() { return window.huePlane(); }
    ColorValue current()
    {
        const auto channels = window.editor().channels();
        return channels ? rgb((*channels)[0], (*channels)[1], (*channels)[2]) : ColorValue();
    }
    static QPoint onPlane(int x, int y)
    {
        return HueChromaPlane::planeRect().topLeft() + QPoint(x, y);
    }

    MainWindow window;
    const Controls& c = window.controls();
};

// Every color of the sRGB cube (in steps of 5 of 255) lies within the limit at its own lightness
// and hue. On an edge of the cube (two channels at 0 or 255) a color can stand alone past the
// chromas that reach it from the grey at its very hue (a spike of no width, which no pixel of
// the plane could show); every other color lies within.
TEST(SrgbChromaLimit, HoldsEveryColorOfTheCube)
{
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const Oklch lch = toOklch(rgb(r, g, b));
                const int extremes =
                    (r == 0 || r == 255) + (g == 0 || g == 255) + (b == 0 || b == 255);
                if (extremes < 2) {
                    ASSERT_LE(lch.chroma, srgbChromaLimit(lch.lightness, lch.hue) + 1e-5)
                        << r << " " << g << " " << b;
                }
            }
}

// In each column of the plane no cube color of the plane's lightness
// and that hue has more chroma than the edge drawn there, while the pixel above the edge is
// outside sRGB.
TEST_P(HueChromaPlaneTest, TheEdgeDrawnIsTheEdgeOfTheSrgbCube)
{
    const double lightness = plane().chosen().lightness;
    const std::vector<int>& edge = plane().edgeRows();
    std::vector<double> cubeMost(HueChromaPlane::kPlaneWidth, 0);
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const Oklch lch = toOklch(rgb(r, g, b));
                if (std::abs(lch.lightness - lightness) > 0.002 || lch.chroma < 1e-3)
                    continue;
                const int x = int(lch.hue / 360 * HueChromaPlane::kPlaneWidth);
                const double middle = HueChromaPlane::hueOfColumn(x);
                if (std::abs(lch.hue - middle) < 0.25)
                    cubeMost[std::size_t(x)] = std::max(cubeMost[std::size_t(x)], lch.chroma);
            }
    int compared = 0;
    for (int x = 0; x < HueChromaPlane::kPlaneWidth; ++x) {
        const double hue = HueChromaPlane::hueOfColumn(x);
        const int row = edge[std::size_t(x)];
        ASSERT_LT(row, HueChromaPlane::kPlaneHeight) << x;
        EXPECT_TRUE(insideSrgb({lightness, HueChromaPlane::chromaOfRow(row), hue})) << x;
        if (row > 0) {
            EXPECT_FALSE(insideSrgb({lightness, HueChromaPlane::chromaOfRow(row - 1), hue})) << x;
        }
        // Within the step of one row, and the lightness window's own spread.
        if (cubeMost[std::size_t(x)] > 0) {
            ++compared;
            EXPECT_LE(cubeMost[std::size_t(x)],
                      HueChromaPlane::chromaOfRow(row) +
                          HueChromaPlane::kMaxChroma / HueChromaPlane::kPlaneHeight + 0.01)
                << x;
        }
        EXPECT_EQ(fromQRgb(plane().planeImage().pixel(x, row)),
                  fromOklch({lightness, HueChromaPlane::chromaOfRow(row), hue}))
            << x;
    }
    EXPECT_GT(compared, 20);
}

TEST_P(HueChromaPlaneTest, ADragIsOneStepAndStaysInsideSrgb)
{
    QTest::mousePress(&plane(), Qt::LeftButton, {}, onPlane(10, 90));
    for (int x : {30, 60, 90, 120}) {
        QTest::mouseMove(&plane(), onPlane(x, 0)); // the top row is past sRGB for every hue
        // Each move reaches the editor before the next.
        ASSERT_TRUE(test::waitUntil([&] { return current() == fromOklch(plane().chosen()); }));
    }
    QTest::mouseRelease(&plane(), Qt::LeftButton, {}, onPlane(120, 0));
    EXPECT_EQ(window.history().count(), 1);
    EXPECT_EQ(window.history().undoText(), QStringLiteral("Hue and Chroma"));
    const Oklch chosen = plane().chosen();
    EXPECT_NEAR(chosen.hue, HueChromaPlane::hueOfColumn(120), 1e-9);
    EXPECT_NEAR(chosen.chroma, srgbChromaLimit(chosen.lightness, chosen.hue), 1e-6);
    EXPECT_EQ(current(), fromOklch(chosen));
}

TEST_P(HueChromaPlaneTest, KeysMoveByAStepAndAreHeard)
{
    plane().setFocus();
    QTest::mouseClick(&plane(), Qt::LeftButton, {}, onPlane(90, plane().edgeRows()[90] + 10));
    const Oklch start = plane().chosen();
    std::unordered_set<ColorValue> colors = {current()};
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_PageDown}) {
        QTest::keyClick(&plane(), key);
        colors.insert(current());
    }
    const Oklch moved = plane().chosen();
    EXPECT_NEAR(moved.hue, start.hue + 1, 1e-9);
    EXPECT_NEAR(moved.chroma,
                std::min(start.chroma + HueChromaPlane::kChromaStep,
                         srgbChromaLimit(moved.lightness, moved.hue)),
                1e-6);
    EXPECT_NEAR(moved.lightness, start.lightness - HueChromaPlane::kLightnessStep, 1e-9);
    // The click and each key that changed the color are a step each.
    EXPECT_EQ(window.history().count(), int(colors.size()));
    EXPECT_GE(colors.size(), 3u);
    EXPECT_EQ(current(), fromOklch(moved));
    const QLocale locale;
    EXPECT_EQ(plane().accessibleName(),
              QStringLiteral("Hue and chroma plane: hue %1 degrees, chroma %2, lightness %3")
                  .arg(locale.toString(moved.hue, 'f', 0), locale.toString(moved.chroma, 'f', 3),
                       locale.toString(moved.lightness, 'f', 3)));
}

TEST_P(HueChromaPlaneTest, PaintsThroughTheSimulation)
{
    SimulatedVision::instance().set(VisionDeficiency::Deuteranopia, 1);
    const QImage painted = plane().grab().toImage();
    SimulatedVision::instance().set(VisionDeficiency::None, 1);
    const VisionSimulation simulation(VisionDeficiency::Deuteranopia, 1);
    const int row = plane().edgeRows()[60] + 3;
    EXPECT_EQ(fromQRgb(painted.pixel(onPlane(60, row))),
              simulation.apply(fromQRgb(plane().planeImage().pixel(60, row))));
}

INSTANTIATE_TEST_SUITE_P(Lightnesses, HueChromaPlaneTest,
                         testing::Values(rgb(40, 120, 200), rgb(230, 200, 40), rgb(90, 20, 30)));

} // namespace
} // namespace velmora
