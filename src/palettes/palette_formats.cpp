#include "palette_formats.h"

#include "color/color_text.h"
#include "color/palette_file.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <cctype>

namespace velmora {

namespace {

struct FormatFacts
{
    PaletteFormat format;
    const char* extension;
    bool keepsNames;
    bool isText; // faults are on lines
};

constexpr FormatFacts kFormats[] = {
    {PaletteFormat::Gimp, "gpl", true, true},
    {PaletteFormat::Ase, "ase", true, false},
    {PaletteFormat::Aco, "aco", true, false},
    {PaletteFormat::Css, "css", true, true},
    {PaletteFormat::DesignTokens, "json", true, false},
    {PaletteFormat::HexList, "hex", false, true},
    {PaletteFormat::LibreOffice, "soc", true, false},
    {PaletteFormat::PaintDotNet, "txt", false, true},
};

const FormatFacts& factsOf(PaletteFormat format)
{
    return *std::find_if(std::begin(kFormats), std::end(kFormats),
                         [format](const FormatFacts& f) { return f.format == format; });
}

PaletteFault faultOf(PaletteProblem problem)
{
    switch (problem) {
    case PaletteProblem::NotAPalette:
        return PaletteFault::NotAGimpPalette;
    case PaletteProblem::BadColumnCount:
        return PaletteFault::BadColumnCount;
    case PaletteProblem::NoThreeNumbers:
        return PaletteFault::NoThreeNumbers;
    case PaletteProblem::ChannelOutOfRange:
        return PaletteFault::ChannelOutOfRange;
    case PaletteProblem::None:
        break;
    }
    return PaletteFault::None;
}

PaletteReading readGimp(const QByteArray& bytes)
{
    const PaletteReadResult read =
        readGimpPalette(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    PaletteReading reading;
    reading.fault = faultOf(read.problem);
    reading.where = read.badLine;
    if (read.badLine == 0)
        reading.entries = {read.colors, read.names};
    return reading;
}

// A name that only repeats its color's hex digits (either case, "#" or not), as writers give
// unnamed colors, says nothing more.
bool isJustTheHex(std::string name, ColorValue color)
{
    if (name.starts_with('#'))
        name.erase(0, 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return char(std::toupper(static_cast<unsigned char>(c))); });
    return name == hexDigits(color);
}

} // namespace

QString nameText(const std::string& name)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(QByteArrayView(name.data(), qsizetype(name.size())));
}

bool faultIsOnALine(PaletteFormat format, PaletteFault fault)
{
    return factsOf(format).isText || fault == PaletteFault::MalformedFile;
}

std::optional<PaletteFormat> paletteFormatOfName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const FormatFacts& facts : kFormats)
        if (suffix == QLatin1String(facts.extension))
            return facts.format;
    return std::nullopt;
}

QString paletteExtension(PaletteFormat format)
{
    return QLatin1String(factsOf(format).extension);
}

bool paletteKeepsNames(PaletteFormat format)
{
    return factsOf(format).keepsNames;
}

const std::vector<PaletteFormat>& allPaletteFormats()
{
    static const std::vector<PaletteFormat> formats = [] {
        std::vector<PaletteFormat> all;
        for (const FormatFacts& facts : kFormats)
            all.push_back(facts.format);
        return all;
    }();
    return formats;
}

PaletteReading readPalette(PaletteFormat format, const QByteArray& bytes)
{
    PaletteReading reading;
    switch (format) {
    case PaletteFormat::Gimp:
        reading = readGimp(bytes);
        break;
    case PaletteFormat::Ase:
        reading = readAse(bytes);
        break;
    case PaletteFormat::Aco:
        reading = readAco(bytes);
        break;
    case PaletteFormat::Css:
        reading = readCssPalette(bytes);
        break;
    case PaletteFormat::DesignTokens:
        reading = readDesignTokens(bytes);
        break;
    case PaletteFormat::HexList:
        reading = readHexList(bytes);
        break;
    case PaletteFormat::LibreOffice:
        reading = readLibreOffice(bytes);
        break;
    case PaletteFormat::PaintDotNet:
        reading = readPaintDotNet(bytes);
        break;
    }
    // Names are text to show: bytes that are not UTF-8 read as the replacement character, as
    // they would show anyway, so that a name saved again is the name shown.
    PaletteEntries& entries = reading.entries;
    for (std::size_t i = 0; i < entries.colors.size(); ++i) {
        std::string& name = entries.names[i];
        name = isJustTheHex(name, entries.colors[i]) ? std::string() : nameText(name).toStdString();
    }
    return reading;
}

QByteArray writePalette(PaletteFormat format, std::span<const ColorValue> colors,
                        std::span<const std::string> names, const std::string& title)
{
    switch (format) {
    case PaletteFormat::Gimp:
        return QByteArray::fromStdString(writeGimpPalette(colors, names, title));
    case PaletteFormat::Ase:
        return writeAse(colors, names);
    case PaletteFormat::Aco:
        return writeAco(colors, names);
    case PaletteFormat::Css:
        return writeCssPalette(colors, names);
    case PaletteFormat::DesignTokens:
        return writeDesignTokens(colors, names);
    case PaletteFormat::HexList:
        return writeHexList(colors);
    case PaletteFormat::LibreOffice:
        return writeLibreOffice(colors, names);
    case PaletteFormat::PaintDotNet:
        return writePaintDotNet(colors);
    }
    return {};
}

} // namespace velmora
