// Adobe Swatch Exchange (.ase) and Adobe Color (.aco) swatch files, both big-endian.
//
// ASE: "ASEF", version 1.0 (two 16-bit words), a 32-bit block count, then blocks of a 16-bit
// type (0x0001 a color, 0xC001 a group's start, 0xC002 its end) and a 32-bit length. A color
// block holds a name (a 16-bit count of UTF-16 units with its closing 0, then the units), a
// four-letter model ("RGB ", "CMYK", "LAB ", "Gray"), its values as 32-bit floats (RGB, CMYK
// and gray 0..1; Lab lightness 0..1 and a, b as they are) and a 16-bit swatch type.
//
// ACO: a version 1 section (version, count, then per color a 16-bit color space and four 16-bit
// values), optionally followed by a version 2 section that repeats the colors, each with a
// name (a 32-bit count of UTF-16 units with its closing 0, then the units). Color spaces: 0 RGB
// and 1 HSB (0..65535 each), 2 CMYK (0..65535, 0 = full ink), 7 Lab (lightness 0..10000, a and
// b signed hundredths), 8 grayscale (0..10000 of black ink), 9 wide CMYK (0..10000 of ink).

#include "palette_formats.h"

#include "color/color_spaces.h"
#include "color/color_text.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr quint16 kAseColor = 0x0001;

ColorValue fromUnitRgb(double red, double green, double blue)
{
    return clippedColor({red, green, blue});
}

ColorValue fromCmyk(double cyan, double magenta, double yellow, double black)
{
    return fromUnitRgb((1 - cyan) * (1 - black), (1 - magenta) * (1 - black),
                       (1 - yellow) * (1 - black));
}

// A name of `count` UTF-16 units, its closing 0 among them, or nothing where the bytes left
// cannot hold it.
std::optional<std::string> readName(QDataStream& in, quint32 count, qint64 room)
{
    if (qint64(count) * 2 > room)
        return std::nullopt;
    std::u16string units(count, u'\0');
    for (char16_t& unit : units) {
        quint16 word = 0;
        in >> word;
        unit = char16_t(word);
    }
    while (!units.empty() && units.back() == u'\0')
        units.pop_back();
    return QString::fromStdU16String(units).toStdString();
}

// The name's UTF-16 units and its closing 0, after their count (16 or 32 bits).
template <typename Count> void writeName(QDataStream& out, const std::string& name)
{
    const QString text = nameText(name);
    out << Count(text.size() + 1);
    for (const QChar unit : text)
        out << quint16(unit.unicode());
    out << quint16(0);
}

struct AseColor
{
    std::optional<ColorValue> color;
    std::string name;
    PaletteFault fault = PaletteFault::None;
};

// One ASE color block: its name, model and values.
AseColor aseColor(const QByteArray& block)
{
    QDataStream in(block);
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    quint16 nameUnits = 0;
    in >> nameUnits;
    const auto name = readName(in, nameUnits, block.size() - 2);
    char model[4] = {};
    if (!name || in.status() != QDataStream::Ok || in.readRawData(model, 4) != 4)
        return {std::nullopt, {}, PaletteFault::BadLength};
    const std::string_view kind(model, 4);
    const int count = kind == "RGB " || kind == "LAB " ? 3
                      : kind == "CMYK"                 ? 4
                      : kind == "Gray"                 ? 1
                                                       : 0;
    if (count == 0)
        return {std::nullopt, {}, PaletteFault::UnknownColorModel};
    float v[4] = {};
    for (int i = 0; i < count; ++i)
        in >> v[i];
    if (in.status() != QDataStream::Ok)
        return {std::nullopt, {}, PaletteFault::BadLength};
    if (!std::all_of(v, v + count, [](float f) { return std::isfinite(f); }))
        return {std::nullopt, {}, PaletteFault::NotAColorValue};
    if (kind == "RGB ")
        return {fromUnitRgb(v[0], v[1], v[2]), *name};
    if (kind == "CMYK")
        return {fromCmyk(v[0], v[1], v[2], v[3]), *name};
    if (kind == "Gray")
        return {fromUnitRgb(v[0], v[0], v[0]), *name};
    return {fromCieLab({v[0] * 100.0, v[1], v[2]}), *name};
}

// One ACO color from its space and four values.
std::optional<ColorValue> acoColor(quint16 space, const quint16 (&v)[4])
{
    constexpr double kFull = 65535;
    switch (space) {
    case 0:
        return fromUnitRgb(v[0] / kFull, v[1] / kFull, v[2] / kFull);
    case 1:
        return fromHsv({v[0] / 65536.0 * 360, v[1] / kFull, v[2] / kFull});
    case 2:
        return fromCmyk(1 - v[0] / kFull, 1 - v[1] / kFull, 1 - v[2] / kFull, 1 - v[3] / kFull);
    case 7:
        return fromCieLab({v[0] / 100.0, qint16(v[1]) / 100.0, qint16(v[2]) / 100.0});
    case 8: {
        const double grey = 1 - std::min(v[0], quint16(10000)) / 10000.0;
        return fromUnitRgb(grey, grey, grey);
    }
    case 9:
        return fromCmyk(v[0] / 10000.0, v[1] / 10000.0, v[2] / 10000.0, v[3] / 10000.0);
    default:
        return std::nullopt;
    }
}

