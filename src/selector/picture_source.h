#pragma once
// Where the selector's pictures come from: image files, raw image bytes and the clipboard.
//
// Every source decodes the same way: the format judged from the content, so that misnamed files
// load too; the orientation a camera recorded applied; of an icon's sizes the largest; a large
// picture decoded at a reduced size where the format allows (JPEG), since only shownSize is ever
// shown, and what comes back no larger than the nearest-pixel stretch to shownSize; and data
// that ends before its picture does counts as no picture at all, because Qt would show the
// missing part as grey, black or leftover memory.

#include "picture_problem.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>

class QMimeData;

namespace velmora {

// The name patterns of every picture format read here, each in lower and upper case ("*.jpg
// *.JPG"), for a file dialog's filter.
QStringList pictureNamePatterns();

// A decoded picture, or a null image and why there is none.
struct LoadedPicture
{
    QImage image;
    PictureProblem problem;
};

// The path is used exactly as given. Only a regular file is read: a pipe, a device or a folder
// is refused before it is opened. The file is read as the decoder needs it, never whole first:
// PNG, WebP and most TIFFs a piece at a time, keeping only the stretch, which is what comes
// back; a picture that Qt's decoder makes whole is stretched before it comes back, where it is
// the larger, and freed on the calling thread. Safe to run on any thread; a stop asked for
// meanwhile ends the decoding at its next row, strip or read (and before it begins), with no
// picture.
LoadedPicture loadPicture(const QString& path, QSize shownSize,
                          const std::atomic_bool* stop = nullptr);
// The same for a name as the system gives it, in bytes (see readRegularFileByName).
LoadedPicture loadPictureByName(const QByteArray& systemName, QSize shownSize,
                                const std::atomic_bool* stop = nullptr);
// The same decoding for bytes already in memory.
LoadedPicture decodePicture(const QByteArray& bytes, QSize shownSize,
                            const std::atomic_bool* stop = nullptr);
// What a clipboard or a drop offers, read so that an owner in another program that never
// answers costs one request timeout: the caller asks for the formats once (data.formats()) and
// hands them in, and only a format that is offered is fetched, once. Every further question to
// such an owner waits out Qt's whole timeout again; QMimeData::hasText() and text() together ask
// three times, imageData() asks for a dozen picture formats in turn.
//
// The picture among the formats, fetched but not decoded: the fetch must run on the thread
// that owns the data, the decoding may run on any.
struct OfferedPicture
{
    QByteArray bytes; // in a file format, to decode
    QImage image;     // or a picture this program put there, as it is
    PictureOrigin origin = PictureOrigin::Clipboard;

    bool holdsNone() const;
};
OfferedPicture fetchOfferedPicture(const QMimeData& data, const QStringList& offered,
                                   PictureOrigin origin);
// Decoded as files are, a stop asked for meanwhile ending it early; NoPicture when it holds none.
LoadedPicture decodeOffered(const OfferedPicture& picture, QSize shownSize,
                            const std::atomic_bool* stop = nullptr);
// The picture among the formats: a null image and NoPicture when none is offered.
LoadedPicture offeredPicture(const QMimeData& data, const QStringList& offered,
                             PictureOrigin origin, QSize shownSize);
// The plain text among the formats, or an empty text.
QString offeredText(const QMimeData& data, const QStringList& offered);
// The picture on the clipboard, fetched as fetchOfferedPicture fetches it.
OfferedPicture clipboardOffer();
// The picture on the clipboard, read as offeredPicture reads it.
LoadedPicture clipboardPicture(QSize shownSize);

} // namespace velmora
