// The picture loader on its own: data that ends early is refused in every format Qt would show it
// from, large pictures decode reduced or say why not, a camera's orientation and an icon's largest
// size are used from files and from the clipboard alike, and the clipboard is asked for its
// formats once.
#include "selector/picture_source.h"
#include "selector/picture_structure.h"
#include "widgets/draw_surface.h"

#include "hang_guard.h"
#include "picture_fixtures.h"
#include "qstring_printer.h"
#include "test_support.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace velmora {
namespace {

using test::CountingMimeData;
using test::encoded;
using test::encodedWith;
using test::offer;

constexpr QSize kShown(300, 255);

class PictureSourceTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString write(const QString& name, const QByteArray& bytes)
    {
        return test::writeFile(dir, name, bytes);
    }

    QTemporaryDir dir;
};

QByteArray withThumbnail(const QByteArray& jpeg, const QByteArray& thumbnail)
{
    // An APP1 segment right after the start marker, as cameras keep their preview: it holds an
    // end-of-image marker of its own long before the picture's data.
    const qsizetype length = thumbnail.size() + 2; // big-endian, counting itself
    const QByteArray segment = QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF);
    return jpeg.left(2) + segment + thumbnail + jpeg.mid(2);
}

struct Format
{
    const char* name;
    QByteArray bytes;
    bool checkedByUs; // whether Qt would show it cut short, so that the check is ours
};

std::vector<Format> everyFormat()
{
    const QImage picture = test::gradient({64, 48});
    const QByteArray bmp = encoded(picture.convertToFormat(QImage::Format_RGB888), "bmp");
    const QByteArray jpeg = encoded(picture, "jpeg");
    const QImage mono = picture.convertToFormat(QImage::Format_Mono);
    return {
        {"24-bit BMP", bmp, true},
        {"8-bit BMP", encoded(picture.convertToFormat(QImage::Format_Indexed8), "bmp"), true},
        {"1-bit BMP", encoded(mono, "bmp"), true},
        {"BMP without its file header", bmp.mid(14), true},
        {"run-length BMP",
         test::rle8Bmp(64, 4, {qRgb(0, 0, 0), qRgb(255, 0, 0)},
                       std::vector<std::vector<std::pair<int, int>>>(4, {{64, 1}})),
         true},
        {"baseline JPEG", jpeg, true},
        {"progressive JPEG",
         encodedWith(picture, "jpeg", [](QImageWriter& w) { w.setProgressiveScanWrite(true); }),
         true},
        {"JPEG with a thumbnail", withThumbnail(jpeg, encoded(picture.scaled(16, 12), "jpeg")),
         true},
        {"GIF", test::gif(picture), true},
        {"XBM", encoded(mono, "xbm"), true},
        {"PNG", encoded(picture, "png"), true},
        {"ICO", test::icon({picture.scaled(32, 32)}), false},
        {"PPM", encoded(picture, "ppm"), false},
        {"XPM", encoded(picture.convertToFormat(QImage::Format_Indexed8), "xpm"), false},
        {"lossless WebP", encodedWith(picture, "webp", [](QImageWriter& w) { w.setQuality(100); }),
         true},
        {"lossy WebP", encodedWith(picture, "webp", [](QImageWriter& w) { w.setQuality(60); }),
         true},
        {"8-bit TIFF", encoded(picture, "tiff"), true},
        {"16-bit TIFF", encoded(picture.convertToFormat(QImage::Format_RGBX64), "tiff"), true},
        {"TGA", test::tga(picture), false},
        {"SVG", test::svgQuarters(), true},
        {"compressed SVG", test::gzipped(test::svgQuarters()), true},
    };
}

// Before, BMP, GIF, JPEG and XBM cut anywhere in their pixel data showed as loaded, the rest
// filled with grey, black or (BMP) whatever the memory held.
TEST_F(PictureSourceTest, DataThatEndsEarlyIsNoPictureInAnyFormat)
{
    for (const Format& format : everyFormat()) {
        SCOPED_TRACE(format.name);
        const QString whole = write(QStringLiteral("whole"), format.bytes);
        const LoadedPicture loaded = loadPicture(whole, kShown);
        EXPECT_EQ(test::refusal(loaded), QString());
        EXPECT_FALSE(loaded.image.isNull());
        for (const double kept : {0.9, 0.5}) {
            const QString cut = write(QStringLiteral("cut"),
                                      format.bytes.left(qsizetype(format.bytes.size() * kept)));
            const LoadedPicture refused = loadPicture(cut, kShown);
            EXPECT_TRUE(refused.image.isNull()) << kept;
            if (format.checkedByUs)
                EXPECT_EQ(test::refusal(refused),
                          QStringLiteral("The picture \"%1\" could not be loaded: its data ends "
                                         "early.")
                              .arg(cut));
            else
                EXPECT_TRUE(test::refusal(refused).startsWith(
                    QStringLiteral("The picture \"%1\" could not be loaded: ").arg(cut)))
                    << test::refusal(refused).toStdString();
        }
    }
}

// The largest difference of any channel between two pictures of one size, and the mean one.
struct Difference
{
    int largest = 0;
    double mean = 0;
};

