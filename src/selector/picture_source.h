#pragma once
// Where the selector's pictures come from: image files, raw image bytes and the clipboard.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace velmora {

// A decoded picture, or a null image and one sentence saying why there is none.
struct LoadedPicture
{
    QImage image;
    QString problem;
};

// Decodes the file, the format judged from its content so that misnamed files load too, within
// Qt's allocation limit. The path is used exactly as given.
LoadedPicture loadPicture(const QString& path);
// The same decoding for bytes already in memory.
LoadedPicture decodePicture(const QByteArray& bytes);
// The picture on the clipboard, or a null image when it holds none.
QImage clipboardPicture();

} // namespace velmora
