#pragma once
// Whether picture data holds all that its own headers promise. Qt's BMP, GIF, JPEG and XBM
// decoders show a picture whose data ends early as if it had loaded: a BMP with rows of leftover
// memory in it, a GIF or JPEG grey or black where the data is missing.

#include <QByteArrayView>

class QIODevice;

namespace velmora {

// True where the bytes, read as the format (Qt's name for it: "bmp", "dib" for a BMP without its
// file header, "gif", "jpeg", "xbm"), end before their first picture does. False for other
// formats, and for data too damaged to tell: the decoder judges those.
bool endsEarly(QByteArrayView bytes, QByteArrayView format);
// The same for the data of a device, read a window at a time from its start, so that a file is
// checked without being held whole; the device is left at some position within it.
bool endsEarly(QIODevice& device, QByteArrayView format);

// The number of scans in JPEG data, counted no further than most + 1: a progressive picture
// repeats its scans without end if it likes, and the decoder works through every one of them
// before anything shows. Encoders write at most a few dozen.
int jpegScanCount(QByteArrayView bytes, int most);
int jpegScanCount(QIODevice& device, int most);

} // namespace velmora
