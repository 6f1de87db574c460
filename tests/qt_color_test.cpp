// Colors to and from Qt's pixels and QColor: channel order kept, alpha set on the way out and
// left behind on the way in, and no implicit way between a color and a Qt value.

#include "color_test_support.h"
#include "widgets/qt_color.h"

#include <gtest/gtest.h>

#include <array>
#include <type_traits>

namespace velmora {
namespace {

using test::rgb;

static_assert(!std::is_convertible_v<QRgb, ColorValue>);
static_assert(!std::is_convertible_v<ColorValue, QRgb>);
static_assert(!std::is_convertible_v<QColor, ColorValue>);
static_assert(!std::is_convertible_v<ColorValue, QColor>);

struct QtForms
{
    ColorValue color;
    QRgb pixel; // 0xAARRGGBB, opaque
};

constexpr std::array kQtForms = {
    QtForms{rgb(0x11, 0x22, 0x33), 0xFF112233u}, QtForms{rgb(255, 0, 0), 0xFFFF0000u},
    QtForms{rgb(0, 255, 0), 0xFF00FF00u},        QtForms{rgb(0, 0, 255), 0xFF0000FFu},
    QtForms{rgb(0, 0, 0), 0xFF000000u},          QtForms{rgb(255, 255, 255), 0xFFFFFFFFu},
};

TEST(QtColor, PixelsAndQColorsKeepTheChannelOrder)
{
    for (const QtForms& f : kQtForms) {
        SCOPED_TRACE(testing::Message() << f.color);
        EXPECT_EQ(toQRgb(f.color), f.pixel);
        EXPECT_EQ(fromQRgb(f.pixel), f.color);
        const QColor qcolor = toQColor(f.color);
        EXPECT_EQ(qcolor.red(), f.color.red());
        EXPECT_EQ(qcolor.green(), f.color.green());
        EXPECT_EQ(qcolor.blue(), f.color.blue());
        EXPECT_EQ(qcolor.alpha(), 255);
        EXPECT_EQ(fromQColor(QColor(f.color.red(), f.color.green(), f.color.blue())), f.color);
    }
}

TEST(QtColor, AlphaNeverReachesAColor)
{
    for (const QRgb alpha : {0x00000000u, 0x80000000u, 0xFF000000u}) {
        EXPECT_EQ(fromQRgb(alpha | 0x112233u), rgb(0x11, 0x22, 0x33)) << std::hex << alpha;
        EXPECT_EQ(fromQColor(QColor::fromRgba(alpha | 0x112233u)), rgb(0x11, 0x22, 0x33));
    }
}

} // namespace
} // namespace velmora
