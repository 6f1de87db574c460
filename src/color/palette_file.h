#pragma once
// Stored colors as a GIMP palette (.gpl), the plain-text palette format that GIMP, Inkscape and
// Krita read and write:
//
//     GIMP Palette
//     Name: Velmora stored colors
//     Columns: 8
//     255 128 0	FF8000
//
// The reader takes any well-formed palette: '#' comment lines, blank lines, a missing Name or
// Columns line, CRLF line ends, channel columns padded with blanks, a color name or none after
// the three numbers. It never guesses: the first line it cannot take is reported by number.
// A color's name is the rest of its line; a name that only repeats the color's hex digits, as
// our own files and many others write for unnamed colors, counts as no name.

#include "color_value.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What is wrong on the first line a palette reader cannot take.
enum class PaletteProblem {
    None,
    NotAPalette,       // the first line is not "GIMP Palette"
    BadColumnCount,    // a Columns line without a count from 0 to 256
    NoThreeNumbers,    // a color line that does not begin with three whole numbers
    ChannelOutOfRange, // a channel outside 0 to 255
};

struct PaletteReadResult
{
    std::vector<ColorValue> colors; // the colors in file order (when badLine == 0)
    std::vector<std::string> names; // one per color, empty for a color without a name
    std::int64_t badLine = 0;       // 1-based line of the first problem; 0 when the file is good
    PaletteProblem problem = PaletteProblem::None; // what is wrong on that line
};

PaletteReadResult readGimpPalette(std::string_view text);

// "GIMP Palette", "Name: <title>", "Columns: 8", then "R G B<TAB>name" per color, where a color
// without a name (names may be shorter than colors) is named by its hex digits, RRGGBB. Line
// breaks and other control characters in the title and the names are written as blanks, so that
// every name stays on its own line.
std::string writeGimpPalette(std::span<const ColorValue> colors,
                             std::span<const std::string> names = {},
                             std::string_view title = "Velmora stored colors");

} // namespace velmora
