#include "color/palette_file.h"
#include "color_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::rgb;

TEST(PaletteFile, WritesTheHeaderThenOneLinePerColor)
{
    const std::array<ColorValue, 3> colors = {rgb(255, 255, 255), rgb(18, 35, 86), rgb(0, 0, 0)};
    EXPECT_EQ(writeGimpPalette(colors), "GIMP Palette\n"
                                        "Name: Velmora stored colors\n"
                                        "Columns: 8\n"
                                        "255 255 255\tFFFFFF\n"
                                        "18 35 86\t122356\n"
                                        "0 0 0\t000000\n");
}

TEST(PaletteFile, RoundTripKeepsEveryColorInOrder)
{
    // Every channel value appears in each position across the 32 colors of a grid.
    std::vector<ColorValue> colors;
    for (int i = 0; i < 32; ++i) {
        const int red = i * 8 + 7;
        const int green = 255 - i * 8;
        const int blue = (i * 37) % 256;
        colors.push_back(rgb(red, green, blue));
    }
    const PaletteReadResult read = readGimpPalette(writeGimpPalette(colors));
    EXPECT_EQ(read.badLine, 0);
    EXPECT_EQ(read.problem, PaletteProblem::None);
    EXPECT_EQ(read.colors, colors);
}

TEST(PaletteFile, ReadsAPaletteAsOtherProgramsWriteIt)
{
    // CRLF line ends, a byte-order mark, no Columns line, comments, blank lines, channels padded
    // to three places, tabs, names with blanks, and a line without a name.
    const std::string text = "\xEF\xBB\xBFGIMP Palette\r\n"
                             "Name: Sunset\r\n"
                             "#\r\n"
                             "# exported by hand\r\n"
                             "255   0   0\tRed\r\n"
                             "\r\n"
                             "  0 128 255\tSky blue (light)\r\n"
                             " 12\t34 \t56\r\n"
                             "  7   8   9\r\n";
    const PaletteReadResult read = readGimpPalette(text);
    EXPECT_EQ(read.badLine, 0) << int(read.problem);
    EXPECT_EQ(read.colors, (std::vector<ColorValue>{rgb(255, 0, 0), rgb(0, 128, 255),
                                                    rgb(12, 34, 56), rgb(7, 8, 9)}));
    EXPECT_EQ(read.names, (std::vector<std::string>{"Red", "Sky blue (light)", "", ""}));
}

TEST(PaletteFile, NamesAndTheTitleAreWrittenAndReadBack)
{
    const std::array<ColorValue, 4> colors = {rgb(255, 0, 0), rgb(0, 128, 255), rgb(0, 0, 0),
                                              rgb(86, 52, 18)};
    // Fewer names than colors: the last color has none.
    const std::array<std::string, 3> names = {"Red", "Sky\nblue\t(light)", ""};
    const std::string text = writeGimpPalette(colors, names, "My\r\ncolors");
    EXPECT_EQ(text, "GIMP Palette\n"
                    "Name: My  colors\n"
                    "Columns: 8\n"
                    "255 0 0\tRed\n"
                    "0 128 255\tSky blue (light)\n"
                    "0 0 0\t000000\n"
                    "86 52 18\t563412\n");
    const PaletteReadResult read = readGimpPalette(text);
    EXPECT_EQ(read.badLine, 0) << int(read.problem);
    EXPECT_EQ(read.colors, std::vector<ColorValue>(colors.begin(), colors.end()));
    EXPECT_EQ(read.names, (std::vector<std::string>{"Red", "Sky blue (light)", "", ""}));
    EXPECT_EQ(writeGimpPalette(read.colors, read.names, "My  colors"), text);
}

TEST(PaletteFile, ANameThatOnlyRepeatsTheHexIsNoName)
{
    const PaletteReadResult read = readGimpPalette("GIMP Palette\n"
                                                   "255 128 0\tFF8000\n"
                                                   "255 128 0\t#ff8000\n"
                                                   "255 128 0 ff8000 \n"
                                                   "255 128 0\t000000\n"
                                                   "255 128 0\tFF8000 warm\n");
    EXPECT_EQ(read.badLine, 0) << int(read.problem);
    EXPECT_EQ(read.names, (std::vector<std::string>{"", "", "", "000000", "FF8000 warm"}));
}

