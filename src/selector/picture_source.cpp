#include "picture_source.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace velmora {

namespace {

QString sentence(const QString& what, QString reason)
{
    if (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    return QStringLiteral("%1 could not be loaded: %2.").arg(what, reason);
}

// Reads the first picture from the device. A device that no format claims is tried once more as
// a DIB without its file header, the form Windows tools also keep in .dib files.
LoadedPicture readFrom(QIODevice& device, const QString& what)
{
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    LoadedPicture result{reader.read(), {}};
    if (result.image.isNull() && reader.error() == QImageReader::UnsupportedFormatError &&
        device.seek(0)) {
        QImageReader dib(&device, "dib");
        result.image = dib.read();
    }
    if (result.image.isNull())
        result.problem = sentence(what, reader.errorString());
    return result;
}

} // namespace

LoadedPicture loadPicture(const QString& path)
{
    const QString what = QStringLiteral("The picture \"%1\"").arg(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, sentence(what, file.errorString())};
    return readFrom(file, what);
}

LoadedPicture decodePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readFrom(buffer, QStringLiteral("The picture"));
}

QImage clipboardPicture()
{
    return QGuiApplication::clipboard()->image();
}

} // namespace velmora
