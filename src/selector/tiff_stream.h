#pragma once
// TIFF pictures read with libtiff a strip or a band of tiles at a time, keeping only the rows
// and columns of the nearest-pixel stretch to the shown size: strips and tiles that hold none of
// the taken rows are never decoded. Streamed are the kinds that photos and scans are saved in,
// grey or RGB, with or without alpha, 8 or 16 bits a channel, interleaved, upright; every
// other kind (palettes, CMYK, YCbCr, bits below 8, planes kept apart, a recorded orientation
// other than upright) is left to Qt's decoder. Only the first page is read.

#include "stretched_rows.h"

#include <QSize>

#include <atomic>
#include <functional>

class QIODevice;

namespace velmora {

// Whether the bytes begin as a TIFF or BigTIFF file does, in either byte order.
bool isTiff(QByteArrayView start);

// Reads the TIFF that begins at the device's start (its offsets count from there). The data
// ends early where the first directory or any strip or tile lies past the end of the data; a
// picture whose size overBudget refuses (asked with the format Qt's decoder would make) is
// TooLarge; both are told before anything is decoded. As RGB32, or ARGB32_Premultiplied with
// alpha (premultiplied as libtiff does for Qt's decoder), or from 16 bits a channel RGBX64,
// RGBA64 or RGBA64_Premultiplied (alpha as the file keeps it), as Qt's decoder reads them.
StreamedPicture streamTiff(QIODevice& device, QSize shown,
                           const std::function<bool(QSize, QImage::Format)>& overBudget,
                           const std::atomic_bool* stop = nullptr);

} // namespace velmora
