// WebP and TIFF pictures read a piece at a time give, at every pixel of the stretch to the shown
// size, what Qt's decoder gives when it decodes the whole picture and that is stretched the same
// way; a kind left to Qt's decoder (a recorded orientation) is stretched before it is handed on.
#include "selector/picture_source.h"
#include "widgets/draw_surface.h"

#include "picture_fixtures.h"
#include "qstring_printer.h"
#include "test_support.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tiffio.h>

#include <fstream>
#include <functional>
#include <string>

namespace velmora {
namespace {

constexpr QSize kShown(300, 255);

// Smooth in places, noisy in others, with alpha that changes across the picture, so that a
// misplaced row or column or a lost alpha shows.
QImage testPicture(QSize size, bool withAlpha)
{
    QImage picture = test::gradient(size).convertToFormat(QImage::Format_ARGB32);
    const QImage noise = test::noise(size);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const auto* random = reinterpret_cast<const QRgb*>(noise.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (y % 7 == 0)
                line[x] = random[x];
            if (withAlpha)
                line[x] = (line[x] & 0x00FFFFFF) |
                          QRgb((x + y) * 255 / (size.width() + size.height())) << 24;
            else
                line[x] |= 0xFF000000;
        }
    }
    return picture;
}

// A TIFF written by libtiff itself, for what Qt's writer never makes: tiles, strips of several
// rows, an orientation.
struct TiffLayout
{
    int tileSide = 0;     // 0: strips
    int rowsPerStrip = 1; // of strips
    uint16_t orientation = ORIENTATION_TOPLEFT;
    bool bigEndian = false;
};

QByteArray libtiffRgb(const QTemporaryDir& dir, const QImage& picture, TiffLayout layout)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const QString path = dir.filePath(QStringLiteral("written.tif"));
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), layout.bigEndian ? "wb" : "wl");
    if (!tiff)
        return {};
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(rgb.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(rgb.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(3));
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, layout.orientation);
    if (layout.tileSide > 0) {
        const int side = layout.tileSide;
        TIFFSetField(tiff, TIFFTAG_TILEWIDTH, uint32_t(side));
        TIFFSetField(tiff, TIFFTAG_TILELENGTH, uint32_t(side));
        std::vector<uchar> tile(std::size_t(side * side * 3));
        for (int top = 0; top < rgb.height(); top += side)
            for (int left = 0; left < rgb.width(); left += side) {
                std::fill(tile.begin(), tile.end(), 0);
                for (int y = top; y < std::min(top + side, rgb.height()); ++y)
                    std::memcpy(tile.data() + (y - top) * side * 3, rgb.constScanLine(y) + left * 3,
                                std::size_t(std::min(side, rgb.width() - left) * 3));
                TIFFWriteTile(tiff, tile.data(), uint32_t(left), uint32_t(top), 0, 0);
            }
    } else {
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, uint32_t(layout.rowsPerStrip));
        for (int y = 0; y < rgb.height(); ++y)
            TIFFWriteScanline(tiff, const_cast<uchar*>(rgb.constScanLine(y)), uint32_t(y), 0);
    }
    TIFFClose(tiff);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct StreamCase
{
    const char* name;
    std::function<QByteArray(const QTemporaryDir&, QSize)> bytes;
};

QByteArray qtWritten(
    const QImage& picture, const char* format,
    const std::function<void(QImageWriter&)>& options = [](QImageWriter&) {})
{
    return test::encodedWith(picture, format, options);
}

const StreamCase kCases[] = {
    {"lossless_webp",
     [](const QTemporaryDir&, QSize s) {
         return qtWritten(testPicture(s, false), "webp",
                          [](QImageWriter& w) { w.setQuality(100); });
     }},
    {"lossy_webp",
     [](const QTemporaryDir&, QSize s) {
         return qtWritten(testPicture(s, false), "webp", [](QImageWriter& w) { w.setQuality(70); });
     }},
    {"lossless_webp_with_alpha",
     [](const QTemporaryDir&, QSize s) {
         return qtWritten(testPicture(s, true), "webp", [](QImageWriter& w) { w.setQuality(100); });
     }},
    {"lossy_webp_with_alpha",
     [](const QTemporaryDir&, QSize s) {
         return qtWritten(testPicture(s, true), "webp", [](QImageWriter& w) { w.setQuality(70); });
     }},
    {"rgb_tiff",
     [](const QTemporaryDir&, QSize s) {
         return qtWritten(testPicture(s, false).convertToFormat(QImage::Format_RGB32), "tiff");
     }},
    {"lzw_rgb_tiff",
     [](const QTemporaryDir&, QSize s) {
         return qtWritten(testPicture(s, false).convertToFormat(QImage::Format_RGB32), "tiff",
                          [](QImageWriter& w) { w.setCompression(1); });
     }},
    {"tiff_with_alpha",
     [](const QTemporaryDir&, QSize s) { return qtWritten(testPicture(s, true), "tiff"); }},
    {"tiff_with_premultiplied_alpha",
     [](const QTemporaryDir&, QSize s) {
         return qtWritten(testPicture(s, true).convertToFormat(QImage::Format_ARGB32_Premultiplied),
                          "tiff");
     }},
    {"grey_tiff",
     [](const QTemporaryDir&, QSize s) {
         return qtWritten(testPicture(s, false).convertToFormat(QImage::Format_Grayscale8), "tiff");
     }},
    {"grey_16_bit_tiff",
     [](const QTemporaryDir&, QSize s) {
         return qtWritten(testPicture(s, false).convertToFormat(QImage::Format_Grayscale16),
                          "tiff");
     }},
    {"rgb_16_bit_tiff",
     [](const QTemporaryDir&, QSize s) {
         return qtWritten(testPicture(s, false).convertToFormat(QImage::Format_RGBX64), "tiff");
     }},
    {"rgba_16_bit_tiff",
     [](const QTemporaryDir&, QSize s) {
         return qtWritten(testPicture(s, true).convertToFormat(QImage::Format_RGBA64), "tiff");
     }},
    {"tiled_lzw_tiff",
     [](const QTemporaryDir& dir, QSize s) {
         return libtiffRgb(dir, testPicture(s, false), {.tileSide = 64});
     }},
    {"lzw_tiff_of_strips_of_16_rows",
     [](const QTemporaryDir& dir, QSize s) {
         return libtiffRgb(dir, testPicture(s, false), {.rowsPerStrip = 16});
     }},
    {"big_endian_lzw_tiff",
     [](const QTemporaryDir& dir, QSize s) {
         return libtiffRgb(dir, testPicture(s, false), {.rowsPerStrip = 4, .bigEndian = true});
     }},
    // Left to Qt's decoder, which turns it; the stretch is made on the decoding thread all the
    // same.
    {"tiff_turned_upside_down",
     [](const QTemporaryDir& dir, QSize s) {
         return libtiffRgb(dir, testPicture(s, false),
                           {.rowsPerStrip = 8, .orientation = ORIENTATION_BOTRIGHT});
     }},
};

