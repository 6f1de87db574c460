#pragma once
// The colors written anywhere in a text: a style sheet, a JSON file, a list, a message.
//
// A color counts where it stands as a whole word: "#1a2b3c" and the other hex forms with "#" or
// "0x", the CSS functions readColorText takes (rgb(), hsl(), oklch(), color() ...), and the CSS
// color names, but those only as a value (after a ':' and before the ';' or '}' that ends it),
// so that "red" in a sentence or a property called "navy-blue" counts for nothing. Comments
// between /* and */ are skipped, as a style sheet's reader skips them.

#include "color_value.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct FoundColor
{
    ColorValue color;
    std::size_t start;    // where its text begins
    std::size_t length;   // how long its text is
    std::string property; // the CSS custom property it is the value of ("brand" for "--brand:")
};

std::vector<FoundColor> findColorsInText(std::string_view text);

} // namespace velmora
