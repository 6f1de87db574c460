// The colors of a picture as a palette: exact for up to 256 colors, quantized beyond.
#include "selector/image_palette.h"
#include "widgets/qt_color.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_set>

namespace velmora {
namespace {

// A picture whose pixel (x, y) has color pick(x, y).
template <typename F> QImage picture(int w, int h, F pick, QImage::Format format)
{
    QImage image(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, pick(x, y));
    return image;
}

TEST(ImagePaletteTest, FourColorsMostUsedFirstTiesInTheOrderTheyAppear)
{
    // 8 x 2: green 6 times, red 4, blue 4 (red appears first), white 2.
    const QRgb r = qRgb(255, 0, 0), g = qRgb(0, 255, 0), b = qRgb(0, 0, 255),
               w = qRgb(255, 255, 255);
    const QRgb rows[2][8] = {{b, r, g, g, g, w, r, b}, {r, g, g, g, b, r, w, b}};
    const QImage image = picture(
        8, 2, [&](int x, int y) { return rows[y][x]; }, QImage::Format_RGB32);
    EXPECT_EQ(imagePalette(image),
              (std::vector<ColorValue>{fromQRgb(g), fromQRgb(b), fromQRgb(r), fromQRgb(w)}));
}

// Beyond 16 colors std::sort no longer keeps equal elements in their order by chance.
TEST(ImagePaletteTest, ManyColorsOfEqualCountComeInTheOrderTheyAppear)
{
    for (const int tied : {17, 40, 255}) {
        SCOPED_TRACE(tied);
        // Each tied color twice, their first appearances in a scrambled order of their values;
        // then one color more often than any, which comes first all the same.
        std::vector<QRgb> appearing;
        for (int k = 0; k < tied; ++k)
            appearing.push_back(qRgb((k * 7) % tied, 0, 255 - (k * 7) % tied));
        std::vector<QRgb> pixels = appearing;
        pixels.insert(pixels.end(), appearing.rbegin(), appearing.rend());
        const QRgb most = qRgb(1, 255, 1);
        pixels.insert(pixels.end(), 3, most);
        const QImage image = picture(
            int(pixels.size()), 1, [&](int x, int) { return pixels[std::size_t(x)]; },
            QImage::Format_RGB32);

        std::vector<ColorValue> expected = {fromQRgb(most)};
        for (const QRgb color : appearing)
            expected.push_back(fromQRgb(color));
        EXPECT_EQ(imagePalette(image), expected);
    }
}

TEST(ImagePaletteTest, ExactlyTheColorsOfA256ColorPicture)
{
    // Color i (i = 0..255) covers i + 1 pixels, so the palette runs from 255 down to 0.
    std::vector<QRgb> pixels;
    for (int i = 0; i < 256; ++i)
        pixels.insert(pixels.end(), i + 1, qRgb(i, 255 - i, (7 * i) % 256));
    const int width = 256, height = static_cast<int>(pixels.size()) / width + 1;
    const QImage image = picture(
        width, height,
        [&](int x, int y) {
            const std::size_t k = static_cast<std::size_t>(y) * width + x;
            return k < pixels.size() ? pixels[k] : pixels.back(); // the rest in color 255
        },
        QImage::Format_RGB32);
    const std::vector<ColorValue> colors = imagePalette(image);
    ASSERT_EQ(colors.size(), 256u);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(colors[i], fromQRgb(qRgb(255 - i, i, (7 * (255 - i)) % 256))) << i;
}

TEST(ImagePaletteTest, AlphaIsIgnoredAndOtherFormatsRead)
{
    const QImage image = picture(
        4, 1, [](int x, int) { return x < 3 ? qRgba(10, 20, 30, 40 * x) : qRgba(1, 2, 3, 255); },
        QImage::Format_ARGB32);
    EXPECT_EQ(imagePalette(image),
              (std::vector<ColorValue>{fromQRgb(qRgb(10, 20, 30)), fromQRgb(qRgb(1, 2, 3))}));
    const QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    for (const QImage::Format format : {QImage::Format_RGB888, QImage::Format_Indexed8})
        EXPECT_EQ(imagePalette(opaque.convertToFormat(format)), imagePalette(opaque)) << format;
    EXPECT_TRUE(imagePalette(QImage()).empty());
}

// A 300 x 255 "photo": smooth gradients with noise, tens of thousands of colors.
QImage manyColors()
{
    return picture(
        300, 255,
        [](int x, int y) {
            const int noise = (x * 7919 + y * 104729) % 17;
            return qRgb((x * 255 / 299 + noise) % 256, (y * 255 / 254 + 2 * noise) % 256,
                        ((x + y) * 255 / 553 + 3 * noise) % 256);
        },
        QImage::Format_RGB32);
}

TEST(ImagePaletteTest, ManyColorsGiveAtMost256DistinctColorsNearThePicture)
{
    const QImage image = manyColors();
    std::set<QRgb> distinct;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            distinct.insert(image.pixel(x, y));
    ASSERT_GT(distinct.size(), 10000u);

    const std::vector<ColorValue> colors = imagePalette(image);
    ASSERT_GT(colors.size(), 200u);
    ASSERT_LE(colors.size(), 256u);
    EXPECT_EQ(std::unordered_set<ColorValue>(colors.begin(), colors.end()).size(), colors.size());
    // A good palette: every pixel has a palette color close by (mean distance small).
    double total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            double best = 1e9;
            for (ColorValue c : colors) {
                const QRgb q = toQRgb(c);
                const double d =
                    std::hypot(qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q));
                best = std::min(best, d);
            }
            total += best;
        }
    EXPECT_LT(total / (image.width() * image.height()), 12.0);
}

TEST(ImagePaletteTest, QuantizedColorsComeMostUsedFirst)
{
    // Left half a plain dark red, right half a noisy spread: the red stands for the most pixels.
    const QImage image = picture(
        300, 255,
        [](int x, int y) {
            return x < 150 ? qRgb(120, 0, 0) : qRgb((x * 13 + y) % 256, (y * 3) % 256, x % 256);
        },
        QImage::Format_RGB32);
    const std::vector<ColorValue> colors = imagePalette(image);
    ASSERT_FALSE(colors.empty());
    const QRgb first = toQRgb(colors.front());
    EXPECT_LE(std::abs(qRed(first) - 120) + qGreen(first) + qBlue(first), 6) << std::hex << first;
}

} // namespace
} // namespace velmora
