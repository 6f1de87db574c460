#include "picture_structure.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace velmora {

namespace {

// The checks below read their data through one of two sources alike: bytes in memory, or a
// device read a window at a time, so that a file is checked without being held whole.
class MemoryBytes
{
public:
    explicit MemoryBytes(QByteArrayView bytes) : m_bytes(bytes) {}
    qint64 size() const { return m_bytes.size(); }
    uchar at(qint64 i) const { return static_cast<uchar>(m_bytes[i]); }
    qint64 indexOf(char c, qint64 from = 0) const { return m_bytes.indexOf(c, from); }

private:
    QByteArrayView m_bytes;
};

class DeviceBytes
{
public:
    explicit DeviceBytes(QIODevice& device) : m_device(device), m_size(device.size()) {}
    qint64 size() const { return m_size; }
    // A byte the device no longer gives (a stop, a file cut meanwhile) reads as zero.
    uchar at(qint64 i) const
    {
        if (!holds(i) && !fill(i))
            return 0;
        return m_window[std::size_t(i - m_start)];
    }
    qint64 indexOf(char c, qint64 from = 0) const
    {
        for (qint64 at = std::max<qint64>(from, 0); at < m_size;) {
            if (!holds(at) && !fill(at))
                return -1;
            const uchar* begin = m_window.data() + (at - m_start);
            const qint64 left = m_start + qint64(m_window.size()) - at;
            if (const void* found = std::memchr(begin, c, std::size_t(left)))
                return at + (static_cast<const uchar*>(found) - begin);
            at += left;
        }
        return -1;
    }

private:
    static constexpr qint64 kWindow = 64 * 1024;
    bool holds(qint64 i) const { return i >= m_start && i < m_start + qint64(m_window.size()); }
    bool fill(qint64 i) const
    {
        m_window.resize(std::size_t(kWindow));
        m_start = i;
        const qint64 read = m_device.seek(i)
                                ? m_device.read(reinterpret_cast<char*>(m_window.data()), kWindow)
                                : -1;
        m_window.resize(std::size_t(std::max<qint64>(read, 0)));
        return read > 0;
    }