Difference difference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    Difference d;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            for (const int channel :
                 {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                d.largest = std::max(d.largest, std::abs(channel));
                d.mean += std::abs(channel);
            }
        }
    d.mean /= 3.0 * x.width() * x.height();
    return d;
}

// What browsers, scanners and drawing programs save shows as the file holds it: pixel for pixel
// where the format loses nothing, near it where it does.
// A TGA may carry a color map before its pixels. One the file holds is no reason to refuse it;
// one the header claims but the file lacks is data that ends early: Qt's decoder would
// read it byte by byte for seconds.
TEST_F(PictureSourceTest, TgaColorMapMustFitTheFile)
{
    const QImage picture = test::gradient({36, 3});
    const auto withColorMap = [&picture](quint16 entriesClaimed, qsizetype entriesHeld) {
        QByteArray bytes = test::tga(picture);
        bytes[1] = 1; // a color map follows the header
        bytes[5] = char(entriesClaimed & 0xFF);
        bytes[6] = char(entriesClaimed >> 8);
        bytes[7] = 24; // bits an entry
        return bytes.insert(18, QByteArray(entriesHeld * 3, '\x7f'));
    };
    const LoadedPicture held =
        loadPicture(write(QStringLiteral("held"), withColorMap(16, 16)), kShown);
    EXPECT_EQ(test::refusal(held), QString());
    EXPECT_EQ(held.image.size(), picture.size());

    const QString lacking = write(QStringLiteral("lacking"), withColorMap(65535, 16));
    EXPECT_EQ(test::refusal(loadPicture(lacking, kShown)),
              QStringLiteral("The picture \"%1\" could not be loaded: its data ends early.")
                  .arg(lacking));
}

TEST_F(PictureSourceTest, WebPTiffAndTgaShowPixelForPixel)
{
    const QImage picture = test::gradient({64, 48});
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int largestDifference;
    };
    const Case cases[] = {
        {"lossless WebP", encodedWith(picture, "webp", [](QImageWriter& w) { w.setQuality(100); }),
         0},
        {"lossy WebP", encodedWith(picture, "webp", [](QImageWriter& w) { w.setQuality(90); }),
         255},
        {"8-bit TIFF", encoded(picture, "tiff"), 0},
        {"16-bit TIFF", encoded(picture.convertToFormat(QImage::Format_RGBX64), "tiff"), 0},
        {"TGA", test::tga(picture), 0},
    };
    // Streamed pictures come back as the stretch to the shown size, so it is what shows that
    // is compared.
    const auto shown = [](const QImage& image) {
        DrawSurface surface(kShown, kWhite);
        surface.setPicture(image);
        return surface.shownImage();
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        const LoadedPicture loaded =
            loadPicture(write(QStringLiteral("picture"), item.bytes), kShown);
        ASSERT_EQ(test::refusal(loaded), QString());
        const Difference d = difference(shown(loaded.image), shown(picture));
        EXPECT_LE(d.largest, item.largestDifference);
        EXPECT_LT(d.mean, 8.0);
    }
    const QImage sixteen = loadPicture(write(QStringLiteral("16"), cases[3].bytes), kShown).image;
    EXPECT_EQ(sixteen.depth(), 64) << "read as 16 bits a channel";
}

// A drawing is drawn at the shown size, whatever size it names, so a huge one costs no memory.
TEST_F(PictureSourceTest, SvgIsDrawnAtTheShownSize)
{
    QByteArray huge = test::svgQuarters();
    huge.replace("width=\"40\" height=\"30\"", "width=\"100000\" height=\"100000\"");
    for (const QByteArray& bytes :
         {test::svgQuarters(), test::gzipped(test::svgQuarters()), huge}) {
        const LoadedPicture loaded = loadPicture(write(QStringLiteral("drawing"), bytes), kShown);
        ASSERT_EQ(test::refusal(loaded), QString());
        ASSERT_EQ(loaded.image.size(), kShown);
        EXPECT_EQ(loaded.image.pixel(10, 10), qRgb(255, 0, 0));
        EXPECT_EQ(loaded.image.pixel(289, 10), qRgb(0, 255, 0));
        EXPECT_EQ(loaded.image.pixel(10, 244), qRgb(0, 0, 255));
        EXPECT_EQ(loaded.image.pixel(289, 244), qRgb(255, 255, 255));
    }
}

