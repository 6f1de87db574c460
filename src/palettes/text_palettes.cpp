// The palettes that are plain text: a style sheet's custom properties, a hex list (one RRGGBB a
// line) and a Paint.NET palette (AARRGGBB lines, ';' comments).

#include "palette_formats.h"

#include "color/color_finder.h"
#include "color/color_text.h"

#include <QList>

#include <set>

namespace velmora {

namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool allHex(const QByteArray& text)
{
    return std::all_of(text.begin(), text.end(), isHexDigit);
}

ColorValue hexColor(const QByteArray& sixDigits)
{
    return *readColorText("#" + sixDigits.toStdString());
}

// Reads lines of hex colors: each line, without blanks at its ends and comment lines left
// out, is passed to `color`, which gives the color or nothing.
template <typename Reader> PaletteReading readHexLines(const QByteArray& bytes, Reader color)
{
    PaletteReading reading;
    qint64 number = 0;
    for (const QByteArray& raw : bytes.split('\n')) {
        ++number;
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        const std::optional<ColorValue> found = color(line);
        if (!found)
            return refusedPalette(PaletteFault::NotAHexColor, number);
        reading.entries.colors.push_back(*found);
        reading.entries.names.emplace_back();
    }
    return reading;
}

// A custom property's name for a color's name: letters, digits, '-', '_' and every non-ASCII
// character stand; anything else (a blank, a dot) becomes '-'.
std::string propertyName(const std::string& name, std::size_t index)
{
    std::string property;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        const bool stands = std::isalnum(u) || c == '-' || c == '_' || u >= 0x80;
        property += stands ? c : '-';
    }
    if (property.empty() || property == "-")
        property = "color-" + std::to_string(index + 1);
    return property;
}

} // namespace

PaletteReading readCssPalette(const QByteArray& bytes)
{
    const std::vector<FoundColor> found = findColorsInText(bytes.toStdString());
    if (found.empty())
        return refusedPalette(PaletteFault::NoColors, 0);
    PaletteReading reading;
    for (const FoundColor& color : found) {
        reading.entries.colors.push_back(color.color);
        reading.entries.names.push_back(color.property);
    }
    return reading;
}

QByteArray writeCssPalette(std::span<const ColorValue> colors, std::span<const std::string> names)
{
    std::string sheet = ":root {\n";
    std::set<std::string> used;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        std::string property = propertyName(i < names.size() ? names[i] : std::string(), i);
        // Two slots of one name keep both colors.
        for (int n = 2; used.contains(property); ++n)
            property = propertyName(names[i], i) + "-" + std::to_string(n);
        used.insert(property);
        sheet += "  --" + property + ": " + hexColorText(colors[i]) + ";\n";
    }
    sheet += "}\n";
    return QByteArray::fromStdString(sheet);
}

PaletteReading readHexList(const QByteArray& bytes)
{
    return readHexLines(bytes, [](QByteArray line) -> std::optional<ColorValue> {
        if (line.startsWith('#'))
            line.remove(0, 1);
        if (line.size() != 6 || !allHex(line))
            return std::nullopt;
        return hexColor(line);
    });
}

QByteArray writeHexList(std::span<const ColorValue> colors)
{
    QByteArray list;
    for (const ColorValue color : colors)
        list += QByteArray::fromStdString(hexDigits(color)) + '\n';
    return list;
}

PaletteReading readPaintDotNet(const QByteArray& bytes)
{
    // Alpha, the first pair, is dropped: Velmora's colors have none.
    return readHexLines(bytes, [](const QByteArray& line) -> std::optional<ColorValue> {
        if (line.size() != 8 || !allHex(line))
            return std::nullopt;
        return hexColor(line.mid(2));
    });
}

QByteArray writePaintDotNet(std::span<const ColorValue> colors)
{
    QByteArray text = "; paint.net Palette File\n; Written by Velmora\n"
                      "; One color a line, AARRGGBB\n";
    for (const ColorValue color : colors)
        text += "FF" + QByteArray::fromStdString(hexDigits(color)) + '\n';
    return text;
}

} // namespace velmora
