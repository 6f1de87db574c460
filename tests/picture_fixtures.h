#pragma once
// Pictures made in memory for the tests: what Qt writes through QImageWriter, and GIF, run-length
// BMP and multi-size ICO put together here byte by byte, since Qt writes none of those.

#include "test_support.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>
#include <QtEndian>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include <zlib.h>

namespace velmora::test {

// Every pixel differs from its neighbours, so that a missing or misplaced part shows.
inline QImage gradient(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb(x * 255 / size.width(), y * 255 / size.height(), (x * 7 + y * 3) & 0xFF);
    }
    return image;
}

// Pixels that do not compress, from a fixed seed.
inline QImage noise(QSize size)
{
    QImage picture(size, QImage::Format_ARGB32);
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = state = state * 1664525u + 1013904223u;
    }
    return picture;
}

// As test::encoded, with the writer's options set first (quality, progressive, orientation).
inline QByteArray encodedWith(const QImage& image, const char* format,
                              const std::function<void(QImageWriter&)>& options)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    options(writer);
    writer.write(image);
    return bytes;
}

template <typename T> void append(QByteArray& bytes, T value)
{
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// A little-endian TIFF of one directory and no pixel data: each tag one value, SHORT for the
// tags that take one here (bits, compression, photometric, samples), LONG for the rest.
inline QByteArray tiffOfTags(std::initializer_list<std::pair<quint16, quint32>> tags)
{
    QByteArray tiff("II*\0", 4);
    append<quint32>(tiff, 8); // the directory right after the header
    append<quint16>(tiff, quint16(tags.size()));
    for (const auto& [tag, value] : tags) {
        const bool isShort = tag == 258 || tag == 259 || tag == 262 || tag == 277;
        append<quint16>(tiff, tag);
        append<quint16>(tiff, isShort ? 3 : 4);
        append<quint32>(tiff, 1);
        append<quint32>(tiff, value);
    }
    append<quint32>(tiff, 0); // no further directory
    return tiff;
}

// An uncompressed true-color TGA, top row first, with the TGA 2.0 footer Qt's reader looks for.
inline QByteArray tga(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes(QByteArray("\0\0\2", 3) + QByteArray(9, '\0'));
    append<quint16>(bytes, quint16(image.width()));
    append<quint16>(bytes, quint16(image.height()));
    bytes.append(char(24)).append(char(0x20)); // 24 bits a pixel; the first row is the top one
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb color = image.pixel(x, y);
            bytes.append(char(qBlue(color))).append(char(qGreen(color))).append(char(qRed(color)));
        }
    bytes.append(QByteArray(8, '\0')); // no extension or developer area
    bytes.append("TRUEVISION-XFILE.", 17).append('\0');
    return bytes;
}

// A drawing of four colored quarters, 40 x 30 as it names its size. Extra markup goes inside.
inline QByteArray svgQuarters(const QByteArray& inside = {})
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"40\" height=\"30\" "
           "viewBox=\"0 0 40 30\">"
           "<rect width=\"20\" height=\"15\" fill=\"#ff0000\"/>"
           "<rect x=\"20\" width=\"20\" height=\"15\" fill=\"#00ff00\"/>"
           "<rect y=\"15\" width=\"20\" height=\"15\" fill=\"#0000ff\"/>"
           "<rect x=\"20\" y=\"15\" width=\"20\" height=\"15\" fill=\"#ffffff\"/>" +
           inside + "</svg>";
}

