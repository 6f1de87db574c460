// One streaming picture reader alone (WebP or TIFF, chosen when the target is built), fed from a
// device as files are: any bytes give the stretch at the shown size or an outcome without a
// picture, within the same budget the loader gives, never a crash or a read outside the data.

#include "fuzz_check.h"
#include "selector/tiff_stream.h"
#include "selector/webp_stream.h"

#include <QBuffer>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const QSize shown(300, 255);
    // The loader's budget, 512 MB at 32 bits a pixel or more.
    const auto overBudget = [](QSize full, QImage::Format format) {
        const int bits = std::max(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
        const qint64 pixels = std::min(qint64(full.width()) * full.height(), qint64(1) << 50);
        return pixels * bits / 8 > qint64(512) * 1024 * 1024;
    };
    const StreamedPicture read = VELMORA_FUZZ_STREAM(device, shown, overBudget);
    if (read.outcome != StreamedPicture::Outcome::Shown) {
        FUZZ_CHECK(read.image.isNull());
        return 0;
    }
    FUZZ_CHECK(read.image.size() == shown);
    FUZZ_CHECK(!read.fullSize.isEmpty());
    return 0;
}
