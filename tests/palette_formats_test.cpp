// Every palette format against files written here byte by byte from the formats' public
// descriptions: what each variant holds, round trips through our writers, and damaged files
// that must be refused whole.

#include "color_test_support.h"
#include "palettes/palette_formats.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

namespace velmora {
namespace {

using test::rgb;

// Big-endian pieces of the binary formats.
struct Bytes
{
    QByteArray data;

    Bytes& raw(const char* text, int size)
    {
        data.append(text, size);
        return *this;
    }
    Bytes& u16(quint16 v)
    {
        data.append(char(v >> 8)).append(char(v & 0xFF));
        return *this;
    }
    Bytes& u32(quint32 v) { return u16(quint16(v >> 16)).u16(quint16(v & 0xFFFF)); }
    Bytes& f32(float v) { return u32(std::bit_cast<quint32>(v)); }
    // UTF-16 units and a closing 0 (the count is the caller's: ASE 16 bits, ACO 32).
    Bytes& utf16(const QString& text)
    {
        for (const QChar unit : text)
            u16(unit.unicode());
        return u16(0);
    }
};

// An ASE color block: its 16-bit name count, name, model and values, a normal swatch.
QByteArray aseColor(const QString& name, const char* model, std::initializer_list<float> values)
{
    Bytes block;
    block.u16(quint16(name.size() + 1)).utf16(name).raw(model, 4);
    for (const float v : values)
        block.f32(v);
    block.u16(2);
    return Bytes().u16(0x0001).u32(quint32(block.data.size())).data + block.data;
}

QByteArray aseGroupStart(const QString& name)
{
    Bytes block;
    block.u16(quint16(name.size() + 1)).utf16(name);
    return Bytes().u16(0xC001).u32(quint32(block.data.size())).data + block.data;
}

QByteArray aseFile(quint32 blocks, const QByteArray& body)
{
    return Bytes().raw("ASEF", 4).u16(1).u16(0).u32(blocks).data + body;
}

QByteArray acoColor(quint16 space, quint16 w, quint16 x, quint16 y, quint16 z)
{
    return Bytes().u16(space).u16(w).u16(x).u16(y).u16(z).data;
}

QByteArray acoName(const QString& name)
{
    return Bytes().u32(quint32(name.size() + 1)).utf16(name).data;
}

using Names = std::vector<std::string>;

void expectEntries(const PaletteReading& read, const std::vector<ColorValue>& colors,
                   const Names& names)
{
    ASSERT_EQ(read.fault, PaletteFault::None) << "at " << read.where;
    EXPECT_EQ(read.entries.colors, colors);
    EXPECT_EQ(read.entries.names, names);
}

TEST(PaletteFormats, AseGivesEveryModelInSrgbWithGroupsFlattened)
{
    const QByteArray body =
        aseGroupStart("Brand") +
        aseColor("Night sky", "RGB ", {26 / 255.f, 43 / 255.f, 60 / 255.f}) +
        aseColor("Half grey", "Gray", {0.5f}) + aseColor("Ink red", "CMYK", {0, 1, 1, 0}) +
        Bytes().u16(0xC002).u32(0).data +
        // lab() of sRGB red, with the lightness as a fraction
        aseColor(QString::fromUtf8("Rot \xe2\x98\xba"), "LAB ", {0.5429f, 80.82f, 69.88f});
    expectEntries(readPalette(PaletteFormat::Ase, aseFile(6, body)),
                  {rgb(26, 43, 60), rgb(128, 128, 128), rgb(255, 0, 0), rgb(255, 0, 0)},
                  {"Night sky", "Half grey", "Ink red", "Rot \xe2\x98\xba"});
}

TEST(PaletteFormats, AcoVersion1AloneAndVersion2Names)
{
    const QByteArray v1 = Bytes().u16(1).u16(6).data + acoColor(0, 0x1A1A, 0x2B2B, 0x3C3C, 0) +
                          acoColor(1, 0, 65535, 65535, 0) +         // HSB pure red
                          acoColor(2, 0, 65535, 65535, 65535) +     // CMYK: 0 is full ink: cyan
                          acoColor(7, 10000, 0, 0, 0) +             // Lab white
                          acoColor(7, 5000, quint16(-2000), 0, 0) + // Lab, a negative
                          acoColor(8, 10000, 0, 0, 0);              // all black ink
    const std::vector<ColorValue> colors = {rgb(26, 43, 60),    rgb(255, 0, 0),    rgb(0, 255, 255),
                                            rgb(255, 255, 255), rgb(77, 129, 118), rgb(0, 0, 0)};
    expectEntries(readPalette(PaletteFormat::Aco, v1), colors, Names(6));

    QByteArray v2 = Bytes().u16(2).u16(6).data;
    const char* names[] = {"Night sky", "Red", "Cyan", "White", "Sea", "Black"};
    for (int i = 0; i < 6; ++i)
        v2 += v1.mid(4 + i * 10, 10) + acoName(QString::fromUtf8(names[i]));
    expectEntries(readPalette(PaletteFormat::Aco, v1 + v2), colors,
                  {"Night sky", "Red", "Cyan", "White", "Sea", "Black"});
}

TEST(PaletteFormats, CssGivesEveryColorInOrderNamedAfterItsCustomProperty)
{
    const QByteArray sheet = "/* the brand: #ff0000 here is a comment */\n"
                             ":root {\n"
                             "  --night-sky: #1a2b3c;\n"
                             "  --accent: rgb(255 128 0);\n"
                             "  --alias: var(--accent);\n"
                             "  --border: 1px solid navy;\n"
                             "}\n"
                             "a.red-link { color: teal; background: #FFF }\n";
    expectEntries(
        readPalette(PaletteFormat::Css, sheet),
        {rgb(26, 43, 60), rgb(255, 128, 0), rgb(0, 0, 128), rgb(0, 128, 128), rgb(255, 255, 255)},
        {"night-sky", "accent", "border", "", ""});
}

TEST(PaletteFormats, DesignTokensInFileOrderWithGroupsAsDottedNames)
{
    const QByteArray tokens = R"({
  "text": { "$type": "color", "$value": "#ffffff" },
  "brand": {
    "$type": "color",
    "primary": { "$value": "#1a2b3c", "$description": "the main one" },
    "space": { "$type": "dimension", "$value": "4px" },
    "deep": { "accent": { "$value": { "colorSpace": "srgb", "hex": "#ff8000" } } }
  },
  "size": { "$value": "16px", "$type": "dimension" }
})";
    expectEntries(readPalette(PaletteFormat::DesignTokens, tokens),
                  {rgb(255, 255, 255), rgb(26, 43, 60), rgb(255, 128, 0)},
                  {"text", "brand.primary", "brand.deep.accent"});
}