// The bytes as gzip writes them, the form of an .svgz file.
inline QByteArray gzipped(const QByteArray& bytes)
{
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY); // 16: gzip
    QByteArray packed(qsizetype(deflateBound(&stream, uLong(bytes.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return packed;
}

// A GIF of the picture reduced to 256 colors. The LZW data uses 9-bit codes only, a clear code
// before the code table would grow past them: valid, if not small.
inline QByteArray gif(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QByteArray bytes("GIF89a");
    append<quint16>(bytes, quint16(image.width()));
    append<quint16>(bytes, quint16(image.height()));
    bytes.append("\xF7\x00\x00", 3); // a global table of 256 colors
    for (int i = 0; i < 256; ++i) {
        const QRgb color = i < image.colorCount() ? image.color(i) : 0;
        bytes.append(char(qRed(color))).append(char(qGreen(color))).append(char(qBlue(color)));
    }
    bytes.append(char(0x2C));
    append<quint32>(bytes, 0); // left, top
    append<quint16>(bytes, quint16(image.width()));
    append<quint16>(bytes, quint16(image.height()));
    bytes.append(char(0)).append(char(8)); // no local table; 8-bit LZW codes

    QByteArray data;
    quint32 pending = 0;
    int pendingBits = 0;
    const auto code = [&](quint32 value) {
        pending |= value << pendingBits;
        for (pendingBits += 9; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
            data.append(char(pending & 0xFF));
    };
    int sinceClear = 250;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (++sinceClear > 250) {
                code(256); // clear
                sinceClear = 1;
            }
            code(image.pixelIndex(x, y));
        }
    code(257); // end of information
    if (pendingBits > 0)
        data.append(char(pending & 0xFF));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        bytes.append(char(block.size())).append(block);
    }
    bytes.append(char(0)).append(char(0x3B)); // end of the data, trailer
    return bytes;
}

// An 8-bit run-length BMP of the given rows (bottom row first), each a list of (count, index)
// runs; a negative count skips that many pixels, which such a file leaves unwritten. A color
// table shorter than 256 lists only `colorsUsed` colors, and the runs may use indices past it.
inline QByteArray rle8Bmp(int width, int height, const std::vector<QRgb>& colors,
                          const std::vector<std::vector<std::pair<int, int>>>& rows,
                          int colorsUsed = 256)
{
    QByteArray data;
    for (const auto& row : rows) {
        for (const auto& [count, index] : row) {
            if (count < 0)
                data.append('\0').append('\2').append(char(-count)).append('\0'); // delta
            else
                data.append(char(count)).append(char(index));
        }
        data.append('\0').append('\0'); // end of line
    }
    data.append('\0').append('\1'); // end of bitmap: any rows left are skipped
    QByteArray bytes("BM");
    const quint32 offset = 14 + 40 + quint32(colorsUsed) * 4;
    append<quint32>(bytes, offset + quint32(data.size()));
    append<quint32>(bytes, 0);
    append<quint32>(bytes, offset);
    append<quint32>(bytes, 40);
    append<qint32>(bytes, width);
    append<qint32>(bytes, height);
    append<quint16>(bytes, 1);
    append<quint16>(bytes, 8);
    append<quint32>(bytes, 1); // BI_RLE8
    append<quint32>(bytes, quint32(data.size()));
    append<quint32>(bytes, 0); // resolution
    append<quint32>(bytes, 0);
    append<quint32>(bytes, colorsUsed == 256 ? 0 : quint32(colorsUsed)); // 0: all 256
    append<quint32>(bytes, 0);                                           // important: all
    for (int i = 0; i < colorsUsed; ++i)
        append<quint32>(bytes, i < int(colors.size()) ? colors[i] & 0xFFFFFF : 0);
    return bytes + data;
}

// The colors of uncompressed test BMPs: an index into the color table for 1, 4 and 8 bits a
// pixel, a color of its own per pixel for 24.
inline int bmpTestIndex(int bits, int x, int y)
{
    return (x + 2 * y) % (1 << bits);
}
inline QRgb bmpTableColor(int bits, int index)
{
    return qRgb(index * 255 >> bits, 255 - index, index * 7 & 0xFF);
}
inline QRgb bmpTestColor(int bits, int x, int y)
{
    if (bits == 24)
        return qRgb(x * 37 & 0xFF, y * 53 & 0xFF, (x + y) * 11 & 0xFF);
    return bmpTableColor(bits, bmpTestIndex(bits, x, y));
}

// An uncompressed BMP (BI_RGB) of 1, 4, 8 or 24 bits a pixel, its colors from bmpTestColor: each
// row padded to four bytes, bottom row first, as every writer keeps them.
inline QByteArray uncompressedBmp(int width, int height, int bits)
{
    const int colors = bits == 24 ? 0 : 1 << bits;
    const int stride = (width * bits + 31) / 32 * 4;
    QByteArray pixels;
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(stride, '\0');
        for (int x = 0; x < width; ++x) {
            if (bits == 24) {
                const QRgb c = bmpTestColor(bits, x, y);
                row[3 * x] = char(qBlue(c));
                row[3 * x + 1] = char(qGreen(c));
                row[3 * x + 2] = char(qRed(c));
                continue;
            }
            const int bit = x * bits; // from the high bits of each byte
            row[bit / 8] = char(row[bit / 8] | bmpTestIndex(bits, x, y) << (8 - bits - bit % 8));
        }
        pixels += row;
    }
    QByteArray bytes("BM");
    const quint32 offset = 14 + 40 + quint32(colors) * 4;
    append<quint32>(bytes, offset + quint32(pixels.size()));
    append<quint32>(bytes, 0);
    append<quint32>(bytes, offset);
    append<quint32>(bytes, 40);
    append<qint32>(bytes, width);
    append<qint32>(bytes, height);
    append<quint16>(bytes, 1);
    append<quint16>(bytes, quint16(bits));
    append<quint32>(bytes, 0); // BI_RGB
    append<quint32>(bytes, quint32(pixels.size()));
    for (int i = 0; i < 4; ++i) // resolution, colors used and important: all
        append<quint32>(bytes, 0);
    for (int i = 0; i < colors; ++i)
        append<quint32>(bytes, bmpTableColor(bits, i) & 0xFFFFFF);
    return bytes + pixels;
}

// A BMP header that promises a picture of that size, with no pixels after it.
inline QByteArray bmpHeaderOnly(int width, int height)
{
    QByteArray bytes("BM");
    append<quint32>(bytes, 54);
    append<quint32>(bytes, 0);
    append<quint32>(bytes, 54);
    append<quint32>(bytes, 40);
    append<qint32>(bytes, width);
    append<qint32>(bytes, height);
    append<quint16>(bytes, 1);
    append<quint16>(bytes, 24);
    for (int i = 0; i < 6; ++i)
        append<quint32>(bytes, 0);
    return bytes;
}

// The CRC that closes each PNG chunk.
inline quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// A grey PNG of that size and bit depth whose header is all there is, with the start of its
// pixel data (a first row) that a reader of the header wants to find after it: every check
// made from the header judges it as the whole picture.
inline QByteArray greyPngHeaderOnly(quint32 width, quint32 height, quint8 depth)
{
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        QByteArray bytes;
        const quint32 length = qToBigEndian(quint32(data.size()));
        bytes.append(reinterpret_cast<const char*>(&length), 4);
        bytes += type + data;
        const quint32 crc = qToBigEndian(pngCrc(type + data));
        bytes.append(reinterpret_cast<const char*>(&crc), 4);
        return bytes;
    };
    QByteArray header;
    for (const quint32 value : {qToBigEndian(width), qToBigEndian(height)})
        header.append(reinterpret_cast<const char*>(&value), 4);
    header += QByteArray::fromRawData("\0\0\0\0\0", 5);
    header[8] = char(depth); // then colour type 0, grey
    const QByteArray firstRow = qCompress(QByteArray(1 + (width * depth + 7) / 8, '\0')).mid(4);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", firstRow) +
           chunk("IEND", {});
}

