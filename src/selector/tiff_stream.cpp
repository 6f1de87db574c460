#include "tiff_stream.h"

#include <QIODevice>
#include <QScopeGuard>
#include <QtEndian>

#include <tiffio.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace velmora {

namespace {

using Outcome = StreamedPicture::Outcome;

// No single buffer libtiff allocates for a picture within the budget needs more; a file that
// claims more (a strip of a gigabyte) is refused by libtiff before it allocates.
constexpr tmsize_t kLargestAllocation = 256 * 1024 * 1024;

struct Source
{
    QIODevice* device;
    const std::atomic_bool* stop;
    bool stopped = false;
};

tmsize_t readFrom(thandle_t handle, void* data, tmsize_t size)
{
    auto* source = static_cast<Source*>(handle);
    if (source->stop && *source->stop) {
        source->stopped = true;
        return -1;
    }
    return tmsize_t(source->device->read(static_cast<char*>(data), qint64(size)));
}

tmsize_t writeNothing(thandle_t, void*, tmsize_t)
{
    return -1;
}

toff_t seekTo(thandle_t handle, toff_t offset, int whence)
{
    QIODevice* device = static_cast<Source*>(handle)->device;
    qint64 to = qint64(offset);
    if (whence == SEEK_CUR)
        to += device->pos();
    else if (whence == SEEK_END)
        to += device->size();
    // Nothing is read past the end; a directory that points there is damage.
    if (to < 0 || to > device->size() || !device->seek(to))
        return toff_t(-1);
    return toff_t(to);
}

int closeNothing(thandle_t)
{
    return 0;
}

toff_t sizeOf(thandle_t handle)
{
    return toff_t(static_cast<Source*>(handle)->device->size());
}

int mapNothing(thandle_t, void**, toff_t*)
{
    return 0;
}

void unmapNothing(thandle_t, void*, toff_t) {}

// libtiff's messages would go to the terminal; its verdict comes back through its results.
int ignoreMessage(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// Where the first directory lies, from the header; 0 where the header is cut short.
quint64 firstDirectory(const QByteArray& header)
{
    if (header.size() < 8)
        return 0;
    const bool little = header.startsWith("II");
    const auto number = [&](int at, int bytes) -> quint64 {
        if (header.size() < at + bytes)
            return 0;
        const char* p = header.constData() + at;
        if (bytes == 4)
            return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
        return little ? qFromLittleEndian<quint64>(p) : qFromBigEndian<quint64>(p);
    };
    // The version, a 16-bit number in the file's byte order: 42, or 43 for BigTIFF and its
    // 8-byte offsets.
    const bool big = header[little ? 2 : 3] == 43;
    return big ? number(8, 8) : number(4, 4);
}

// The kind of picture, read from the first directory.
struct Layout
{
    uint32_t width = 0, height = 0;
    uint16_t bits = 0, samples = 0;
    bool alpha = false, associatedAlpha = false;
    bool streamed = false;
};

Layout layoutOf(TIFF* tiff)
{
    Layout l;
    uint16_t photometric = 0, planes = 0, sampleFormat = 0, orientation = 0, extraCount = 0;
    uint16_t* extra = nullptr;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &l.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &l.height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &l.bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &l.samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planes);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    const bool hasPhotometric = TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    if (extraCount == 1 && extra) {
        l.alpha = extra[0] == EXTRASAMPLE_ASSOCALPHA || extra[0] == EXTRASAMPLE_UNASSALPHA;
        l.associatedAlpha = extra[0] == EXTRASAMPLE_ASSOCALPHA;
    }
    const bool grey = photometric == PHOTOMETRIC_MINISBLACK && l.samples == 1 && extraCount == 0;
    const bool rgb = photometric == PHOTOMETRIC_RGB &&
                     ((l.samples == 3 && extraCount == 0) || (l.samples == 4 && l.alpha));
    l.streamed = hasPhotometric && (grey || rgb) && (l.bits == 8 || l.bits == 16) &&
                 planes == PLANARCONFIG_CONTIG && sampleFormat == SAMPLEFORMAT_UINT &&
                 orientation == ORIENTATION_TOPLEFT;
    return l;
}

QImage::Format formatFor(const Layout& l)
{
    if (l.bits == 16)
        return !l.alpha            ? QImage::Format_RGBX64
               : l.associatedAlpha ? QImage::Format_RGBA64_Premultiplied
                                   : QImage::Format_RGBA64;
    return l.alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

// The pixel at `column` of a row of samples, in formatFor's format.
void pixelOf(const Layout& l, const uchar* row, int column, uchar* into)
{
    const int n = l.samples;
    if (l.bits == 8) {
        const uchar* s = row + qsizetype(column) * n;
        QRgb pixel = n == 1 ? qRgb(s[0], s[0], s[0]) : qRgb(s[0], s[1], s[2]);
        if (n == 4 && l.associatedAlpha)
            pixel = qRgba(s[0], s[1], s[2], s[3]);
        else if (n == 4) // premultiplied as libtiff does it for Qt's decoder, to the nearest
            pixel = qRgba((s[0] * s[3] + 127) / 255, (s[1] * s[3] + 127) / 255,
                          (s[2] * s[3] + 127) / 255, s[3]);
        std::memcpy(into, &pixel, sizeof pixel);
    } else {
        quint16 s[4];
        std::memcpy(s, row + qsizetype(column) * n * 2, std::size_t(n) * 2);
        const QRgba64 pixel = n == 1
                                  ? QRgba64::fromRgba64(s[0], s[0], s[0], 0xFFFF)
                                  : QRgba64::fromRgba64(s[0], s[1], s[2], n == 4 ? s[3] : 0xFFFF);
        std::memcpy(into, &pixel, sizeof pixel);
    }
}

bool stripsEndInside(TIFF* tiff, qint64 size)
{
    const uint32_t count = TIFFIsTiled(tiff) ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    for (uint32_t i = 0; i < count; ++i) {
        const quint64 offset = TIFFGetStrileOffset(tiff, i);
        const quint64 bytes = TIFFGetStrileByteCount(tiff, i);
        if (offset > quint64(size) || bytes > quint64(size) - offset)
            return false;
    }
    return true;
}

// Row by row through the strips. Most compressions decode a strip only from its start, so a
// strip that holds a taken row is read from its first row to its last taken one; the others are
// never decoded.
bool readStrips(TIFF* tiff, const Layout& l, StretchedRows& rows, const Source& source)
{
    std::vector<uchar> line(std::size_t(TIFFScanlineSize(tiff)));
    if (line.size() < std::size_t(l.width) * l.samples * l.bits / 8)
        return false;
    uint32_t perStrip = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &perStrip);
    perStrip = std::clamp<uint32_t>(perStrip, 1, l.height);
    for (uint32_t first = 0; first < l.height; first += perStrip) {
        const int last = rows.lastTakenRow(int(first), int(std::min(perStrip, l.height - first)));
        for (int y = int(first); y <= last; ++y) {
            if (source.stop && *source.stop)
                return false;
            if (TIFFReadScanline(tiff, line.data(), uint32_t(y), 0) < 0)
                return false;
            rows.keepRow(y, [&](int x, uchar* into) { pixelOf(l, line.data(), x, into); });
        }
    }
    return true;
}

// A band of tiles at a time: of each band only its taken rows are kept, of its tiles only those
// that hold a taken column are decoded.
bool readTiles(TIFF* tiff, const Layout& l, StretchedRows& rows, const Source& source)
{
    uint32_t tileWidth = 0, tileHeight = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
    const std::size_t pixelBytes = std::size_t(l.samples) * l.bits / 8;
    const std::size_t tileRowBytes = std::size_t(TIFFTileRowSize(tiff));
    if (tileWidth == 0 || tileHeight == 0 || tileRowBytes < tileWidth * pixelBytes)
        return false;
    // libtiff's own allocations are bounded by kLargestAllocation, this one by the same bound:
    // a directory may claim a tile of gigabytes for a picture of a few pixels.
    const tmsize_t tileBytes = TIFFTileSize(tiff);
    if (tileBytes <= 0 || tileBytes > kLargestAllocation)
        return false;
    std::vector<uchar> tile(static_cast<std::size_t>(tileBytes));
    if (tile.size() < tileRowBytes * tileHeight)
        return false;
    const std::size_t lineBytes = std::size_t(l.width) * pixelBytes;
    std::vector<uchar> band;
    for (uint32_t top = 0; top < l.height; top += tileHeight) {
        const uint32_t bandRows = std::min(tileHeight, l.height - top);
        if (!rows.takesAnyRow(int(top), int(bandRows)))
            continue;
        band.assign(lineBytes * bandRows, 0);
        for (uint32_t left = 0; left < l.width; left += tileWidth) {
            const uint32_t columns = std::min(tileWidth, l.width - left);
            if (!rows.takesAnyColumn(int(left), int(columns)))
                continue;
            if (source.stop && *source.stop)
                return false;
            if (TIFFReadEncodedTile(tiff, TIFFComputeTile(tiff, left, top, 0, 0), tile.data(),
                                    tmsize_t(tile.size())) < 0)
                return false;
            for (uint32_t y = 0; y < bandRows; ++y)
                if (rows.takesAnyRow(int(top + y), 1))
                    std::memcpy(band.data() + y * lineBytes + left * pixelBytes,
                                tile.data() + y * tileRowBytes, columns * pixelBytes);
        }
        for (uint32_t y = 0; y < bandRows; ++y) {
            const uchar* line = band.data() + y * lineBytes;
            rows.keepRow(int(top + y), [&](int x, uchar* into) { pixelOf(l, line, x, into); });
        }
    }
    return true;
}

} // namespace

