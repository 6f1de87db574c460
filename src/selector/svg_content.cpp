#include "svg_content.h"

#include "picture_source.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

namespace velmora {

namespace {

// What one drawing may cost, its pictures written into it included. Qt's renderer holds about
// eight times a document's size while it reads and draws it, and a few kilobytes for each
// element; text is laid out a character at a time.
constexpr qsizetype kLargestSvg = 32 * 1024 * 1024;
constexpr int kMostElements = 100'000;
constexpr qsizetype kMostTextCharacters = 1'000'000;
// Pictures written into a drawing (data: addresses) are decoded here with every check a file
// gets, drawings among them cleaned as this one is, and handed to the renderer as PNG of at
// most this many pixels a side: larger ones show no more in a picture area of 300 x 255.
constexpr int kMostEmbeddedPictures = 64;
constexpr int kLargestEmbeddedSide = 600;
constexpr int kDeepestEmbedding = 4;

SvgContent refused(PictureProblem::Kind kind, const QString& reason = {})
{
    SvgContent none;
    none.problem.kind = kind;
    none.problem.decoderReason = reason;
    if (none.problem.decoderReason.endsWith(QLatin1Char('.')))
        none.problem.decoderReason.chop(1); // the window's sentence brings its own stop
    return none;
}

// The text of a gzip stream, or why there is none.
SvgContent gunzip(const QByteArray& packed, qsizetype largest, const std::atomic_bool* stop)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) // 16: a gzip header, not a zlib one
        return refused(PictureProblem::Kind::CannotUnpack);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());
    QByteArray text;
    int status = Z_OK;
    while (status == Z_OK && !(stop && *stop)) {
        if (text.size() >= largest) {
            inflateEnd(&stream);
            SvgContent none = refused(PictureProblem::Kind::UnpacksTooLarge);
            none.problem.limit = int(kLargestSvg / (1024 * 1024));
            return none;
        }
        char chunk[64 * 1024];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk, qsizetype(sizeof chunk - stream.avail_out));
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break; // all input used before the stream's end
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return refused(status == Z_BUF_ERROR ? PictureProblem::Kind::EndsEarly
                                             : PictureProblem::Kind::Damaged);
    return {text, {}};
}

bool isReference(const QXmlStreamAttribute& attribute)
{
    const QStringView name = attribute.qualifiedName();
    return name == u"href" || name.endsWith(u":href");
}

bool isImage(QStringView qualifiedName)
{
    return qualifiedName == u"image" || qualifiedName.endsWith(u":image");
}

// What one document and the drawings written into it have used of their budget.
struct Cleaning
{
    const std::atomic_bool* stop = nullptr;
    int depth = 0;
    int elements = 0;
    qsizetype textCharacters = 0;
    qsizetype unpackedBytes = 0; // of this document and every drawing in it, together
    int embeddedPictures = 0;

    bool stopped() const { return stop && *stop; }
};

SvgContent cleaned(const QByteArray& bytes, bool compressed, Cleaning& cleaning);

// The bytes a data: address holds, as the renderer reads them: what follows "base64,".
std::optional<QByteArray> dataBytes(QStringView address)
{
    const QStringView trimmed = address.trimmed();
    const qsizetype base64 = trimmed.lastIndexOf(u"base64,");
    if (!trimmed.startsWith(u"data:", Qt::CaseInsensitive) || base64 < 0)
        return std::nullopt;
    return QByteArray::fromBase64(trimmed.mid(base64 + 7).toLatin1());
}

// A drawing written into the drawing, cleaned as a file is and drawn at its own size, within
// the embedded pictures' bound.
QImage drawnEmbeddedSvg(const QByteArray& bytes, bool compressed, Cleaning& cleaning)
{
    ++cleaning.depth;
    const SvgContent svg = cleaned(bytes, compressed, cleaning);
    --cleaning.depth;
    if (svg.problem.failed())
        return {};
    QBuffer buffer;
    buffer.setData(svg.text);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "svg");
    QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        size = QSize(kLargestEmbeddedSide, kLargestEmbeddedSide);
    reader.setScaledSize(
        size.boundedTo(QSize(kLargestEmbeddedSide, kLargestEmbeddedSide)) == size
            ? size
            : size.scaled(kLargestEmbeddedSide, kLargestEmbeddedSide, Qt::KeepAspectRatio));
    return reader.read();
}

