#include "picture_source.h"

#include "files/file_access.h"
#include "picture_structure.h"
#include "png_stream.h"
#include "stretched_rows.h"
#include "svg_content.h"
#include "tiff_stream.h"
#include "webp_stream.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>

namespace velmora {

namespace {

// No file larger than this holds a picture this program could show.
constexpr qint64 kLargestPictureFile = 512 * 1024 * 1024;
// The memory one decoded picture may take. Qt's own default, 128 MB, refuses a healthy 36 MP
// photo; this admits a 16-bit 8000 x 8000 PNG.
constexpr int kLargestDecodedMegabytes = 512;
// Progressive JPEGs from cameras and programs hold about ten scans; a file may repeat a scan
// without end, and the decoder works through each one (a thousand took nine seconds).
constexpr int kMostJpegScans = 100;
// Pictures with more pixels than this decode at a reduced size where the format can.
constexpr qint64 kLargestFullDecode = 4096 * 4096;

LoadedPicture refused(PictureProblem::Kind kind, PictureOrigin origin)
{
    LoadedPicture none;
    none.problem.kind = kind;
    none.problem.origin = origin;
    return none;
}

LoadedPicture tooLarge(QSize size, PictureOrigin origin)
{
    LoadedPicture none = refused(PictureProblem::Kind::TooLarge, origin);
    none.problem.size = size;
    return none;
}

bool stopped(const std::atomic_bool* stop)
{
    return stop && *stop;
}

// A picture's data (a file, or bytes in memory) as a device that stops giving them once a stop
// is asked for: Qt's decoders read their data a piece at a time (JPEG and PNG a few kilobytes,
// TIFF a strip), so a stopped decode ends at its next read instead of decoding on to its end.
// Qt's decoders see this device alone: Qt's JPEG decoder takes a QBuffer's bytes whole, past
// readData().
class StoppableDevice : public QIODevice
{
public:
    StoppableDevice(QIODevice& data, const std::atomic_bool* stop) : m_data(data), m_stop(stop)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return m_data.size(); }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        if (stopped(m_stop) || (m_data.pos() != pos() && !m_data.seek(pos())))
            return -1;
        return m_data.read(data, most);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& m_data;
    const std::atomic_bool* m_stop;
};

LoadedPicture decoderRefused(const QImageReader& reader, PictureOrigin origin)
{
    LoadedPicture none = refused(PictureProblem::Kind::Decoder, origin);
    none.problem.decoderReason = reader.errorString();
    if (none.problem.decoderReason.endsWith(QLatin1Char('.')))
        none.problem.decoderReason.chop(1);
    return none;
}

// Qt's limit raised while pictures decode; the size was checked against ours beforehand, from
// the headers, with a reason the user can read. The limit is one for the whole program, and
// pictures decode on several threads at once: the first raises it, the last puts it back.
class AllocationLimit
{
public:
    explicit AllocationLimit(int megabytes)
    {
        const std::lock_guard lock(s_mutex);
        if (s_raised++ == 0) {
            s_before = QImageReader::allocationLimit();
            QImageReader::setAllocationLimit(megabytes);
        }
    }
    ~AllocationLimit()
    {
        const std::lock_guard lock(s_mutex);
        if (--s_raised == 0)
            QImageReader::setAllocationLimit(s_before);
    }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    static inline std::mutex s_mutex;
    static inline int s_raised = 0;
    static inline int s_before = 0;
};

// Counted as Qt's allocation limit counts it, at 32 bits a pixel or more whatever the picture's
// depth, so that no picture this admits is refused by Qt's decoder after it.
qint64 megabytesFor(QSize size, QImage::Format format)
{
    const qint64 bits = format == QImage::Format_Invalid
                            ? 32
                            : std::max(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
    // Sides of up to 2^31 each, from a header that may say anything: capped, well past any
    // budget, where the product would overflow.
    const qint64 pixels = std::min(qint64(size.width()) * size.height(), qint64(1) << 50);
    return pixels * bits / 8 / (1024 * 1024);
}

// The data is held in memory while the picture decodes beside it: both count.
bool overBudget(QSize decoded, QImage::Format format, qsizetype heldBytes)
{
    return megabytesFor(decoded, format) + heldBytes / (1024 * 1024) > kLargestDecodedMegabytes;
}

// Formats whose several pictures are one picture at several sizes. Of others (the pages of a
// TIFF) the first shows: counting pages walks the whole file, and moving to each one walks it
// again from the start.
bool holdsSizesOfOnePicture(const QByteArray& format)
{
    return format == "ico" || format == "cur" || format == "icns";
}

// An icon holds one picture at several sizes; the largest shows best when stretched.
void chooseLargestImage(QImageReader& reader)
{
    int largest = 0;
    qint64 largestArea = -1;
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const qint64 area = qint64(reader.size().width()) * reader.size().height();
        if (area > largestArea) {
            largest = i;
            largestArea = area;
        }
    }
    reader.jumpToImage(largest);
}

// The size to decode a picture at. A large JPEG is reduced while it decodes, to at least the
// shown size either way round (a camera's orientation may turn it), its proportions kept. Other
// formats that take a scaled size decode in full first, which would save nothing.
QSize decodedSize(QImageReader& reader, QSize full, QSize shownSize)
{
    if (qint64(full.width()) * full.height() <= kLargestFullDecode || reader.format() != "jpeg")
        return full;
    const QSize reduced =
        full.scaled(shownSize.expandedTo(shownSize.transposed()), Qt::KeepAspectRatioByExpanding);
    reader.setScaledSize(reduced);
    // The decoder reduces by a factor of eight at most, then scales the rest.
    return reduced.expandedTo(QSize((full.width() + 7) / 8, (full.height() + 7) / 8));
}

// A file may paint with indices past the colors it lists (a BMP that lists 14 and uses 233).
// Qt's painting would read those past the end of the table; they show black instead.
void completeColorTable(QImage& image)
{
    const QImage::Format format = image.format();
    if (format != QImage::Format_Indexed8 && format != QImage::Format_Mono &&
        format != QImage::Format_MonoLSB)
        return;
    QList<QRgb> colors = image.colorTable();
    const qsizetype needed = qsizetype(1) << image.depth();
    if (colors.size() < needed) {
        colors.resize(needed, qRgb(0, 0, 0));
        image.setColorTable(colors);
    }
}

// A TGA file ends with its signature (the only kind Qt reads); its first bytes can read as the
// header of a cursor, which Qt's guess from the content would take it for.
bool isTga(QIODevice& device)
{
    constexpr QByteArrayView kSignature("TRUEVISION-XFILE.\0", 18);
    return device.size() >= kSignature.size() && device.seek(device.size() - kSignature.size()) &&
           device.read(kSignature.size()) == kSignature;
}

// A drawing has no pixels of its own: it is drawn at the size shown, whatever size it names,
// from its own content alone.
LoadedPicture decodeSvg(const QByteArray& bytes, bool compressed, PictureOrigin origin,
                        QSize shownSize, const std::atomic_bool* stop)
{
    SvgContent svg = selfContainedSvg(bytes, compressed, stop);
    if (svg.problem.failed()) {
        svg.problem.origin = origin;
        return {{}, svg.problem};
    }
    QBuffer buffer;
    buffer.setData(svg.text);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(shownSize);
    QImage image;
    if (!reader.read(&image))
        return decoderRefused(reader, origin);
    if (image.isNull()) // a drawing of no size: Qt reports it read
        return refused(PictureProblem::Kind::Empty, origin);
    return {image, {}};
}

// A PNG a row at a time, from a file or from bytes in memory: refused as too large on the same
// terms as a whole decode, judged from its header. libpng's verdict is the last word, so that
// no damaged PNG is decoded whole by Qt after it.
LoadedPicture streamedPng(QIODevice& device, PictureOrigin origin, QSize shownSize,
                          const std::atomic_bool* stop, qsizetype heldBytes = 0)
{
    // The signature, then the header chunk: its length and type, width, height, bit depth.
    const QByteArray header = device.peek(25);
    if (header.size() == 25 && header.mid(12, 4) == "IHDR") {
        const QSize full(int(qFromBigEndian<quint32>(header.constData() + 16) & 0x7FFFFFFF),
                         int(qFromBigEndian<quint32>(header.constData() + 20) & 0x7FFFFFFF));
        const bool sixteenBits = header[24] == 16;
        if (overBudget(full, sixteenBits ? QImage::Format_RGBA64 : QImage::Format_ARGB32,
                       heldBytes))
            return tooLarge(full, origin);
    }
    const StreamedPng png = streamPng(device, shownSize, stop);
    if (stopped(stop)) // nobody waits for it any more
        return refused(PictureProblem::Kind::Empty, origin);
    if (png.endsEarly)
        return refused(PictureProblem::Kind::EndsEarly, origin);
    if (png.image.isNull())
        return refused(PictureProblem::Kind::Damaged, origin);
    return {png.image, {}};
}

bool isPng(QByteArrayView start)
{
    return start.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n"));
}

LoadedPicture fromStream(const StreamedPicture& streamed, PictureOrigin origin)
{
    switch (streamed.outcome) {
    case StreamedPicture::Outcome::Shown:
        return {streamed.image, {}};
    case StreamedPicture::Outcome::EndsEarly:
        return refused(PictureProblem::Kind::EndsEarly, origin);
    case StreamedPicture::Outcome::TooLarge:
        return tooLarge(streamed.fullSize, origin);
    case StreamedPicture::Outcome::Stopped: // nobody waits for it any more
        return refused(PictureProblem::Kind::Empty, origin);
    case StreamedPicture::Outcome::Damaged:
    case StreamedPicture::Outcome::NotStreamed:
        break;
    }
    return refused(PictureProblem::Kind::Damaged, origin);
}

// Every format but the streamed ones, through Qt's decoders from the device. What Qt makes of
// a large picture is stretched here, on the decoding thread, and freed there.
LoadedPicture decodeWithQt(QIODevice& device, PictureOrigin origin, QSize shownSize,
                           const std::atomic_bool* stop, qsizetype heldBytes)
{
    // Bytes that no format claims are tried as a DIB without its file header, the form Windows
    // tools also keep in .dib files.
    const bool tga = isTga(device);
    device.seek(0);
    const QByteArray claimed = tga ? QByteArrayLiteral("tga") : QImageReader::imageFormat(&device);
    if (claimed == "svg" || claimed == "svgz") {
        device.seek(0);
        return decodeSvg(device.readAll(), claimed == "svgz", origin, shownSize, stop);
    }
    const QByteArray format = claimed.isEmpty() ? QByteArrayLiteral("dib") : claimed;
    const auto readerFor = [&](QIODevice& from) {
        from.seek(0);
        auto reader = std::make_unique<QImageReader>(&from, format);
        reader->setAutoTransform(true);
        if (holdsSizesOfOnePicture(format) && reader->imageCount() > 1)
            chooseLargestImage(*reader);
        return reader;
    };

    QSize full;
    {
        // A reader of the headers alone: the checks below move through the data.
        const auto headers = readerFor(device);
        full = headers->size();
        if (full.isValid()) {
            const QSize decoded = decodedSize(*headers, full, shownSize);
            if (overBudget(decoded, headers->imageFormat(), heldBytes))
                return tooLarge(full, origin);
        }
    }
    if (endsEarly(device, format))
        return refused(PictureProblem::Kind::EndsEarly, origin);
    if (format == "jpeg" && jpegScanCount(device, kMostJpegScans) > kMostJpegScans) {
        LoadedPicture none = refused(PictureProblem::Kind::TooManyScans, origin);
        none.problem.limit = kMostJpegScans;
        return none;
    }
    if (stopped(stop))
        return refused(PictureProblem::Kind::Empty, origin);

    const auto reader = readerFor(device);
    if (full.isValid())
        decodedSize(*reader, full, shownSize);
    QImage image;
    if (format == "bmp" || format == "dib") {
        // Qt's BMP decoder leaves the pixels that run-length data skips as the memory held
        // them; decoding into black keeps leftovers of earlier pictures off the screen.
        image = QImage(full, reader->imageFormat());
        image.fill(0);
    }
    const AllocationLimit limit(kLargestDecodedMegabytes);
    const bool read = reader->read(&image);
    if (stopped(stop))
        return refused(PictureProblem::Kind::Empty, origin);
    if (!read) {
        if (claimed.isEmpty())
            return refused(PictureProblem::Kind::UnknownFormat, origin);
        return decoderRefused(*reader, origin);
    }
    if (image.isNull()) // Qt's MNG reader may report success with no picture at all
        return refused(PictureProblem::Kind::Empty, origin);
    completeColorTable(image);
    return {stretchedPicture(image, shownSize), {}};
}

// The data is read from the device as the decoder needs it, never whole; heldBytes counts what
// the caller holds of it in memory already.
LoadedPicture decode(QIODevice& data, PictureOrigin origin, QSize shownSize,
                     const std::atomic_bool* stop, qsizetype heldBytes)
{
    if (stopped(stop))
        return refused(PictureProblem::Kind::Empty, origin);
    StoppableDevice device(data, stop);
    const QByteArray start = device.peek(16);
    if (isPng(start))
        return streamedPng(device, origin, shownSize, stop, heldBytes);
    const auto budget = [heldBytes](QSize size, QImage::Format format) {
        return overBudget(size, format, heldBytes);
    };
    if (isWebp(start) || isTiff(start)) {
        const StreamedPicture streamed = isWebp(start)
                                             ? streamWebp(device, shownSize, budget, stop)
                                             : streamTiff(device, shownSize, budget, stop);
        if (stopped(stop)) // nobody waits for it any more
            return refused(PictureProblem::Kind::Empty, origin);
        if (streamed.outcome != StreamedPicture::Outcome::NotStreamed)
            return fromStream(streamed, origin);
    }
    return decodeWithQt(device, origin, shownSize, stop, heldBytes);
}

LoadedPicture decode(const QByteArray& bytes, PictureOrigin origin, QSize shownSize,
                     const std::atomic_bool* stop)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, origin, shownSize, stop, bytes.size());
}