bool isTiff(QByteArrayView start)
{
    return start.startsWith(QByteArrayView("II*\0", 4)) ||
           start.startsWith(QByteArrayView("MM\0*", 4)) ||
           start.startsWith(QByteArrayView("II+\0", 4)) ||
           start.startsWith(QByteArrayView("MM\0+", 4));
}

StreamedPicture streamTiff(QIODevice& device, QSize shown,
                           const std::function<bool(QSize, QImage::Format)>& overBudget,
                           const std::atomic_bool* stop)
{
    const qint64 size = device.size();
    const quint64 directory = firstDirectory(device.peek(16));
    if (directory == 0 || directory >= quint64(size))
        return streamOutcome(Outcome::EndsEarly);

    Source source{&device, stop};
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kLargestAllocation);
    TIFFOpenOptionsSetErrorHandlerExtR(options, ignoreMessage, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, ignoreMessage, nullptr);
    // "m": no mapping of the file; reads go through the device, a stop between them.
    TIFF* tiff = TIFFClientOpenExt("picture", "rm", &source, readFrom, writeNothing, seekTo,
                                   closeNothing, sizeOf, mapNothing, unmapNothing, options);
    TIFFOpenOptionsFree(options);
    if (!tiff)
        return streamOutcome(source.stopped ? Outcome::Stopped : Outcome::Damaged);
    const auto close = qScopeGuard([tiff] { TIFFClose(tiff); });

    const Layout layout = layoutOf(tiff);
    const QSize full(int(std::min<uint32_t>(layout.width, INT_MAX)),
                     int(std::min<uint32_t>(layout.height, INT_MAX)));
    if (full.isEmpty())
        return streamOutcome(Outcome::Damaged);
    if (overBudget(full, layout.bits > 8 ? QImage::Format_RGBA64 : QImage::Format_ARGB32))
        return streamOutcome(Outcome::TooLarge, full);
    if (!stripsEndInside(tiff, size))
        return streamOutcome(Outcome::EndsEarly, full);
    if (!layout.streamed)
        return streamOutcome(Outcome::NotStreamed, full);

    StretchedRows rows(full, shown, formatFor(layout));
    const bool read = TIFFIsTiled(tiff) ? readTiles(tiff, layout, rows, source)
                                        : readStrips(tiff, layout, rows, source);
    if (stop && *stop)
        return streamOutcome(Outcome::Stopped, full);
    if (!read)
        return streamOutcome(Outcome::Damaged, full);
    StreamedPicture picture = streamOutcome(Outcome::Shown, full);
    picture.image = std::move(rows.image());
    return picture;
}

} // namespace velmora