// A GIF that promises a square picture of that side, its image data almost empty.
inline QByteArray gifHeaderOnly(quint16 side)
{
    QByteArray bytes("GIF89a");
    append<quint16>(bytes, side);
    append<quint16>(bytes, side);
    bytes += QByteArray::fromRawData("\x80\0\0\0\0\0\xff\xff\xff\x2c\0\0\0\0", 14);
    append<quint16>(bytes, side);
    append<quint16>(bytes, side);
    bytes += QByteArray::fromRawData("\0\x02\x02\x44\x01\0\x3b", 7);
    return bytes;
}

// A progressive JPEG of the picture with its shortest scan repeated that many times more. Of a
// flat picture that scan is a few bytes, and the decoder works through the whole picture for
// each copy before anything shows.
inline QByteArray scanBomb(const QImage& picture, int repeats)
{
    const QByteArray jpeg =
        encodedWith(picture, "jpeg", [](QImageWriter& w) { w.setProgressiveScanWrite(true); });
    // Entropy-coded data never holds FF DA or FF D9, so these are the markers themselves.
    std::vector<qsizetype> starts;
    for (qsizetype at = jpeg.indexOf("\xFF\xDA"); at >= 0; at = jpeg.indexOf("\xFF\xDA", at + 2))
        starts.push_back(at);
    starts.push_back(jpeg.lastIndexOf("\xFF\xD9"));
    std::size_t shortest = 0;
    for (std::size_t i = 1; i + 1 < starts.size(); ++i)
        if (starts[i + 1] - starts[i] < starts[shortest + 1] - starts[shortest])
            shortest = i;
    const qsizetype start = starts[shortest];
    const qsizetype end = starts[shortest + 1];
    return jpeg.left(end) + jpeg.mid(start, end - start).repeated(repeats) + jpeg.mid(end);
}

