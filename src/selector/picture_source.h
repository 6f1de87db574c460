#pragma once
// Where the selector's pictures come from: image files, raw image bytes and the clipboard.
//
// Every source decodes the same way: the format judged from the content, so that misnamed files
// load too; the orientation a camera recorded applied; of an icon's sizes the largest; a large
// picture decoded at a reduced size where the format allows (JPEG), since only shownSize is ever
// shown; and data that ends before its picture does counts as no picture at all, because Qt
// would show the missing part as grey, black or leftover memory.

#include <QByteArray>
#include <QClipboard>
#include <QImage>
#include <QSize>
#include <QString>

namespace velmora {

// A decoded picture, or a null image and one sentence saying why there is none.
struct LoadedPicture
{
    QImage image;
    QString problem;
};

// The path is used exactly as given. Only a regular file is read: a pipe, a device or a folder
// is refused before it is opened.
LoadedPicture loadPicture(const QString& path, QSize shownSize);
// The same decoding for bytes already in memory.
LoadedPicture decodePicture(const QByteArray& bytes, QSize shownSize);
// The picture on the clipboard. The clipboard's owner is asked once for its formats and then
// only for a picture it offers, so that an owner that never answers costs one request timeout.
// A null image without a problem: the clipboard holds no picture.
LoadedPicture clipboardPicture(QSize shownSize);
// The clipboard's plain text, asked for in the same way: formats once, then the text only when
// one is offered. QClipboard::text() asks up to three times (15 s against an owner that never
// answers); a paste into a field should read through this instead.
QString clipboardText(QClipboard::Mode mode = QClipboard::Clipboard);

} // namespace velmora
