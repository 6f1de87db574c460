#pragma once
// WebP pictures decoded with libwebp's incremental decoder, fed from the device a piece at a
// time, keeping only the rows and columns of the nearest-pixel stretch to the shown size.
// libwebp writes each decoded row once into an output buffer of the full size; the buffer is
// reserved address space, and each row's memory is handed back to the system as soon as its
// taken pixels are copied, so that the full picture is never resident. The pixels are libwebp's
// own, as Qt's decoder gives them. (A lossless picture is still held whole inside libwebp,
// which needs it for its back references.)

#include "stretched_rows.h"

#include <QSize>

#include <atomic>
#include <functional>

class QIODevice;

namespace velmora {

// Whether the bytes begin as a WebP file does.
bool isWebp(QByteArrayView start);

// Reads the WebP from the device's current position. A picture whose size overBudget refuses
// (asked with the format Qt's decoder would make) is TooLarge before anything is decoded; an
// animation is NotStreamed, left to Qt's decoder, which shows its first frame. As 8-bit ARGB32,
// or RGB32 where the picture has no alpha.
StreamedPicture streamWebp(QIODevice& device, QSize shown,
                           const std::function<bool(QSize, QImage::Format)>& overBudget,
                           const std::atomic_bool* stop = nullptr);

} // namespace velmora