    QIODevice& m_device;
    qint64 m_size;
    mutable std::vector<uchar> m_window;
    mutable qint64 m_start = 0;
};

template <typename Bytes> quint32 le32(const Bytes& b, qint64 at)
{
    return quint32(b.at(at)) | quint32(b.at(at + 1)) << 8 | quint32(b.at(at + 2)) << 16 |
           quint32(b.at(at + 3)) << 24;
}
template <typename Bytes> quint16 le16(const Bytes& b, qint64 at)
{
    return quint16(b.at(at) | b.at(at + 1) << 8);
}
template <typename Bytes> quint16 be16(const Bytes& b, qint64 at)
{
    return quint16(b.at(at) << 8 | b.at(at + 1));
}
template <typename Bytes> uchar byteAt(const Bytes& b, qint64 at)
{
    return b.at(at);
}

// A BMP info header at `at`, followed by its color masks and table, then the rows of pixels
// bottom up (or top down), each padded to four bytes.
struct DibLayout
{
    qint64 tablesEnd = 0;  // where the masks and the color table end, from the header's start
    qint64 pixelBytes = 0; // the size of the pixel data
};

// The layout where the header is one that Qt's decoder takes; nothing otherwise.
template <typename Bytes> std::optional<DibLayout> dibLayout(const Bytes& b, qint64 at)
{
    if (b.size() < at + 16)
        return std::nullopt;
    const quint32 headerSize = le32(b, at);
    const bool core = headerSize == 12; // the old OS/2 header: 16-bit sizes, 3-byte colors
    if (!core && (headerSize < 40 || b.size() < at + 40))
        return std::nullopt;
    const qint64 width = core ? le16(b, at + 4) : qint32(le32(b, at + 4));
    const qint64 height = core ? le16(b, at + 6) : std::abs(qint64(qint32(le32(b, at + 8))));
    const int bits = core ? le16(b, at + 10) : le16(b, at + 14);
    const quint32 compression = core ? 0 : le32(b, at + 16);
    if (width <= 0 || height <= 0 ||
        !(bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32))
        return std::nullopt;

    DibLayout layout;
    layout.tablesEnd = headerSize;
    if (headerSize == 40 && compression == 3) // BI_BITFIELDS: three masks after the header
        layout.tablesEnd += 12;
    if (bits <= 8) {
        const quint32 used = core ? 0 : le32(b, at + 32);
        layout.tablesEnd += (used != 0 ? used : 1u << bits) * (core ? 3 : 4);
    }
    switch (compression) {
    case 0: // BI_RGB
    case 3: // BI_BITFIELDS
    {
        const qint64 stride = (width * bits + 31) / 32 * 4;
        constexpr qint64 kMost = std::numeric_limits<qint64>::max();
        layout.pixelBytes = height > kMost / stride ? kMost : stride * height;
        return layout;
    }
    case 1: // BI_RLE8
    case 2: // BI_RLE4: the compressed size, where the header gives it
        layout.pixelBytes = le32(b, at + 20);
        return layout;
    default:
        return std::nullopt;
    }
}

template <typename Bytes> bool bmpEndsEarly(const Bytes& b)
{
    constexpr qint64 kFileHeader = 14; // "BM", file size, two reserved words, pixel offset
    const auto layout = dibLayout(b, kFileHeader);
    if (!layout)
        return false;
    // Qt reads the pixels from the offset the file header gives, or right after the tables
    // where that offset points into them.
    const qint64 pixels = std::max<qint64>(le32(b, 10), kFileHeader + layout->tablesEnd);
    return b.size() - pixels < layout->pixelBytes;
}

template <typename Bytes> bool dibEndsEarly(const Bytes& b)
{
    const auto layout = dibLayout(b, 0);
    return layout && b.size() - layout->tablesEnd < layout->pixelBytes;
}

// Marker segments up to the first scan, then the end-of-image marker somewhere after it:
// entropy-coded data never holds FF D9 (an FF there is followed by 00), and the later scans of a
// progressive picture all come before it.
template <typename Bytes> bool jpegEndsEarly(const Bytes& b)
{
    qint64 at = 2; // after the start-of-image marker
    for (;;) {
        if (b.size() < at + 4)
            return true;
        if (byteAt(b, at) != 0xFF)
            return false; // damaged: for the decoder to judge
        const uchar marker = byteAt(b, at + 1);
        if (marker == 0xDA) // start of scan
            break;
        if (marker == 0xD9) // the end before any scan: no picture at all, for the decoder to say
            return false;
        if (marker == 0xFF) // fill byte
            at += 1;
        else if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) // no length of their own
            at += 2;
        else
            at += 2 + be16(b, at + 2);
    }
    for (at = b.indexOf('\xFF', at); at >= 0 && at + 1 < b.size(); at = b.indexOf('\xFF', at + 1))
        if (byteAt(b, at + 1) == 0xD9)
            return false;
    return true;
}

// The header and screen descriptor, a global color table, then extension blocks before the
// first image: its descriptor, a local color table and the LZW data, in sub-blocks of a length
// byte and that many bytes, ended by a length of zero.
template <typename Bytes> bool gifEndsEarly(const Bytes& b)
{
    const auto tableBytes = [](uchar flags) { return flags & 0x80 ? 3 * (2 << (flags & 7)) : 0; };
    const auto skipSubBlocks = [&b](qint64& at) {
        while (at < b.size()) {
            const int length = byteAt(b, at);
            at += 1 + length;
            if (length == 0)
                return true;
        }
        return false;
    };
    if (b.size() < 13)
        return true;
    qint64 at = 13 + tableBytes(byteAt(b, 10));
    while (at < b.size()) {
        switch (byteAt(b, at)) {
        case 0x21: // extension: its label, then sub-blocks
            at += 2;
            if (!skipSubBlocks(at))
                return true;
            break;
        case 0x2C: // the first image
            if (b.size() < at + 11)
                return true;
            at += 10 + tableBytes(byteAt(b, at + 9)) + 1;
            return !skipSubBlocks(at);
        default: // the trailer before any image, or damage: for the decoder to judge
            return false;
        }
    }
    return true;
}