// One color all over.
inline QImage flat(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(90, 120, 150));
    return image;
}

// An icon with one PNG entry per picture, in the order given.
inline QByteArray icon(const std::vector<QImage>& pictures)
{
    QByteArray bytes;
    append<quint16>(bytes, 0);
    append<quint16>(bytes, 1);
    append<quint16>(bytes, quint16(pictures.size()));
    QByteArray images;
    quint32 offset = 6 + 16 * quint32(pictures.size());
    for (const QImage& picture : pictures) {
        const QByteArray png = encoded(picture, "png");
        bytes.append(char(picture.width() & 0xFF)).append(char(picture.height() & 0xFF));
        bytes.append('\0').append('\0');
        append<quint16>(bytes, 1);
        append<quint16>(bytes, 32);
        append<quint32>(bytes, quint32(png.size()));
        append<quint32>(bytes, offset + quint32(images.size()));
        images += png;
    }
    return bytes + images;
}

// Clipboard data that counts what it is asked, as an owner in another program sees the
// requests.
class CountingMimeData : public QMimeData
{
public:
    QStringList formats() const override
    {
        ++formatRequests;
        return QMimeData::formats();
    }
    mutable int formatRequests = 0;
    mutable QStringList dataRequests;

protected:
    QVariant retrieveData(const QString& type, QMetaType as) const override
    {
        dataRequests.append(type);
        return QMimeData::retrieveData(type, as);
    }
};

inline CountingMimeData* offer(const std::vector<std::pair<QString, QByteArray>>& items)
{
    auto* data = new CountingMimeData;
    for (const auto& [type, bytes] : items)
        data->setData(type, bytes);
    QGuiApplication::clipboard()->setMimeData(data); // the clipboard owns it from here
    data->formatRequests = 0;
    data->dataRequests.clear();
    return data;
}

// A PNG chunk: its length, type, data and the CRC over type and data.
inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray bytes;
    const quint32 length = qToBigEndian(quint32(data.size()));
    bytes.append(reinterpret_cast<const char*>(&length), 4);
    bytes += type + data;
    const quint32 crc = qToBigEndian(pngCrc(type + data));
    bytes.append(reinterpret_cast<const char*>(&crc), 4);
    return bytes;
}

// The zlib stream of the bytes, as a PNG's pixel data and its zTXt chunks hold it.
inline QByteArray zlibPacked(const QByteArray& bytes)
{
    return qCompress(bytes, 9).mid(4); // qCompress puts the unpacked size first
}