// An ACO section from the stream's position, after its version: version 2 carries names.
PaletteReading readAcoSection(QDataStream& in, qint64 size, quint16 version)
{
    quint16 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return refusedPalette(PaletteFault::EndsEarly, 0);
    PaletteReading reading;
    for (int i = 1; i <= count; ++i) {
        quint16 space = 0;
        quint16 v[4] = {};
        in >> space >> v[0] >> v[1] >> v[2] >> v[3];
        std::string name;
        if (version == 2 && in.status() == QDataStream::Ok) {
            quint32 units = 0;
            in >> units;
            const auto read = readName(in, units, size - in.device()->pos());
            if (in.status() == QDataStream::Ok && !read)
                return refusedPalette(PaletteFault::BadLength, i);
            name = read.value_or(std::string());
        }
        if (in.status() != QDataStream::Ok)
            return refusedPalette(PaletteFault::EndsEarly, i);
        const auto color = acoColor(space, v);
        if (!color)
            return refusedPalette(PaletteFault::UnknownColorModel, i);
        reading.entries.colors.push_back(*color);
        reading.entries.names.push_back(name);
    }
    return reading;
}

} // namespace

PaletteReading readAse(const QByteArray& bytes)
{
    if (!bytes.startsWith("ASEF"))
        return refusedPalette(PaletteFault::WrongSignature, 0);
    QDataStream in(bytes);
    in.skipRawData(4);
    quint16 major = 0, minor = 0;
    quint32 blocks = 0;
    in >> major >> minor >> blocks;
    if (in.status() != QDataStream::Ok)
        return refusedPalette(PaletteFault::EndsEarly, 0);
    PaletteReading reading;
    for (quint32 i = 1; i <= blocks; ++i) {
        quint16 type = 0;
        quint32 length = 0;
        in >> type >> length;
        if (in.status() != QDataStream::Ok)
            return refusedPalette(PaletteFault::EndsEarly, i);
        const qint64 at = in.device()->pos();
        if (qint64(length) > bytes.size() - at)
            return refusedPalette(PaletteFault::BadLength, i);
        in.skipRawData(int(length));
        // Groups are flattened: their start and end blocks, like blocks of kinds not known
        // here, hold no color.
        if (type != kAseColor)
            continue;
        const AseColor entry = aseColor(bytes.mid(at, length));
        if (!entry.color)
            return refusedPalette(entry.fault, i);
        reading.entries.colors.push_back(*entry.color);
        reading.entries.names.push_back(entry.name);
    }
    return reading;
}

QByteArray writeAse(std::span<const ColorValue> colors, std::span<const std::string> names)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.writeRawData("ASEF", 4);
    out << quint16(1) << quint16(0) << quint32(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        QByteArray block;
        QDataStream entry(&block, QIODevice::WriteOnly);
        entry.setFloatingPointPrecision(QDataStream::SinglePrecision);
        const bool named = i < names.size() && !names[i].empty();
        writeName<quint16>(entry, named ? names[i] : hexColorText(colors[i]));
        entry.writeRawData("RGB ", 4);
        for (const int channel : colors[i].channels())
            entry << float(channel / 255.0);
        entry << quint16(2); // a normal swatch, neither global nor spot
        out << kAseColor << quint32(block.size());
        out.writeRawData(block.constData(), int(block.size()));
    }
    return bytes;
}

PaletteReading readAco(const QByteArray& bytes)
{
    QDataStream in(bytes);
    quint16 version = 0;
    in >> version;
    if (in.status() != QDataStream::Ok || (version != 1 && version != 2))
        return refusedPalette(PaletteFault::WrongSignature, 0);
    PaletteReading first = readAcoSection(in, bytes.size(), version);
    if (first.fault != PaletteFault::None || version == 2 || in.atEnd())
        return first;
    // A version 2 section after the first repeats its colors with their names.
    quint16 next = 0;
    in >> next;
    if (next != 2)
        return first;
    return readAcoSection(in, bytes.size(), 2);
}

QByteArray writeAco(std::span<const ColorValue> colors, std::span<const std::string> names)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const quint16 version : {quint16(1), quint16(2)}) {
        out << version << quint16(colors.size());
        for (std::size_t i = 0; i < colors.size(); ++i) {
            const auto [red, green, blue] = colors[i].channels();
            out << quint16(0) << quint16(red * 257) << quint16(green * 257) << quint16(blue * 257)
                << quint16(0);
            if (version == 2)
                writeName<quint32>(out, i < names.size() ? names[i] : std::string());
        }
    }
    return bytes;
}

} // namespace velmora