// Qt's renderer would read any picture an <image> names and the style sheet a processing
// instruction names, anywhere on the disk. Only what the document holds itself is drawn: here a
// picture written into it, in the top-left quarter.
TEST_F(PictureSourceTest, SvgDrawsNothingFromOutsideItself)
{
    QImage black(4, 4, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QString outside = write(QStringLiteral("outside.png"), encoded(black, "png"));
    write(QStringLiteral("outside.css"), "rect { fill: #000000 }");
    const QByteArray inline_ = "data:image/png;base64," + encoded(black, "png").toBase64();
    const QByteArray references =
        "<image x=\"20\" width=\"20\" height=\"15\" xlink:href=\"outside.png\"/>"
        "<image y=\"15\" width=\"20\" height=\"15\" href=\"" +
        outside.toUtf8() +
        "\"/>"
        "<image x=\"20\" y=\"15\" width=\"20\" height=\"15\" xlink:href=\"file://" +
        outside.toUtf8() +
        "\"/>"
        "<image width=\"10\" height=\"15\" xlink:href=\"" +
        inline_ + "\"/>";
    const QByteArray svg = "<?xml version=\"1.0\"?>\n"
                           "<?xml-stylesheet type=\"text/css\" href=\"outside.css\"?>\n"
                           "<!DOCTYPE svg [<!ENTITY place \"" +
                           outside.toUtf8() + "\">]>\n" +
                           test::svgQuarters(references + "<image x=\"30\" width=\"10\" "
                                                          "height=\"15\" href=\"&place;\"/>");
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path()); // where a relative name would be looked for
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "svgz" : "svg");
        const QString path =
            write(QStringLiteral("references"), compressed ? test::gzipped(svg) : svg);
        const LoadedPicture loaded = loadPicture(path, kShown);
        ASSERT_EQ(test::refusal(loaded), QString());
        EXPECT_EQ(loaded.image.pixel(40, 10), qRgb(0, 0, 0)) << "the picture written into it";
        EXPECT_EQ(loaded.image.pixel(110, 10), qRgb(255, 0, 0));
        EXPECT_EQ(loaded.image.pixel(289, 10), qRgb(0, 255, 0));
        EXPECT_EQ(loaded.image.pixel(200, 10), qRgb(0, 255, 0));
        EXPECT_EQ(loaded.image.pixel(10, 244), qRgb(0, 0, 255));
        EXPECT_EQ(loaded.image.pixel(289, 244), qRgb(255, 255, 255));
    }
    QDir::setCurrent(before);
}

// Found by the picture fuzz target: Qt's MNG and SVG readers said they had read these, and gave
// no picture.
TEST_F(PictureSourceTest, AFileReadAsNoPictureSaysSo)
{
    const QString mng = QStringLiteral(VELMORA_TEST_DATA "/mng-read-as-nothing.mng");
    const QString svg = write(QStringLiteral("no size.svg"),
                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\"></svg>");
    for (const QString& path : {mng, svg}) {
        const LoadedPicture loaded = loadPicture(path, kShown);
        EXPECT_TRUE(loaded.image.isNull());
        EXPECT_EQ(test::refusal(loaded),
                  QStringLiteral("The picture \"%1\" could not be loaded: it holds no picture.")
                      .arg(path));
    }
}

// Rows of odd widths end in padding, up to three bytes of it; the file holds every row whole.
struct BmpShape
{
    int width;
    int bits;
};

class PaddedBmpTest : public PictureSourceTest, public testing::WithParamInterface<BmpShape>
{
};

TEST_P(PaddedBmpTest, ShowsAtItsExactSizeAndIsRefusedOneByteShort)
{
    const auto [width, bits] = GetParam();
    constexpr int kHeight = 3;
    const QByteArray bmp = test::uncompressedBmp(width, kHeight, bits);
    const LoadedPicture whole = loadPicture(write(QStringLiteral("whole.bmp"), bmp), kShown);
    ASSERT_EQ(test::refusal(whole), QString());
    ASSERT_EQ(whole.image.size(), QSize(width, kHeight));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < width; ++x)
            EXPECT_EQ(whole.image.pixel(x, y), test::bmpTestColor(bits, x, y)) << x << "," << y;

    const QString cut = write(QStringLiteral("cut.bmp"), bmp.chopped(1));
    EXPECT_EQ(
        test::refusal(loadPicture(cut, kShown)),
        QStringLiteral("The picture \"%1\" could not be loaded: its data ends early.").arg(cut));
}

INSTANTIATE_TEST_SUITE_P(PictureSource, PaddedBmpTest,
                         testing::Values(BmpShape{1, 1}, BmpShape{7, 1}, BmpShape{33, 1},
                                         BmpShape{1, 4}, BmpShape{3, 4}, BmpShape{9, 4},
                                         BmpShape{1, 8}, BmpShape{3, 8}, BmpShape{5, 8},
                                         BmpShape{1, 24}, BmpShape{3, 24}, BmpShape{5, 24}),
                         [](const testing::TestParamInfo<BmpShape>& info) {
                             return std::to_string(info.param.width) + "px_" +
                                    std::to_string(info.param.bits) + "bit";
                         });

TEST(PictureStructure, TellsEndsOnlyWhereTheHeadersPromiseMore)
{
    const QImage picture = test::gradient({64, 48});
    const QByteArray jpeg = encoded(picture, "jpeg");
    const QByteArray thumbnailed = withThumbnail(jpeg, encoded(picture.scaled(16, 12), "jpeg"));
    const QByteArray gif = test::gif(picture);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        const char* format;
        bool early;
    };
    const Case cases[] = {
        // The thumbnail's end marker comes before the scan: it does not end the picture.
        {"JPEG cut after its thumbnail", thumbnailed.left(thumbnailed.size() - 200), "jpeg", true},
        {"JPEG with bytes after its end", jpeg + QByteArray(100, '\0'), "jpeg", false},
        {"GIF without its trailer", gif.left(gif.size() - 1), "gif", false},
        {"GIF cut in its last sub-block", gif.left(gif.size() - 3), "gif", true},
        {"BMP header alone", test::bmpHeaderOnly(10, 10), "bmp", true},
        {"BMP header of a zero width", test::bmpHeaderOnly(0, 10), "bmp", false},
        {"PNG cut short", encoded(picture, "png").left(100), "png", false},
    };
    for (const Case& item : cases)
        EXPECT_EQ(endsEarly(item.bytes, item.format), item.early) << item.what;
}