TEST(PaletteFormats, LibreOfficeColorTableWithEntities)
{
    const QByteArray table =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:color-table xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\">\n"
        "  <draw:color draw:name=\"Black &amp; White\" draw:color=\"#000000\"/>\n"
        "  <draw:color draw:name=\"Smile &#x263A;\" draw:color=\"#1A2B3C\"/>\n"
        "</office:color-table>\n";
    expectEntries(readPalette(PaletteFormat::LibreOffice, table), {rgb(0, 0, 0), rgb(26, 43, 60)},
                  {"Black & White", "Smile \xe2\x98\xba"});
}

TEST(PaletteFormats, HexListAndPaintDotNetLines)
{
    expectEntries(readPalette(PaletteFormat::HexList, "1a2b3c\r\n#FF8000\n\nffffff"),
                  {rgb(26, 43, 60), rgb(255, 128, 0), rgb(255, 255, 255)}, Names(3));
    expectEntries(readPalette(PaletteFormat::PaintDotNet,
                              "; paint.net Palette File\n;comment\nFF1A2B3C\n80ff8000\n"),
                  {rgb(26, 43, 60), rgb(255, 128, 0)}, Names(2));
}

} // namespace

void PrintTo(PaletteFormat format, std::ostream* out)
{
    *out << paletteExtension(format).toStdString();
}