LoadedPicture readAndDecode(const QByteArray& systemName, QSize shownSize,
                            const std::atomic_bool* stop)
{
    if (stopped(stop)) // stopped before its turn came
        return refused(PictureProblem::Kind::Empty, PictureOrigin::File);
    QFile opened;
    const FileProblem problem = openRegularFileByName(systemName, kLargestPictureFile, opened);
    if (!problem.failed())
        return decode(opened, PictureOrigin::File, shownSize, stop, 0);
    LoadedPicture loaded = refused(PictureProblem::Kind::File, PictureOrigin::File);
    loaded.problem.file = problem;
    return loaded;
}

// The clipboard's picture format to ask for: PNG where offered, it loses nothing; otherwise the
// first one offered that Qt reads.
QString pictureType(const QStringList& offered)
{
    const QString png = QStringLiteral("image/png");
    if (offered.contains(png))
        return png;
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& type : offered)
        if (readable.contains(type.toLatin1()))
            return type;
    return {};
}

} // namespace

QStringList pictureNamePatterns()
{
    QStringList suffixes = {QStringLiteral("dib")}; // read as a BMP without its file header
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        suffixes.append(QString::fromLatin1(format).toLower());
    suffixes.sort();
    suffixes.removeDuplicates();
    QStringList patterns;
    for (const QString& suffix : suffixes)
        patterns << QStringLiteral("*.") + suffix << QStringLiteral("*.") + suffix.toUpper();
    return patterns;
}