TEST(PaletteFile, ReadsAHeaderWithNoColorsAsAnEmptyPalette)
{
    const PaletteReadResult read = readGimpPalette("GIMP Palette\nName: empty\nColumns: 0\n");
    EXPECT_EQ(read.badLine, 0);
    EXPECT_TRUE(read.colors.empty());
}

struct Malformed
{
    const char* what;
    std::string text;
    int badLine;
    PaletteProblem problem;
};

class MalformedPalette : public testing::TestWithParam<Malformed>
{
};

TEST_P(MalformedPalette, NamesTheFirstBadLineAndGivesNoColors)
{
    const PaletteReadResult read = readGimpPalette(GetParam().text);
    EXPECT_EQ(read.badLine, GetParam().badLine);
    EXPECT_EQ(read.problem, GetParam().problem);
    EXPECT_TRUE(read.colors.empty());
}

constexpr PaletteProblem kNoHeader = PaletteProblem::NotAPalette;
constexpr PaletteProblem kNotNumbers = PaletteProblem::NoThreeNumbers;
constexpr PaletteProblem kOutOfRange = PaletteProblem::ChannelOutOfRange;

INSTANTIATE_TEST_SUITE_P(
    PaletteFile, MalformedPalette,
    testing::Values(
        Malformed{"empty file", "", 1, kNoHeader},
        Malformed{"no header", "255 0 0\tRed\n", 1, kNoHeader},
        Malformed{"header in lower case", "gimp palette\n", 1, kNoHeader},
        Malformed{"picture file", "\x89PNG\r\n\x1a\n", 1, kNoHeader},
        Malformed{"two channels", "GIMP Palette\n1 2 3\n4 5\n", 3, kNotNumbers},
        Malformed{"word for a channel", "GIMP Palette\n# c\n1 two 3\n", 3, kNotNumbers},
        Malformed{"fraction", "GIMP Palette\n1 2.5 3\n", 2, kNotNumbers},
        Malformed{"hex digits", "GIMP Palette\nff 00 00\n", 2, kNotNumbers},
        Malformed{"256", "GIMP Palette\n0 0 0\n1 256 3\n", 3, kOutOfRange},
        Malformed{"negative", "GIMP Palette\n-1 0 0\n", 2, kOutOfRange},
        Malformed{"beyond 64 bits", "GIMP Palette\n1 2 99999999999999999999999\n", 2, kOutOfRange},
        Malformed{"bad column count", "GIMP Palette\nColumns: many\n", 2,
                  PaletteProblem::BadColumnCount},
        Malformed{"header after a color", "GIMP Palette\n1 2 3\nName: late\n", 3, kNotNumbers},
        Malformed{"bad line after good ones, CRLF", "GIMP Palette\r\n1 2 3\r\n4 5 6\r\nx\r\n", 4,
                  kNotNumbers}),
    [](const testing::TestParamInfo<Malformed>& info) {
        std::string name;
        for (const char c : std::string(info.param.what))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// More than 2^31 lines: before, the count wrapped and the problem was on "line -2147483634".
TEST(PaletteFile, LineNumbersPastTwoToThe31KeepCounting)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "2 GB of blank lines take minutes with the sanitizers' checks";
#endif
    constexpr std::size_t kBlankLines = (std::size_t(1) << 31) + 5;
    std::string text;
    try {
        text.reserve(kBlankLines + 32);
    } catch (const std::bad_alloc&) {
        GTEST_SKIP() << "no 2 GB to spare for the text";
    }
    text = "GIMP Palette\n";
    text.append(kBlankLines, '\n');
    text += "not a color\n";
    const PaletteReadResult read = readGimpPalette(text);
    EXPECT_EQ(read.badLine, std::int64_t(kBlankLines) + 2);
    EXPECT_EQ(read.problem, kNotNumbers);
}

} // namespace
} // namespace velmora
