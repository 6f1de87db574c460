#pragma once
// What every test of colors needs, with or without Qt.

#include "color/color_value.h"

namespace velmora::test {

// The color of three channels of 0..255, written out here rather than taken from the code
// under test.
constexpr ColorValue rgb(int red, int green, int blue)
{
    return red | (green << 8) | (blue << 16);
}

} // namespace velmora::test