// A picture written into the drawing as the renderer will be given it: a data: address of PNG
// that this program made, or nothing where it holds no picture or the budget is spent.
std::optional<QString> embeddedPicture(QStringView address, Cleaning& cleaning)
{
    const std::optional<QByteArray> bytes = dataBytes(address);
    if (!bytes || cleaning.embeddedPictures >= kMostEmbeddedPictures || cleaning.stopped())
        return std::nullopt;
    ++cleaning.embeddedPictures;
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    QImage picture;
    if (format == "svg" || format == "svgz") {
        if (cleaning.depth >= kDeepestEmbedding)
            return std::nullopt;
        picture = drawnEmbeddedSvg(*bytes, format == "svgz", cleaning);
    } else {
        // Decoded at its own proportions, reduced to the bound where it is larger.
        QImageReader header(&buffer, format);
        const QSize full = header.size();
        const QSize bound(kLargestEmbeddedSide, kLargestEmbeddedSide);
        const QSize shown =
            full.isValid() && !full.boundedTo(bound).isEmpty()
                ? (full.boundedTo(bound) == full ? full : full.scaled(bound, Qt::KeepAspectRatio))
                : bound;
        picture = decodePicture(*bytes, shown, cleaning.stop).image;
        if (!picture.isNull() &&
            (picture.width() > bound.width() || picture.height() > bound.height()))
            picture = picture.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (picture.isNull())
        return std::nullopt;
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "png");
    writer.setQuality(100); // the least packing: the fastest, and never written to a disk
    if (!writer.write(picture))
        return std::nullopt;
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// The attributes an element keeps. A picture (<image>) is drawn from data written into the
// document alone, which is made anew here: the renderer would read any other address, and even
// "#name", as a file's name. Other elements keep only references to places in the document.
QXmlStreamAttributes keptAttributes(QStringView element, const QXmlStreamAttributes& attributes,
                                    Cleaning& cleaning)
{
    QXmlStreamAttributes kept;
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (!isReference(attribute)) {
            kept.append(attribute);
        } else if (isImage(element)) {
            if (const std::optional<QString> picture = embeddedPicture(attribute.value(), cleaning))
                kept.append(attribute.qualifiedName().toString(), *picture);
        } else if (attribute.value().trimmed().startsWith(u'#')) {
            kept.append(attribute);
        }
    }
    return kept;
}

// A copy of the document without its references to anything outside it. The document type is
// left out with its entity declarations, which the reader has already expanded where they were
// used; processing instructions go too (Qt reads the style sheet an xml-stylesheet names), and
// so do comments, which draw nothing.
SvgContent withoutOutsideReferences(const QByteArray& svg, Cleaning& cleaning)
{
    QXmlStreamReader reader(svg);
    reader.setNamespaceProcessing(false); // names are copied as written, prefixes and all
    QByteArray copy;
    QXmlStreamWriter writer(&copy);
    while (!reader.atEnd() && !cleaning.stopped()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (++cleaning.elements > kMostElements) {
                SvgContent none = refused(PictureProblem::Kind::TooManyElements);
                none.problem.limit = kMostElements;
                return none;
            }
            const QString name = reader.qualifiedName().toString();
            writer.writeStartElement(name);
            writer.writeAttributes(keptAttributes(name, reader.attributes(), cleaning));
            break;
        }
        case QXmlStreamReader::Characters:
            // The blanks that lay the markup out are no text to draw.
            if (!reader.isWhitespace())
                cleaning.textCharacters += reader.text().size();
            if (cleaning.textCharacters > kMostTextCharacters) {
                SvgContent none = refused(PictureProblem::Kind::TooMuchText);
                none.problem.limit = int(kMostTextCharacters);
                return none;
            }
            writer.writeCurrentToken(reader);
            break;
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::Invalid:
            break;
        default:
            writer.writeCurrentToken(reader);
        }
    }
    if (cleaning.stopped())
        return refused(PictureProblem::Kind::Empty);
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return refused(PictureProblem::Kind::EndsEarly);
    if (reader.hasError())
        return refused(PictureProblem::Kind::Decoder, reader.errorString());
    return {copy, {}};
}

SvgContent cleaned(const QByteArray& bytes, bool compressed, Cleaning& cleaning)
{
    if (!compressed) {
        if (bytes.size() > kLargestSvg) {
            SvgContent none = refused(PictureProblem::Kind::File);
            none.problem.file.kind = FileProblem::Kind::TooLarge;
            none.problem.file.limit = kLargestSvg;
            return none;
        }
        return withoutOutsideReferences(bytes, cleaning);
    }
    const SvgContent unpacked = gunzip(bytes, kLargestSvg - cleaning.unpackedBytes, cleaning.stop);
    if (unpacked.problem.failed())
        return unpacked;
    cleaning.unpackedBytes += unpacked.text.size();
    return withoutOutsideReferences(unpacked.text, cleaning);
}

} // namespace

SvgContent selfContainedSvg(const QByteArray& bytes, bool compressed, const std::atomic_bool* stop)
{
    Cleaning cleaning;
    cleaning.stop = stop;
    return cleaned(bytes, compressed, cleaning);
}

} // namespace velmora