// Run-length data may skip pixels, and Qt's decoder left them as the memory held them: after a
// picture of another color was freed, its color showed there.
TEST_F(PictureSourceTest, PixelsThatRunLengthDataSkipsAreBlackNotLeftoverMemory)
{
    const QByteArray bmp = test::rle8Bmp(8, 4, {qRgb(10, 20, 30), qRgb(255, 0, 0)},
                                         {{{8, 1}}, {{-4, 0}, {4, 1}}}); // rows 2 and 3 skipped
    const QString path = write(QStringLiteral("skips.bmp"), bmp);
    for (const QRgb leftover : {qRgb(0, 255, 0), qRgb(0, 0, 255)}) {
        {
            QImage earlier(8, 4, QImage::Format_Indexed8);
            earlier.fill(7); // an index whose color the file leaves black
            earlier.setColor(7, leftover);
        }
        const LoadedPicture loaded = loadPicture(path, kShown);
        ASSERT_FALSE(loaded.image.isNull()) << test::refusal(loaded).toStdString();
        const QImage& image = loaded.image;
        EXPECT_EQ(image.pixel(0, 3), qRgb(255, 0, 0)); // the bottom row, first in the file
        EXPECT_EQ(image.pixel(0, 2), qRgb(10, 20, 30)) << "skipped by the delta";
        EXPECT_EQ(image.pixel(4, 2), qRgb(255, 0, 0));
        for (int y : {0, 1})
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(image.pixelIndex(x, y), 0) << x << "," << y;
    }
}

TEST_F(PictureSourceTest, IndicesPastAShortColorTableShowBlack)
{
    // Two colors listed, index 233 painted: Qt reads such indices past the table's end when it
    // paints (seen as reads outside the table's memory, and a crash in a painting thread).
    const QByteArray bmp =
        test::rle8Bmp(8, 2, {qRgb(10, 20, 30), qRgb(255, 0, 0)}, {{{4, 1}, {4, 233}}, {{8, 0}}}, 2);
    const LoadedPicture loaded = loadPicture(write(QStringLiteral("short.bmp"), bmp), kShown);
    ASSERT_FALSE(loaded.image.isNull()) << test::refusal(loaded).toStdString();
    EXPECT_EQ(loaded.image.colorCount(), 256) << "every index has a color";

    DrawSurface surface(kShown, kWhite);
    surface.setPicture(loaded.image);
    EXPECT_EQ(surface.pixel(0, 0), test::rgb(10, 20, 30));  // top row: index 0
    EXPECT_EQ(surface.pixel(0, 254), test::rgb(255, 0, 0)); // bottom row: index 1
    EXPECT_EQ(surface.pixel(299, 254), test::rgb(0, 0, 0)); // index 233
}

TEST_F(PictureSourceTest, LargePicturesDecodeReducedOrSayWhyNot)
{
    // 36 megapixels: before, "Unable to read image data." from Qt's 128 MB allocation limit.
    const QString photo =
        write(QStringLiteral("photo.jpg"), encodedWith(test::gradient({7360, 4912}), "jpeg",
                                                       [](QImageWriter& w) { w.setQuality(90); }));
    const LoadedPicture reduced = loadPicture(photo, kShown);
    EXPECT_EQ(test::refusal(reduced), QString());
    // Decoded reduced, then stretched on the decoding thread: the stretch alone comes back.
    EXPECT_EQ(reduced.image.size(), kShown);
    // The colors of the full picture at the same place, within what JPEG and scaling change.
    const QRgb middle = reduced.image.pixel(150, 127);
    EXPECT_NEAR(qRed(middle), 127, 6);
    EXPECT_NEAR(qGreen(middle), 127, 6);

    // PNG cannot decode reduced: it is read a row at a time and comes back as the stretch.
    QImage square(8000, 8000, QImage::Format_RGB32);
    square.fill(qRgb(1, 2, 3));
    const LoadedPicture full =
        loadPicture(write(QStringLiteral("square.png"), encoded(square, "png")), kShown);
    EXPECT_EQ(test::refusal(full), QString());
    EXPECT_EQ(full.image.size(), kShown);
    EXPECT_EQ(full.image.pixel(150, 127), qRgb(1, 2, 3));

    // Told from the header alone, before any memory is taken.
    // The largest BMP that Qt's decoder takes at all, 1 GB once decoded.
    const QString huge = write(QStringLiteral("huge.bmp"), test::bmpHeaderOnly(16384, 16384));
    EXPECT_EQ(test::refusal(loadPicture(huge, kShown)),
              QStringLiteral("The picture \"%1\" is too large (16384 x 16384 pixels).").arg(huge));
}

