#include "svg_content.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

namespace velmora {

namespace {

// No SVG this program could show unpacks to more; a few hundred bytes of gzip can claim gigabytes.
constexpr qsizetype kLargestUnpackedSvg = 64 * 1024 * 1024;

SvgContent refused(PictureProblem::Kind kind, const QString& reason = {})
{
    SvgContent none;
    none.problem.kind = kind;
    none.problem.decoderReason = reason;
    return none;
}

// The text of a gzip stream, or why there is none.
SvgContent gunzip(const QByteArray& packed)
{
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) // 16: a gzip header, not a zlib one
        return refused(PictureProblem::Kind::CannotUnpack);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());
    QByteArray text;
    int status = Z_OK;
    while (status == Z_OK) {
        if (text.size() >= kLargestUnpackedSvg) {
            inflateEnd(&stream);
            return refused(PictureProblem::Kind::UnpacksTooLarge);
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

// Whether an attribute's value may stay: a place in this document or data written into it.
bool isSelfContained(QStringView reference)
{
    const QStringView trimmed = reference.trimmed();
    return trimmed.startsWith(u'#') || trimmed.startsWith(u"data:", Qt::CaseInsensitive);
}

bool isReference(const QXmlStreamAttribute& attribute)
{
    const QStringView name = attribute.qualifiedName();
    return name == u"href" || name.endsWith(u":href");
}

// A copy of the document without its references to anything outside it. The document type is
// left out with its entity declarations, which the reader has already expanded where they were
// used; processing instructions go too (Qt reads the style sheet an xml-stylesheet names).
SvgContent withoutOutsideReferences(const QByteArray& svg)
{
    QXmlStreamReader reader(svg);
    reader.setNamespaceProcessing(false); // names are copied as written, prefixes and all
    QByteArray copy;
    QXmlStreamWriter writer(&copy);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            QXmlStreamAttributes kept;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                if (!isReference(attribute) || isSelfContained(attribute.value()))
                    kept.append(attribute);
            writer.writeStartElement(reader.qualifiedName().toString());
            writer.writeAttributes(kept);
            break;
        }
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Invalid:
            break;
        default:
            writer.writeCurrentToken(reader);
        }
    }
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return refused(PictureProblem::Kind::EndsEarly);
    if (reader.hasError())
        return refused(PictureProblem::Kind::Decoder, reader.errorString());
    return {copy, {}};
}

} // namespace

SvgContent selfContainedSvg(const QByteArray& bytes, bool compressed)
{
    if (!compressed)
        return withoutOutsideReferences(bytes);
    const SvgContent unpacked = gunzip(bytes);
    return unpacked.problem.failed() ? unpacked : withoutOutsideReferences(unpacked.text);
}

} // namespace velmora