LoadedPicture loadPicture(const QString& path, QSize shownSize, const std::atomic_bool* stop)
{
    LoadedPicture loaded = loadPictureByName(QFile::encodeName(path), shownSize, stop);
    loaded.problem.path = path;
    return loaded;
}

LoadedPicture loadPictureByName(const QByteArray& systemName, QSize shownSize,
                                const std::atomic_bool* stop)
{
    LoadedPicture loaded = readAndDecode(systemName, shownSize, stop);
    loaded.problem.path = QFile::decodeName(systemName);
    return loaded;
}

LoadedPicture decodePicture(const QByteArray& bytes, QSize shownSize, const std::atomic_bool* stop)
{
    return decode(bytes, PictureOrigin::Bytes, shownSize, stop);
}

OfferedPicture fetchOfferedPicture(const QMimeData& data, const QStringList& offered,
                                   PictureOrigin origin)
{
    OfferedPicture picture;
    picture.origin = origin;
    // An owner may offer a picture and then hand over nothing of it.
    if (const QString type = pictureType(offered); !type.isEmpty())
        picture.bytes = data.data(type);
    // A picture that this program put there is kept as an image, in no file format.
    else if (offered.contains(QStringLiteral("application/x-qt-image")))
        picture.image = qvariant_cast<QImage>(data.imageData());
    return picture;
}