// Before, a progressive JPEG with one scan 10,000 times over kept the window busy for two
// minutes; nothing of it is decoded now.
TEST_F(PictureSourceTest, AJpegOfMoreScansThanAnyEncoderWritesIsRefusedBeforeDecoding)
{
    const QImage picture = test::flat({64, 48});
    const QString bomb = write(QStringLiteral("bomb.jpg"), test::scanBomb(picture, 10000));
    EXPECT_EQ(test::refusal(loadPicture(bomb, kShown)),
              QStringLiteral("The picture \"%1\" could not be loaded: it holds more than 100 "
                             "scans, which no JPEG encoder writes.")
                  .arg(bomb));

    // A progressive picture as encoders write it shows.
    const QByteArray progressive = test::scanBomb(picture, 0);
    const int scans = jpegScanCount(progressive, 100);
    EXPECT_GT(scans, 1);
    const LoadedPicture shown = decodePicture(progressive, kShown);
    EXPECT_EQ(test::refusal(shown), QString());
    EXPECT_EQ(shown.image.size(), picture.size());
    // So does one with as many scans as are allowed, to the last.
    EXPECT_EQ(test::refusal(decodePicture(test::scanBomb(picture, 100 - scans), kShown)),
              QString());
    EXPECT_NE(test::refusal(decodePicture(test::scanBomb(picture, 101 - scans), kShown)),
              QString());
}

TEST(PictureStructure, CountsTheScansOfAJpegUpToOneMoreThanAsked)
{
    const QImage picture = test::gradient({64, 48});
    const QByteArray baseline = test::encoded(picture, "jpeg");
    EXPECT_EQ(jpegScanCount(baseline, 100), 1);
    const int scans = jpegScanCount(test::scanBomb(picture, 0), 100);
    EXPECT_EQ(jpegScanCount(test::scanBomb(picture, 7), 100), scans + 7);
    EXPECT_EQ(jpegScanCount(test::scanBomb(picture, 10000), 100), 101);
    // Cut inside a scan: the scans that begin before the cut.
    const QByteArray bomb = test::scanBomb(picture, 3);
    EXPECT_EQ(jpegScanCount(bomb.left(bomb.lastIndexOf("\xFF\xDA") + 4), 100), scans + 3);
    EXPECT_EQ(jpegScanCount(QByteArray("\xFF\xD8", 2), 100), 0);
}

struct LargePicture
{
    const char* what;
    QByteArray bytes;
    QSize size;
};

class TooLargeTest : public PictureSourceTest, public testing::WithParamInterface<LargePicture>
{
};

// Judged once, from the header, by the same budget that Qt's decoder is given: before, the grey
// PNGs passed our count of their real depth, then Qt's limit, which counts 32 bits a pixel,
// refused them with "Unable to read image data".
TEST_P(TooLargeTest, SaysItsSize)
{
    const QString path = write(QStringLiteral("large"), GetParam().bytes);
    const LoadedPicture loaded = loadPicture(path, kShown);
    EXPECT_TRUE(loaded.image.isNull());
    EXPECT_EQ(test::refusal(loaded),
              QStringLiteral("The picture \"%1\" is too large (%2 x %3 pixels).")
                  .arg(path)
                  .arg(GetParam().size.width())
                  .arg(GetParam().size.height()));
}

INSTANTIATE_TEST_SUITE_P(
    PictureSource, TooLargeTest,
    testing::Values(
        LargePicture{"grey_png_8_bit", test::greyPngHeaderOnly(16000, 16000, 8), {16000, 16000}},
        LargePicture{"grey_png_1_bit", test::greyPngHeaderOnly(16000, 16000, 1), {16000, 16000}},
        LargePicture{
            "grey_png_16385_wide", test::greyPngHeaderOnly(16385, 16384, 8), {16385, 16384}},
        LargePicture{"gif_65535_square", test::gifHeaderOnly(65535), {65535, 65535}},
        // Found by the picture fuzz target: the largest sides a PNG header can name.
        LargePicture{"png_of_the_largest_sides",
                     test::greyPng(0x7FFFFFFF, 0x7FFFFFFF, QByteArray(1, 0)),
                     {0x7FFFFFFF, 0x7FFFFFFF}},
        // The largest BMP that Qt's decoder takes at all, 1 GB once decoded.
        LargePicture{"bmp_16384_square", test::bmpHeaderOnly(16384, 16384), {16384, 16384}}),
    [](const testing::TestParamInfo<LargePicture>& info) { return std::string(info.param.what); });

// A WebP that names a 16000 x 16000 canvas, with the start of a lossless picture of that size.
QByteArray hugeWebP()
{
    QByteArray body("VP8X");
    test::append<quint32>(body, 10);
    test::append<quint32>(body, 0); // no animation, alpha or profile
    for (const quint32 side : {16000u, 16000u}) {
        const quint32 less = side - 1; // 24 bits, less one
        body.append(char(less & 0xFF)).append(char((less >> 8) & 0xFF)).append(char(less >> 16));
    }
    body.append("VP8L");
    test::append<quint32>(body, 6);
    body.append(char(0x2F));
    test::append<quint32>(body, (16000u - 1) | ((16000u - 1) << 14)); // 14-bit sides, less one
    body.append('\0');
    QByteArray riff("RIFF");
    test::append<quint32>(riff, quint32(body.size() + 4));
    return riff + "WEBP" + body;
}

