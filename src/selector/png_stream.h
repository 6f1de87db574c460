#pragma once
// PNG pictures read a row at a time with libpng, so that a picture of any size costs a few rows
// of memory: of the rows and columns only those that the nearest-pixel stretch to the shown size
// takes are kept (Qt's decoder holds the whole picture). Interlaced pictures keep the taken rows
// whole until their last pass.

#include <QImage>
#include <QSize>

#include <atomic>

class QIODevice;

namespace velmora {

struct StreamedPng
{
    // The taken pixels, shown.width() x shown.height(), as 8-bit ARGB or (from 16-bit pictures)
    // RGBA64, alpha not premultiplied; null on failure.
    QImage image;
    // The data stopped before the picture did.
    bool endsEarly = false;
};

// Reads the PNG from the device's current position. An empty shown size reads the picture at
// its own size. Any other damage gives a null image without endsEarly, and so does a stop
// asked for meanwhile (from another thread).
StreamedPng streamPng(QIODevice& device, QSize shown, const std::atomic_bool* stop = nullptr);

} // namespace velmora