bool OfferedPicture::holdsNone() const
{
    return bytes.isEmpty() && image.isNull();
}

LoadedPicture decodeOffered(const OfferedPicture& picture, QSize shownSize,
                            const std::atomic_bool* stop)
{
    if (!picture.image.isNull())
        return {picture.image, {}};
    if (picture.bytes.isEmpty())
        return refused(PictureProblem::Kind::NoPicture, picture.origin);
    return decode(picture.bytes, picture.origin, shownSize, stop);
}

LoadedPicture offeredPicture(const QMimeData& data, const QStringList& offered,
                             PictureOrigin origin, QSize shownSize)
{
    return decodeOffered(fetchOfferedPicture(data, offered, origin), shownSize);
}

QString offeredText(const QMimeData& data, const QStringList& offered)
{
    for (const char* type : {"text/plain;charset=utf-8", "text/plain"})
        if (offered.contains(QLatin1String(type)))
            return QString::fromUtf8(data.data(QLatin1String(type)));
    return {};
}

OfferedPicture clipboardOffer()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {{}, {}, PictureOrigin::Clipboard};
    return fetchOfferedPicture(*data, data->formats(), PictureOrigin::Clipboard);
}

LoadedPicture clipboardPicture(QSize shownSize)
{
    return decodeOffered(clipboardOffer(), shownSize);
}

} // namespace velmora
