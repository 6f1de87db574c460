#include "webp_stream.h"

#include <QIODevice>
#include <QScopeGuard>
#include <QtEndian>

#include <webp/decode.h>

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

namespace velmora {

namespace {

// A lossy picture is fed in pieces small enough that one decodes to a few dozen rows at most,
// so that few rows are resident at once. libwebp decodes a lossless one again from its last
// row block on every piece, holding the whole picture meanwhile whatever the piece: it is fed
// in large pieces (with 4 KB ones a 36 MP picture took 15 s instead of 0.3 s).
constexpr qint64 kLossyPiece = 4 * 1024;
constexpr qint64 kLosslessPiece = 1024 * 1024;
constexpr int kLossless = 2; // WebPBitstreamFeatures::format

using Outcome = StreamedPicture::Outcome;

// Address space for the whole output that takes memory only where libwebp writes, and gives
// back the rows below a line once they are no longer needed.
class ReleasedRows
{
public:
    explicit ReleasedRows(std::size_t bytes) : m_bytes(bytes)
    {
        void* at = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        m_data = at == MAP_FAILED ? nullptr : static_cast<uint8_t*>(at);
    }
    ~ReleasedRows()
    {
        if (m_data)
            munmap(m_data, m_bytes);
    }
    ReleasedRows(const ReleasedRows&) = delete;
    ReleasedRows& operator=(const ReleasedRows&) = delete;

    uint8_t* data() const { return m_data; }
    // Everything before `end` will not be read or written again.
    void releaseBefore(std::size_t end)
    {
        static const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
        const std::size_t upTo = end / page * page;
        if (upTo > m_released) {
            madvise(m_data + m_released, upTo - m_released, MADV_DONTNEED);
            m_released = upTo;
        }
    }

private:
    uint8_t* m_data = nullptr;
    std::size_t m_bytes = 0;
    std::size_t m_released = 0;
};

} // namespace

bool isWebp(QByteArrayView start)
{
    return start.size() >= 12 && start.startsWith("RIFF") && start.sliced(8, 4) == "WEBP";
}

StreamedPicture streamWebp(QIODevice& device, QSize shown,
                           const std::function<bool(QSize, QImage::Format)>& overBudget,
                           const std::atomic_bool* stop)
{
    // The RIFF header counts the bytes of everything after its first eight.
    const QByteArray header = device.peek(12);
    if (!isWebp(header) ||
        device.size() - device.pos() < 8 + qint64(qFromLittleEndian<quint32>(header.data() + 4)))
        return streamOutcome(Outcome::EndsEarly);

    std::vector<uint8_t> piece(kLossyPiece);
    qint64 held = device.read(reinterpret_cast<char*>(piece.data()), kLossyPiece);
    WebPBitstreamFeatures features;
    switch (WebPGetFeatures(piece.data(), std::size_t(std::max<qint64>(held, 0)), &features)) {
    case VP8_STATUS_OK:
        break;
    case VP8_STATUS_NOT_ENOUGH_DATA:
        return streamOutcome(stop && *stop ? Outcome::Stopped : Outcome::EndsEarly);
    default:
        return streamOutcome(Outcome::Damaged);
    }
    const QSize full(features.width, features.height);
    const QImage::Format format = features.has_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (overBudget(full, format))
        return streamOutcome(Outcome::TooLarge, full);
    if (features.has_animation)
        return streamOutcome(Outcome::NotStreamed, full);
    const qint64 pieceBytes = features.format == kLossless ? kLosslessPiece : kLossyPiece;

    const std::size_t stride = std::size_t(full.width()) * 4;
    ReleasedRows output(stride * std::size_t(full.height()));
    if (!output.data())
        return streamOutcome(Outcome::TooLarge, full);
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return streamOutcome(Outcome::Damaged);
    // QRgb in memory: B, G, R, A on little-endian machines, A, R, G, B on big-endian ones.
    config.output.colorspace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? MODE_BGRA : MODE_ARGB;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = output.data();
    config.output.u.RGBA.stride = int(stride);
    config.output.u.RGBA.size = stride * std::size_t(full.height());
    WebPIDecoder* decoder = WebPIDecode(nullptr, 0, &config);
    if (!decoder)
        return streamOutcome(Outcome::Damaged);
    const auto release = qScopeGuard([decoder] { WebPIDelete(decoder); });

    StretchedRows rows(full, shown, format);
    int kept = 0; // the rows below this one are in the stretch already
    for (;;) {
        const VP8StatusCode status =
            WebPIAppend(decoder, piece.data(), std::size_t(std::max<qint64>(held, 0)));
        if (status != VP8_STATUS_OK && status != VP8_STATUS_SUSPENDED)
            return streamOutcome(Outcome::Damaged);
        int decoded = 0; // the rows written so far
        if (WebPIDecGetRGB(decoder, &decoded, nullptr, nullptr, nullptr)) {
            for (; kept < decoded; ++kept) {
                const uint8_t* line = output.data() + std::size_t(kept) * stride;
                rows.keepRow(kept, [line](int x, uchar* into) {
                    std::memcpy(into, line + std::size_t(x) * 4, 4);
                });
            }
            output.releaseBefore(std::size_t(decoded) * stride);
        }
        if (status == VP8_STATUS_OK)
            break;
        if (stop && *stop)
            return streamOutcome(Outcome::Stopped);
        piece.resize(std::size_t(pieceBytes));
        held = device.read(reinterpret_cast<char*>(piece.data()), pieceBytes);
        if (held <= 0)
            return streamOutcome(stop && *stop ? Outcome::Stopped : Outcome::EndsEarly);
    }
    StreamedPicture shownPicture = streamOutcome(Outcome::Shown, full);
    shownPicture.image = std::move(rows.image());
    return shownPicture;
}

} // namespace velmora
