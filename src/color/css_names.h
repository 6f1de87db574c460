#pragma once
// The 148 named colors of CSS Color 4 ("navy", "rebeccapurple"), read in any case, and the name
// nearest to any color by its distance in OKLab.

#include "color_value.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

std::size_t cssNamedColorCount();
std::string_view cssColorName(std::size_t index); // alphabetical, 0 <= index < count

// The color of a name in any case: "Navy" and "NAVY" give 0x00800000. Nothing for other texts.
std::optional<ColorValue> colorNamed(std::string_view name);

struct ColorName
{
    std::string_view name; // lower case, as CSS writes it
    bool exact;            // the color is that named color, not only nearest to it
};
// The named color equal to the color, else the nearest one by OKLab distance.
ColorName nearestColorName(ColorValue color);

} // namespace velmora