namespace {

class EveryFormat : public testing::TestWithParam<PaletteFormat>
{
};

// What a writer writes, its reader reads back; written again, the bytes are the same.
TEST_P(EveryFormat, ReadsBackWhatItWrites)
{
    const std::vector<ColorValue> colors = {rgb(26, 43, 60), rgb(255, 128, 0), rgb(0, 0, 0),
                                            rgb(255, 255, 255), rgb(1, 2, 3)};
    const Names names = {"night-sky", "accent", "", "paper", "dim"};
    const QByteArray written = writePalette(GetParam(), colors, names, "Test");
    const PaletteReading read = readPalette(GetParam(), written);
    ASSERT_EQ(read.fault, PaletteFault::None) << written.toStdString();
    EXPECT_EQ(read.entries.colors, colors);
    if (paletteKeepsNames(GetParam())) {
        Names expected = names;
        if (GetParam() == PaletteFormat::Css || GetParam() == PaletteFormat::DesignTokens)
            expected[2] = "color-3"; // a property or token must be called something
        EXPECT_EQ(read.entries.names, expected);
    }
    EXPECT_EQ(writePalette(GetParam(), read.entries.colors, read.entries.names, "Test"), written);
}

INSTANTIATE_TEST_SUITE_P(PaletteFormats, EveryFormat, testing::ValuesIn(allPaletteFormats()),
                         [](const auto& info) {
                             return paletteExtension(info.param).toStdString();
                         });

TEST(PaletteFormats, NamesThatNoPropertyOrTokenCanHoldAreMadeSoAndKeptApart)
{
    const std::vector<ColorValue> colors = {rgb(1, 1, 1), rgb(2, 2, 2), rgb(3, 3, 3)};
    const Names names = {"Night sky", "Night sky", "a.b"};
    EXPECT_EQ(readPalette(PaletteFormat::Css, writeCssPalette(colors, names)).entries.names,
              (Names{"Night-sky", "Night-sky-2", "a-b"}));
    // A dotted name is a token in a group, and is read back so.
    EXPECT_EQ(
        readPalette(PaletteFormat::DesignTokens, writeDesignTokens(colors, names)).entries.names,
        (Names{"Night sky", "Night sky-2", "a.b"}));
}

struct Damaged
{
    const char* what;
    PaletteFormat format;
    QByteArray bytes;
    PaletteFault fault;
    qint64 where;
};

void PrintTo(const Damaged& damaged, std::ostream* out)
{
    *out << damaged.what;
}

class DamagedFile : public testing::TestWithParam<Damaged>
{
};

TEST_P(DamagedFile, IsRefusedWholeSayingWhereAndWhy)
{
    const PaletteReading read = readPalette(GetParam().format, GetParam().bytes);
    EXPECT_EQ(read.fault, GetParam().fault);
    EXPECT_EQ(read.where, GetParam().where);
    EXPECT_TRUE(read.entries.colors.empty());
}

const QByteArray kAseRed = aseColor("Red", "RGB ", {1, 0, 0});
const QByteArray kAcoRed = acoColor(0, 65535, 0, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    PaletteFormats, DamagedFile,
    testing::Values(
        Damaged{"ase without its signature", PaletteFormat::Ase, "ASEX",
                PaletteFault::WrongSignature, 0},
        Damaged{"ase header cut", PaletteFormat::Ase, "ASEF\0\1", PaletteFault::EndsEarly, 0},
        Damaged{"ase count that lies", PaletteFormat::Ase, aseFile(2, kAseRed),
                PaletteFault::EndsEarly, 2},
        Damaged{"ase block cut", PaletteFormat::Ase, aseFile(1, kAseRed.left(kAseRed.size() - 3)),
                PaletteFault::BadLength, 1},
        Damaged{"ase name longer than the file", PaletteFormat::Ase,
                aseFile(1, Bytes().u16(1).u32(8).u16(60000).data + "abcdef"),
                PaletteFault::BadLength, 1},
        Damaged{
            "ase block without its values", PaletteFormat::Ase,
            aseFile(1, Bytes().u16(1).u32(12).u16(1).u16(0).data + "RGB " + Bytes().f32(1).data),
            PaletteFault::BadLength, 1},
        Damaged{"ase unknown model", PaletteFormat::Ase,
                aseFile(1, aseColor("X", "HSV ", {1, 0, 0})), PaletteFault::UnknownColorModel, 1},
        Damaged{"aco version 3", PaletteFormat::Aco, Bytes().u16(3).u16(0).data,
                PaletteFault::WrongSignature, 0},
        Damaged{"aco count that lies", PaletteFormat::Aco, Bytes().u16(1).u16(2).data + kAcoRed,
                PaletteFault::EndsEarly, 2},
        Damaged{"aco unknown space", PaletteFormat::Aco,
                Bytes().u16(1).u16(1).data + acoColor(3, 0, 0, 0, 0),
                PaletteFault::UnknownColorModel, 1},
        Damaged{"aco v2 name longer than the file", PaletteFormat::Aco,
                Bytes().u16(2).u16(1).data + kAcoRed + Bytes().u32(0x7FFFFFFF).u16(65).data,
                PaletteFault::BadLength, 1},
        Damaged{"css without a color", PaletteFormat::Css, "a { color: var(--x); }",
                PaletteFault::NoColors, 0},
        Damaged{"json cut", PaletteFormat::DesignTokens, "{\n\"a\": {\"$value\": \"#fff\"",
                PaletteFault::MalformedFile, 2},
        Damaged{
            "json color that is none", PaletteFormat::DesignTokens,
            R"({"a": {"$type": "color", "$value": "#fff"}, "b": {"$type": "color", "$value": "#ggg"}})",
            PaletteFault::NotAColorValue, 2},
        Damaged{"json nested past reason", PaletteFormat::DesignTokens, QByteArray(100000, '['),
                PaletteFault::MalformedFile, 1},
        Damaged{"soc without its table", PaletteFormat::LibreOffice, "<list><draw:color/></list>",
                PaletteFault::WrongSignature, 0},
        Damaged{"soc color that is none", PaletteFormat::LibreOffice,
                "<office:color-table><draw:color draw:name=\"a\" "
                "draw:color=\"#12\"/></office:color-table>",
                PaletteFault::NotAColorValue, 1},
        Damaged{"soc cut", PaletteFormat::LibreOffice,
                "<office:color-table>\n<draw:color draw:", PaletteFault::MalformedFile, 2},
        Damaged{"hex line that is none", PaletteFormat::HexList, "1a2b3c\n1a2b3\n",
                PaletteFault::NotAHexColor, 2},
        Damaged{"paint.net line without alpha", PaletteFormat::PaintDotNet, ";x\n1A2B3C\n",
                PaletteFault::NotAHexColor, 2},
        Damaged{"gpl without its header", PaletteFormat::Gimp, "0 0 0\n",
                PaletteFault::NotAGimpPalette, 1}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
} // namespace velmora