// A grey 8-bit PNG of that size whose pixel data is the given (unpacked) bytes, interlaced with
// Adam7 where asked.
inline QByteArray greyPng(quint32 width, quint32 height, const QByteArray& unpacked,
                          bool interlaced = false)
{
    QByteArray header;
    for (const quint32 value : {qToBigEndian(width), qToBigEndian(height)})
        header.append(reinterpret_cast<const char*>(&value), 4);
    header += QByteArray::fromRawData("\x08\0\0\0\0", 5); // 8 bits, grey, deflate, filter 0
    header[12] = char(interlaced ? 1 : 0);
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", header) + pngChunk("IDAT", zlibPacked(unpacked)) +
           pngChunk("IEND", {});
}

// The PNG with zTXt chunks put before its pixel data, each of which unpacks to that many zero
// bytes of text.
inline QByteArray withTextChunks(const QByteArray& png, int count, int unpackedBytes)
{
    const QByteArray text = pngChunk("zTXt", QByteArray("Comment\0\0", 9) +
                                                 zlibPacked(QByteArray(unpackedBytes, '\0')));
    constexpr qsizetype kAfterHeader = 8 + 25; // the signature and the IHDR chunk
    return png.left(kAfterHeader) + text.repeated(count) + png.mid(kAfterHeader);
}

// A TIFF of that many pages, each a 1 x 1 grey picture of one byte: a directory of nine tags
// per page, each pointing to the next.
inline QByteArray tiffPages(int pages)
{
    QByteArray tiff("II*\0", 4);
    append<quint32>(tiff, 8);
    constexpr quint32 kTags = 9;
    constexpr quint32 kPage = 2 + kTags * 12 + 4 + 2; // the directory, its pixel and a pad byte
    for (int page = 0; page < pages; ++page) {
        const quint32 at = 8 + quint32(page) * kPage;
        const quint32 pixel = at + kPage - 2;
        const std::pair<quint16, quint32> tags[kTags] = {
            {256, 1},     {257, 1}, {258, 8}, {259, 1}, {262, 1},
            {273, pixel}, {277, 1}, {278, 1}, {279, 1},
        };
        append<quint16>(tiff, quint16(kTags));
        for (const auto& [tag, value] : tags) {
            const bool isShort = tag == 258 || tag == 259 || tag == 262 || tag == 277;
            append<quint16>(tiff, tag);
            append<quint16>(tiff, isShort ? 3 : 4); // SHORT or LONG
            append<quint32>(tiff, 1);
            append<quint32>(tiff, value);
        }
        append<quint32>(tiff, page + 1 < pages ? at + kPage : 0);
        tiff.append(char(page * 37 & 0xFF)).append('\0');
    }
    return tiff;
}

// A data: address of the bytes, as a drawing writes a picture into itself.
inline QByteArray dataAddress(const char* type, const QByteArray& bytes)
{
    return QByteArray("data:") + type + ";base64," + bytes.toBase64();
}

// A drawing of 20 x 15 whose left half is a picture it names by the address (a file's path, or
// a data: address) and whose right half is green.
inline QByteArray svgHalfPicture(const QByteArray& address)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" "
           "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"20\" height=\"15\">"
           "<image width=\"10\" height=\"15\" preserveAspectRatio=\"none\" xlink:href=\"" +
           address + "\"/><rect x=\"10\" width=\"10\" height=\"15\" fill=\"#00ff00\"/></svg>";
}

// The four quarters of svgQuarters with the drawing written over the top-left one.
inline QByteArray svgQuartersAround(const QByteArray& drawing, bool compressed = false)
{
    return svgQuarters("<image width=\"20\" height=\"15\" preserveAspectRatio=\"none\" "
                       "xlink:href=\"" +
                       dataAddress("image/svg+xml", compressed ? gzipped(drawing) : drawing) +
                       "\"/>");
}

} // namespace velmora::test