// A TIFF whose only directory names a 100000 x 100000 grey picture, and no pixels.
QByteArray hugeTiff()
{
    return test::tiffOfTags({
        {256, 100000},
        {257, 100000},
        {258, 8},
        {259, 1},
        {262, 1},
        {273, 8},
        {277, 1},
        {278, 100000},
        {279, 1}, // one strip, said to be a byte
    });
}

// Told from the header alone in these formats too, before any memory is taken.
TEST_F(PictureSourceTest, AWebPOrTiffThatClaimsTooManyPixelsIsToldFromItsHeader)
{
    for (const auto& [bytes, side] :
         {std::pair{hugeWebP(), 16000}, std::pair{hugeTiff(), 100000}}) {
        const QString path = write(QStringLiteral("huge"), bytes);
        EXPECT_EQ(test::refusal(loadPicture(path, kShown)),
                  QStringLiteral("The picture \"%1\" is too large (%2 x %2 pixels).")
                      .arg(path)
                      .arg(side));
    }
}

// Rotated 90 degrees by its orientation tag: the left half (red) comes out on top.
QByteArray sidewaysJpeg()
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(qRgb(255, 0, 0));
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixel(x, y, qRgb(0, 0, 255));
    return encodedWith(picture, "jpeg", [](QImageWriter& w) {
        w.setTransformation(QImageIOHandler::TransformationRotate90);
    });
}

bool isRedAt(const QImage& image, int x, int y)
{
    const QRgb c = image.pixel(x, y);
    return qRed(c) > 200 && qBlue(c) < 60;
}

TEST_F(PictureSourceTest, OrientationAndTheLargestIconSizeAreUsedFromFilesAndTheClipboard)
{
    const QByteArray icon =
        test::icon({test::gradient({16, 16}), test::gradient({48, 48}), test::gradient({32, 32})});
    const QImage fromFile =
        loadPicture(write(QStringLiteral("sideways.jpg"), sidewaysJpeg()), kShown).image;
    ASSERT_EQ(fromFile.size(), QSize(20, 40));
    EXPECT_TRUE(isRedAt(fromFile, 10, 5));
    EXPECT_FALSE(isRedAt(fromFile, 10, 35));
    EXPECT_EQ(loadPicture(write(QStringLiteral("sizes.ico"), icon), kShown).image.size(),
              QSize(48, 48));

    // Before, image/jpeg from the clipboard showed unrotated, and an icon as its first entry.
    offer({{QStringLiteral("image/jpeg"), sidewaysJpeg()}});
    const QImage pasted = clipboardPicture(kShown).image;
    ASSERT_EQ(pasted.size(), QSize(20, 40));
    EXPECT_TRUE(isRedAt(pasted, 10, 5));
    offer({{QStringLiteral("image/vnd.microsoft.icon"), icon}});
    EXPECT_EQ(clipboardPicture(kShown).image.size(), QSize(48, 48));
}

// ---- Hostile pictures ----

// The process's figure of that name in /proc/self/status, in kB.
long statusKilobytes(const char* name)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(std::string(name) + ":", 0) == 0)
            return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

