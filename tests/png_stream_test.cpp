// PNG pictures read a row at a time: every kind of PNG, plain and interlaced, shows and picks on
// the selector exactly as Qt's whole decode of the same file does, at every pixel of the stretch,
// and data that stops early is told apart from other damage.
#include "color_test_support.h"
#include "selector/png_stream.h"
#include "widgets/draw_surface.h"

#include "picture_fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <png.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr QSize kShown(300, 255);

// Every pixel its own color and, where the format holds it, its own transparency.
QImage varied(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(
                x, y,
                qRgba((x * 7) & 0xFF, (y * 5) & 0xFF, (x + y) & 0xFF, (x * 3 + y * 11) & 0xFF));
    return picture;
}

QByteArray pngOf(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    EXPECT_TRUE(writer.write(picture)) << writer.errorString().toStdString();
    return bytes;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

// Qt writes no interlaced PNGs: Adam7, 8-bit RGBA, written with libpng itself.
QByteArray interlacedPngOf(const QImage& picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, appendBytes, nullptr);
    png_set_IHDR(png, info, png_uint_32(rgba.width()), png_uint_32(rgba.height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_bytep> rows;
    for (int y = 0; y < rgba.height(); ++y)
        rows.push_back(const_cast<png_bytep>(rgba.constScanLine(y)));
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

StreamedPng streamed(const QByteArray& bytes, QSize shown)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return streamPng(buffer, shown);
}

QImage shownOn(const QImage& picture)
{
    DrawSurface surface(kShown, test::rgb(212, 208, 200));
    surface.setPicture(picture);
    return surface.shownImage();
}

struct Kind
{
    std::string name;
    QByteArray png;
};

std::vector<Kind> everyKind()
{
    std::vector<Kind> kinds;
    for (const QSize size :
         {QSize(640, 480), QSize(7, 5), QSize(301, 256), QSize(1, 1), QSize(2000, 3)}) {
        const QImage picture = varied(size);
        const std::string at =
            " " + std::to_string(size.width()) + "x" + std::to_string(size.height());
        const auto add = [&](const char* name, const QByteArray& png) {
            kinds.push_back({name + at, png});
        };
        add("RGB", pngOf(picture.convertToFormat(QImage::Format_RGB32)));
        add("RGBA", pngOf(picture));
        add("grey", pngOf(picture.convertToFormat(QImage::Format_Grayscale8)));
        add("16-bit grey", pngOf(picture.convertToFormat(QImage::Format_Grayscale16)));
        add("16-bit RGB", pngOf(picture.convertToFormat(QImage::Format_RGBX64)));
        add("16-bit RGBA", pngOf(picture.convertToFormat(QImage::Format_RGBA64)));
        add("palette with transparency", pngOf(picture.convertToFormat(QImage::Format_Indexed8)));
        add("1-bit", pngOf(picture.convertToFormat(QImage::Format_Mono)));
        add("interlaced", interlacedPngOf(picture));
    }
    return kinds;
}

TEST(PngStream, ShowsEveryKindOfPngAsQtsWholeDecodeDoesAtEveryPixel)
{
    for (const Kind& kind : everyKind()) {
        SCOPED_TRACE(kind.name);
        const QImage whole = QImage::fromData(kind.png, "png");
        ASSERT_FALSE(whole.isNull());
        const StreamedPng png = streamed(kind.png, kShown);
        ASSERT_FALSE(png.image.isNull());
        EXPECT_FALSE(png.endsEarly);
        EXPECT_EQ(png.image.size(), kShown);
        const QImage expected = shownOn(whole);
        const QImage actual = shownOn(png.image);
        for (int y = 0; y < kShown.height(); ++y)
            for (int x = 0; x < kShown.width(); ++x)
                ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << x << ", " << y;
    }
}

TEST(PngStream, AnEmptyShownSizeReadsThePictureAtItsOwnSize)
{
    const QImage picture = varied({33, 17});
    for (const QByteArray& png : {pngOf(picture), interlacedPngOf(picture)}) {
        const StreamedPng read = streamed(png, QSize());
        EXPECT_EQ(read.image.convertToFormat(QImage::Format_ARGB32), picture);
    }
}

TEST(PngStream, DataThatStopsEarlyIsToldFromOtherDamage)
{
    const QByteArray png = pngOf(varied({64, 48}));
    for (const QByteArray& whole : {png, interlacedPngOf(varied({64, 48}))}) {
        for (const double kept : {0.9, 0.5, 0.01}) {
            const StreamedPng cut = streamed(whole.left(qsizetype(whole.size() * kept)), kShown);
            EXPECT_TRUE(cut.image.isNull()) << kept;
            EXPECT_TRUE(cut.endsEarly) << kept;
        }
    }
    QByteArray damaged = png;
    damaged[png.size() / 2] = char(damaged[png.size() / 2] ^ 0x55); // a CRC no longer matches
    const StreamedPng read = streamed(damaged, kShown);
    EXPECT_TRUE(read.image.isNull());
    EXPECT_FALSE(read.endsEarly);
    const StreamedPng notPng = streamed(QByteArray("GIF89a and so on"), kShown);
    EXPECT_TRUE(notPng.image.isNull());
    EXPECT_FALSE(notPng.endsEarly);
}

// Gives its bytes and asks for a stop once the reader has taken a given number of them, as the
// window does when another load comes while this one runs.
class StoppingBuffer : public QBuffer
{
public:
    StoppingBuffer(const QByteArray& bytes, qint64 stopAfter) : m_stopAfter(stopAfter)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
    std::atomic_bool stop = false;

protected:
    qint64 readData(char* data, qint64 most) override
    {
        if (pos() >= m_stopAfter)
            stop = true;
        return QBuffer::readData(data, most);
    }

private:
    qint64 m_stopAfter;
};

// A stopped read ends at its next row, or within its next text chunk, which are skipped a piece
// at a time: nothing of the rest of the file is read, and no picture comes back.
TEST(PngStream, AStopEndsTheReadWithinAFewKilobytes)
{
    const QByteArray picture = pngOf(test::noise({1000, 1000}));
    const struct
    {
        const char* what;
        QByteArray png;
    } cases[] = {
        {"plain", picture},
        {"interlaced", interlacedPngOf(test::noise({1000, 1000}))},
        {"behind text chunks", test::withTextChunks(pngOf(varied({8, 8})), 400, 10'000'000)},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.what);
        ASSERT_GT(item.png.size(), 2'000'000);
        StoppingBuffer device(item.png, 1'000'000);
        const StreamedPng read = streamPng(device, kShown, &device.stop);
        EXPECT_TRUE(read.image.isNull());
        EXPECT_FALSE(read.endsEarly) << "a stop is no cut";
        EXPECT_LT(device.pos(), 1'100'000) << "of " << item.png.size();
    }
}

// Text chunks draw nothing and are not unpacked: a picture behind them shows as one without.
TEST(PngStream, TextChunksAreSkipped)
{
    const QImage picture = varied({40, 30}).convertToFormat(QImage::Format_RGB32);
    const StreamedPng read = streamed(test::withTextChunks(pngOf(picture), 3, 1'000'000), QSize());
    EXPECT_EQ(read.image.convertToFormat(QImage::Format_RGB32), picture);
}

} // namespace
} // namespace velmora