void PrintTo(const StreamCase& item, std::ostream* out)
{
    *out << item.name;
}

class PictureStreamTest : public testing::TestWithParam<std::tuple<StreamCase, QSize>>
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QTemporaryDir dir;
};

TEST_P(PictureStreamTest, EqualsQtsWholeDecodeStretchedAtEveryPixel)
{
    const auto& [item, size] = GetParam();
    const QByteArray bytes = item.bytes(dir, size);
    ASSERT_FALSE(bytes.isEmpty());
    const QString path = test::writeFile(dir, QStringLiteral("picture"), bytes);

    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage whole = reader.read();
    ASSERT_EQ(whole.size(), size) << reader.errorString().toStdString();

    const LoadedPicture loaded = loadPicture(path, kShown);
    ASSERT_EQ(test::refusal(loaded), QString());
    // Stretched on the decoding thread; Qt's decoder's picture only where it is the larger.
    const QImage& stretch = loaded.image;
    ASSERT_TRUE(stretch.size() == kShown || (stretch.size() == size && size.width() < 300))
        << stretch.width() << " x " << stretch.height();
    int differing = 0;
    for (int y = 0; y < kShown.height(); ++y)
        for (int x = 0; x < kShown.width(); ++x) {
            const QColor expected =
                whole.pixelColor(stretchedFrom(x, kShown.width(), size.width()),
                                 stretchedFrom(y, kShown.height(), size.height()));
            const QColor shown =
                stretch.pixelColor(stretchedFrom(x, kShown.width(), stretch.width()),
                                   stretchedFrom(y, kShown.height(), stretch.height()));
            if (expected.rgba64() != shown.rgba64() && differing++ < 3)
                ADD_FAILURE() << "at " << x << ", " << y << ": " << std::hex
                              << quint64(shown.rgba64()) << " instead of "
                              << quint64(expected.rgba64());
        }
    EXPECT_EQ(differing, 0);
    // The same bytes from memory (the clipboard, a drop) are read the same way.
    EXPECT_EQ(decodePicture(bytes, kShown).image, loaded.image);
}

INSTANTIATE_TEST_SUITE_P(PictureStream, PictureStreamTest,
                         testing::Combine(testing::ValuesIn(kCases),
                                          // Reduced (by no whole factor) and enlarged.
                                          testing::Values(QSize(701, 433), QSize(64, 48))),
                         [](const auto& info) {
                             const QSize size = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(size.width()) + "x" +
                                    std::to_string(size.height());
                         });

// A 16 x 16 RGB TIFF in one tile that its directory claims to be 65520 x 65520 pixels: 12.8 GB
// for one tile, though the picture itself is small enough for any budget.
QByteArray tiffOfAHugeTile()
{
    return test::tiffOfTags({
        {256, 16},
        {257, 16},
        {258, 8},
        {259, 1},
        {262, 2},
        {277, 3},
        {322, 65520},
        {323, 65520},
        {324, 8},
        {325, 1}, // the tile: said to be a byte
    });
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPeaksMeanSomething = false; // the sanitizer's shadow and quarantine count too
#else
constexpr bool kPeaksMeanSomething = true;
#endif

// The process's peak resident size in kB, started afresh first (Linux: "5" to clear_refs).
long peakKilobytes(bool restart)
{
    if (restart)
        std::ofstream("/proc/self/clear_refs") << "5";
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(restart ? "VmRSS:" : "VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

TEST(PictureStream, ATileLargerThanAnyPictureIsRefusedBeforeItsMemoryIsTaken)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = test::writeFile(dir, QStringLiteral("tile.tif"), tiffOfAHugeTile());
    const long before = peakKilobytes(true);
    EXPECT_EQ(
        test::refusal(loadPicture(path, kShown)),
        QStringLiteral("The picture \"%1\" could not be loaded: its data is damaged.").arg(path));
    if (kPeaksMeanSomething) {
        EXPECT_LT(peakKilobytes(false) - before, 64 * 1024) << "kB taken for the tile";
    }
}

} // namespace
} // namespace velmora
