#pragma once
// What every test of colors needs, with or without Qt.

#include "color/color_value.h"

#include <cstdio>
#include <ostream>

namespace velmora {

// Failures show a color as the "#RRGGBB" a reader can check.
inline std::ostream& operator<<(std::ostream& out, ColorValue color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", unsigned(color.rgbHex()));
    return out << text;
}

} // namespace velmora

namespace velmora::test {

// The color of three channels of 0..255: the one way tests write a color.
constexpr ColorValue rgb(int red, int green, int blue)
{
    return ColorValue::fromChannels(red, green, blue);
}

// Every color once for n from 0 below kColorCount, red counting fastest, then green, then blue.
inline constexpr int kColorCount = 1 << 24;
constexpr ColorValue nthColor(int n)
{
    return rgb(n & 0xFF, n >> 8 & 0xFF, n >> 16 & 0xFF);
}

} // namespace velmora::test
