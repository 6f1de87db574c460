#pragma once
// The palette files Velmora reads and writes, each from its format's public description:
//
//   .gpl   GIMP palette (text; names)                 .css   style sheet custom properties
//   .ase   Adobe Swatch Exchange (binary; names)      .json  design tokens (names, dotted groups)
//   .aco   Adobe Color swatches (binary; v2 names)    .hex   hex list, one RRGGBB a line
//   .soc   LibreOffice color table (XML; names)       .txt   Paint.NET palette, AARRGGBB lines
//
// Every reader takes the whole file's bytes and either gives every color in file order, each
// with its name or an empty one, or says which entry is wrong and why; it never gives part of a
// file it refuses. Readers convert what the format holds (CMYK, Lab, HSB, gray) to sRGB.

#include "color/color_value.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velmora {

enum class PaletteFormat { Gimp, Ase, Aco, Css, DesignTokens, HexList, LibreOffice, PaintDotNet };

// What is wrong with a file a reader refuses.
enum class PaletteFault {
    None,
    // Text formats (where is a line number)
    NotAGimpPalette,   // the first line is not "GIMP Palette"
    BadColumnCount,    // a Columns line without a count from 0 to 256
    NoThreeNumbers,    // a color line that does not begin with three whole numbers
    ChannelOutOfRange, // a channel outside 0 to 255
    NotAHexColor,      // a line of a hex list or Paint.NET palette that is not a color
    NoColors,          // a style sheet or text with no color in it
    // Structured formats (where is an entry number, or 0 for the file as a whole)
    WrongSignature,    // the file does not begin as this format does
    EndsEarly,         // an entry or the header is cut short, or a count promises more
    BadLength,         // an entry's length or a name's length does not fit
    UnknownColorModel, // a color in a model the format does not define
    NotAColorValue,    // a token or XML color whose value is no color
    MalformedFile,     // JSON or XML that does not parse (where: the line)
};

struct PaletteEntries
{
    std::vector<ColorValue> colors;
    std::vector<std::string> names; // UTF-8, one per color, empty where a color has none
};

struct PaletteReading
{
    PaletteEntries entries;
    PaletteFault fault = PaletteFault::None;
    qint64 where = 0; // line (text formats) or entry (binary ones), 1-based; see faultIsOnALine
};

bool faultIsOnALine(PaletteFormat format, PaletteFault fault);

// A reading that refuses the file, saying where and why.
inline PaletteReading refusedPalette(PaletteFault fault, qint64 where)
{
    PaletteReading reading;
    reading.fault = fault;
    reading.where = where;
    return reading;
}

// A name's UTF-8 as text, a byte order mark at its start kept as the character it is (Qt's own
// conversion drops it), and bytes that are not UTF-8 as replacement characters.
QString nameText(const std::string& name);

// The format a file name's extension names, in either case; nothing for other extensions.
std::optional<PaletteFormat> paletteFormatOfName(const QString& fileName);
QString paletteExtension(PaletteFormat format); // "gpl"
bool paletteKeepsNames(PaletteFormat format);
const std::vector<PaletteFormat>& allPaletteFormats();

PaletteReading readPalette(PaletteFormat format, const QByteArray& bytes);
// The file's bytes; a color without a name (names may be shorter than colors) gets the name the
// format gives unnamed colors, if any. The title names the palette where the format has one.
QByteArray writePalette(PaletteFormat format, std::span<const ColorValue> colors,
                        std::span<const std::string> names, const std::string& title);

// One reader and writer per file.
PaletteReading readAse(const QByteArray& bytes);
QByteArray writeAse(std::span<const ColorValue> colors, std::span<const std::string> names);
PaletteReading readAco(const QByteArray& bytes);
QByteArray writeAco(std::span<const ColorValue> colors, std::span<const std::string> names);
PaletteReading readCssPalette(const QByteArray& bytes);
QByteArray writeCssPalette(std::span<const ColorValue> colors, std::span<const std::string> names);
PaletteReading readDesignTokens(const QByteArray& bytes);
QByteArray writeDesignTokens(std::span<const ColorValue> colors,
                             std::span<const std::string> names);
PaletteReading readHexList(const QByteArray& bytes);
QByteArray writeHexList(std::span<const ColorValue> colors);
PaletteReading readPaintDotNet(const QByteArray& bytes);
QByteArray writePaintDotNet(std::span<const ColorValue> colors);
PaletteReading readLibreOffice(const QByteArray& bytes);
QByteArray writeLibreOffice(std::span<const ColorValue> colors, std::span<const std::string> names);

} // namespace velmora