// How far the process's peak resident memory rose above what it held before, in MB, while the
// action ran: Linux starts the peak afresh when "5" is written to clear_refs.
double peakRise(const std::function<void()>& action)
{
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKilobytes("VmRSS");
    action();
    return double(statusKilobytes("VmHWM") - before) / 1024;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPeaksMeanSomething = false; // the sanitizer's shadow and quarantine count too
#else
constexpr bool kPeaksMeanSomething = true;
#endif

struct HostilePicture
{
    const char* what;
    std::function<QByteArray()> bytes; // made when the case runs, and freed before it loads
    QString reason;                    // why it is refused; empty where it shows
    double mostMegabytes;              // the peak rise allowed while it loads
};

// Each either shows or says why not, within a bound of memory far below what the picture would
// take decoded whole, and without reading any file but its own. Before: the drawing inside a
// drawing drew a file it named (a pipe there hung the load for good), 40,000 TIFF pages took
// 37 s, the interlaced PNG took 514 MB before Qt refused it in its own words, the text chunks
// 12 s, the damaged PNG 383 MB in Qt's whole decode, the drawings 0.6 to 2.2 GB.
TEST_F(PictureSourceTest, HostilePicturesAreRefusedOrShownWithinTheirBudget)
{
    QImage black(4, 4, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QByteArray local = write(QStringLiteral("local.png"), encoded(black, "png")).toUtf8();
    const QByteArray pipe = test::makeFifo(dir, QStringLiteral("pipe")).toUtf8();
    const auto nested = [](const QByteArray& address, int depth, bool compressed) {
        QByteArray drawing = test::svgHalfPicture(address);
        for (int i = 1; i < depth; ++i)
            drawing = test::svgHalfPicture(
                test::dataAddress("image/svg+xml", compressed ? test::gzipped(drawing) : drawing));
        return test::svgQuartersAround(drawing, compressed);
    };
    const QString notLoaded = QStringLiteral("could not be loaded: ");
    constexpr int kMegabyte = 1024 * 1024;
    const HostilePicture cases[] = {
        {"a drawing in a drawing naming a file", [&] { return nested(local, 1, false); }, {}, 64},
        {"a packed drawing in a drawing naming a file",
         [&] { return nested(local, 1, true); },
         {},
         64},
        {"a drawing three deep naming a file", [&] { return nested(local, 3, false); }, {}, 64},
        {"a drawing in a drawing naming a pipe", [&] { return nested(pipe, 1, false); }, {}, 64},
        {"40,000 TIFF pages of 1 x 1", [] { return test::tiffPages(40'000); }, {}, 64},
        {"an interlaced 1,000,000 x 130 PNG of 100 bytes of data",
         [] { return test::greyPng(1'000'000, 130, QByteArray(100, '\0'), true); },
         "its data ends early", 64},
        {"400 zTXt chunks before the pixels",
         [] {
             return test::withTextChunks(encoded(test::gradient({64, 48}), "png"), 400, 60'000'000);
         },
         {},
         64},
        {"a 100 MP PNG with one damaged CRC",
         [] {
             QByteArray png = test::greyPng(10'000, 10'000, QByteArray(10'001 * 10'000, '\0'));
             png[png.size() - 13] = char(png[png.size() - 13] ^ 1); // the pixel data's CRC
             return png;
         },
         "its data is damaged", 64},
        {"a 200 MB drawing of one comment",
         [] { return test::svgQuarters("<!--" + QByteArray(200 * kMegabyte, 'x') + "-->"); },
         "the file is larger than 32 MB", 300},
        {"a 200 MB drawing of one text",
         [] {
             return test::svgQuarters("<text y=\"10\">" + QByteArray(200 * kMegabyte, 'x') +
                                      "</text>");
         },
         "the file is larger than 32 MB", 300},
        {"a packed drawing that unpacks to 63 MB",
         [] {
             return test::gzipped(
                 test::svgQuarters("<!--" + QByteArray(63 * kMegabyte, 'x') + "-->"));
         },
         "it unpacks to more than 32 MB", 200},
        {"a drawing of a million characters of text",
         [] {
             return test::svgQuarters("<text y=\"10\">" + QByteArray(1'000'001, 'x') + "</text>");
         },
         "it holds more than 1,000,000 characters of text", 200},
        {"a drawing of 100,001 elements",
         [] { return test::svgQuarters(QByteArray("<g/>").repeated(100'001)); },
         "it holds more than 100,000 elements", 200},
    };
    for (const HostilePicture& item : cases) {
        SCOPED_TRACE(item.what);
        const QString path = write(QStringLiteral("hostile"), item.bytes());
        LoadedPicture loaded;
        double rise = 0;
        QElapsedTimer clock;
        clock.start();
        {
            const test::HangGuard guard(item.what, std::chrono::seconds(60));
            rise = peakRise([&] { loaded = loadPicture(path, kShown); });
        }
        std::printf("hostile picture: %-55s %6lld ms, peak rise %6.1f MB\n", item.what,
                    clock.elapsed(), rise);
        if (item.reason.isEmpty()) {
            EXPECT_EQ(test::refusal(loaded), QString());
        } else {
            EXPECT_EQ(test::refusal(loaded),
                      QStringLiteral("The picture \"%1\" %2%3.").arg(path, notLoaded, item.reason));
        }
        if (kPeaksMeanSomething) {
            EXPECT_LT(rise, item.mostMegabytes);
        }
    }
}

// A drawing written into a drawing is cleaned as a file is, at every depth: what it names
// elsewhere on the disk is never drawn, what it holds itself is.
TEST_F(PictureSourceTest, ADrawingInADrawingDrawsNothingFromOutsideItself)
{
    QImage black(4, 4, QImage::Format_RGB32);
    black.fill(Qt::black);
    const QByteArray local = write(QStringLiteral("local.png"), encoded(black, "png")).toUtf8();
    const QByteArray inline_ = test::dataAddress("image/png", encoded(black, "png"));
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "svgz inside" : "svg inside");
        const LoadedPicture named =
            decodePicture(test::svgQuartersAround(test::svgHalfPicture(local), compressed), kShown);
        ASSERT_EQ(test::refusal(named), QString());
        EXPECT_EQ(named.image.pixel(40, 60), qRgb(255, 0, 0)) << "the file is not drawn";
        EXPECT_EQ(named.image.pixel(110, 60), qRgb(0, 255, 0)) << "the drawing inside is";
        EXPECT_EQ(named.image.pixel(289, 10), qRgb(0, 255, 0));

        const LoadedPicture held = decodePicture(
            test::svgQuartersAround(test::svgHalfPicture(inline_), compressed), kShown);
        ASSERT_EQ(test::refusal(held), QString());
        EXPECT_EQ(held.image.pixel(40, 60), qRgb(0, 0, 0)) << "the picture written into it";
    }
}

// Found where the reader's own sentence ends with a stop: the window's sentence adds another.
TEST_F(PictureSourceTest, ADrawingTheReaderRefusesEndsInOneStop)
{
    QByteArray entities = "<!ENTITY a0 \"aaaaaaaaaa\">";
    for (int i = 1; i < 8; ++i)
        entities += "<!ENTITY a" + QByteArray::number(i) + " \"" +
                    ("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    const QString path =
        write(QStringLiteral("laughs.svg"), "<?xml version=\"1.0\"?><!DOCTYPE svg [" + entities +
                                                "]>" + test::svgQuarters("<text>&a7;</text>"));
    const QString said = test::refusal(loadPicture(path, kShown));
    EXPECT_TRUE(
        said.startsWith(QStringLiteral("The picture \"%1\" could not be loaded: ").arg(path)))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith(u'.'));
    EXPECT_FALSE(said.endsWith(QStringLiteral(".."))) << said.toStdString();
}

// A load that is stopped ends at its next read of the data, whatever the format; one stopped
// before it begins reads nothing at all.
TEST_F(PictureSourceTest, AStoppedLoadEndsWithoutAPicture)
{
    const std::atomic_bool stop = true;
    for (const Format& format : everyFormat()) {
        SCOPED_TRACE(format.name);
        const LoadedPicture loaded =
            loadPicture(write(QStringLiteral("picture"), format.bytes), kShown, &stop);
        EXPECT_TRUE(loaded.image.isNull());
        EXPECT_TRUE(decodePicture(format.bytes, kShown, &stop).image.isNull());
    }
}

// A stop asked for while Qt's decoder runs ends it at its next read of the data: a tenth of the
// way into a decode, the stopped one ends far sooner than a whole one (measured in the same
// run, so that the machine's speed cancels out).
TEST_F(PictureSourceTest, AStopEndsARunningDecodeAtItsNextRead)
{
    const QImage photo = test::noise({7360, 4912}).convertToFormat(QImage::Format_RGB32);
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        // LZW: an uncompressed TIFF is read only where the shown rows lie, too fast to stop.
        {"36 MP LZW TIFF",
         encodedWith(photo, "tiff", [](QImageWriter& w) { w.setCompression(1); })},
        {"36 MP JPEG of noise", encoded(photo, "jpeg")},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        QElapsedTimer clock;
        clock.start();
        ASSERT_FALSE(decodePicture(item.bytes, kShown).image.isNull());
        const qint64 whole = clock.elapsed();
        std::atomic_bool stop = false;
        std::thread stopper([&stop, whole] {
            // Time passes on purpose: the stop comes a tenth of the way into the decode.
            std::this_thread::sleep_for(std::chrono::milliseconds(whole / 10));
            stop = true;
        });
        clock.restart();
        const LoadedPicture stopped = decodePicture(item.bytes, kShown, &stop);
        const qint64 took = clock.elapsed();
        stopper.join();
        std::printf("stopped decode: %s, whole in %lld ms, stopped after %lld ms\n", item.what,
                    whole, took);
        EXPECT_TRUE(stopped.image.isNull());
        EXPECT_LT(took, whole / 2);
    }
}

TEST(ClipboardPicture, AsksForTheFormatsOnceAndOnlyForAPictureOffered)
{
    const QByteArray png = encoded(test::gradient({4, 3}), "png");
    struct Case
    {
        const char* what;
        std::vector<std::pair<QString, QByteArray>> offered;
        QStringList fetched;
        QString problem;
        QSize shown;
    };
    const QString none = QStringLiteral("The clipboard holds no picture.");
    const Case cases[] = {
        {"nothing", {}, {}, none, {}},
        {"text only", {{"text/plain", "#1A2B3C"}}, {}, none, {}},
        // A PNG is read a row at a time, as from a file: the shown size's stretch comes back.
        {"a picture", {{"image/png", png}}, {"image/png"}, {}, kShown},
        {"two forms of it",
         {{"image/jpeg", sidewaysJpeg()}, {"image/png", png}},
         {"image/png"},
         {},
         kShown},
        {"a picture in no form Qt reads", {{"image/x-unknown", png}}, {}, none, {}},
        {"a broken picture",
         {{"image/png", png.left(30)}},
         {"image/png"},
         "The picture on the clipboard could not be loaded: its data ends early.",
         {}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        const CountingMimeData* data = offer(item.offered);
        const LoadedPicture picture = clipboardPicture(kShown);
        // Each question costs a full timeout when the owner never answers; before, a missing
        // picture cost a dozen of them.
        EXPECT_EQ(data->formatRequests, 1);
        EXPECT_EQ(data->dataRequests, item.fetched);
        EXPECT_EQ(test::refusal(picture), item.problem);
        EXPECT_EQ(picture.image.isNull() ? QSize() : picture.image.size(), item.shown);
    }
}

TEST(OfferedText, IsFetchedOnlyWhereOffered)
{
    const CountingMimeData* text = offer({{"text/plain", "#1A2B3C\n"}});
    EXPECT_EQ(offeredText(*text, text->formats()), QStringLiteral("#1A2B3C\n"));
    EXPECT_EQ(text->dataRequests, QStringList{"text/plain"});

    const CountingMimeData* picture =
        offer({{"image/png", encoded(test::gradient({4, 3}), "png")}});
    EXPECT_EQ(offeredText(*picture, picture->formats()), QString());
    EXPECT_EQ(picture->dataRequests, QStringList());
}

} // namespace
} // namespace velmora