bool isRestartMarker(uchar marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// Past the entropy-coded data of a scan that starts at `at`, to the marker after it: the data
// holds FF only before 00 (a stuffed byte) or a restart marker.
template <typename Bytes> qint64 afterEntropyData(const Bytes& b, qint64 at)
{
    for (;;) {
        at = b.indexOf('\xFF', at);
        if (at < 0 || at + 1 >= b.size())
            return b.size();
        const uchar next = byteAt(b, at + 1);
        if (next != 0x00 && !isRestartMarker(next))
            return at;
        at += 2;
    }
}

// An uncompressed TGA holds its identification, its color map and every pixel before the
// 26-byte footer that marks it as a TGA. Qt's decoder reads a color map the header claims byte by
// byte, file or no file: 80 bytes claiming 65535 entries of 32 bytes kept it busy for seconds.
template <typename Bytes> bool tgaEndsEarly(const Bytes& b)
{
    constexpr qint64 kHeader = 18;
    constexpr qint64 kFooter = 26;
    if (b.size() < kHeader + kFooter)
        return true;
    const qint64 idBytes = byteAt(b, 0);
    const bool hasColorMap = byteAt(b, 1) == 1;
    const qint64 mapBytes = hasColorMap ? qint64(le16(b, 5)) * ((byteAt(b, 7) + 7) / 8) : 0;
    qint64 pixelBytes = 0;
    if (byteAt(b, 2) == 2) // uncompressed true color, the only kind Qt reads
        pixelBytes = qint64(le16(b, 12)) * le16(b, 14) * ((byteAt(b, 16) + 7) / 8);
    return b.size() < kHeader + idBytes + mapBytes + pixelBytes + kFooter;
}

// A C array of bytes: "{ 0x00, 0x3c, ... };".
template <typename Bytes> bool xbmEndsEarly(const Bytes& b)
{
    const qint64 open = b.indexOf('{');
    return open >= 0 && b.indexOf('}', open) < 0;
}

template <typename Bytes> int scanCount(const Bytes& b, int most)
{
    int scans = 0;
    qint64 at = 2; // after the start-of-image marker
    while (scans <= most && b.size() >= at + 4 && byteAt(b, at) == 0xFF) {
        const uchar marker = byteAt(b, at + 1);
        if (marker == 0xD9) // the end of the picture
            break;
        if (marker == 0xFF) { // fill byte
            at += 1;
            continue;
        }
        if (marker == 0x01 || isRestartMarker(marker)) { // no length of their own
            at += 2;
            continue;
        }
        at += 2 + be16(b, at + 2);
        if (marker == 0xDA) {
            ++scans;
            at = afterEntropyData(b, at);
        }
    }
    return scans;
}

template <typename Bytes> bool endsEarlyAs(const Bytes& bytes, QByteArrayView format)
{
    if (format == "bmp")
        return bmpEndsEarly(bytes);
    if (format == "dib")
        return dibEndsEarly(bytes);
    if (format == "jpeg" || format == "jpg")
        return jpegEndsEarly(bytes);
    if (format == "gif")
        return gifEndsEarly(bytes);
    if (format == "xbm")
        return xbmEndsEarly(bytes);
    if (format == "tga")
        return tgaEndsEarly(bytes);
    return false;
}

} // namespace

int jpegScanCount(QByteArrayView bytes, int most)
{
    return scanCount(MemoryBytes(bytes), most);
}

int jpegScanCount(QIODevice& device, int most)
{
    return scanCount(DeviceBytes(device), most);
}

bool endsEarly(QByteArrayView bytes, QByteArrayView format)
{
    return endsEarlyAs(MemoryBytes(bytes), format);
}

bool endsEarly(QIODevice& device, QByteArrayView format)
{
    return endsEarlyAs(DeviceBytes(device), format);
}

} // namespace velmora
