#pragma once
// The colors a picture is made of, for showing them as a palette.

#include "color/color_value.h"

#include <QImage>

#include <vector>

namespace velmora {

// The image's colors, most used first (ties in the order they first appear, row by row): exactly
// its colors when it has 256 or fewer, otherwise the up to 256 colors that libimagequant chooses
// for it, each counted by the pixels it stands for (colors that stand for none are left out).
// Alpha is ignored. An empty image gives no colors.
std::vector<ColorValue> imagePalette(const QImage& image);

} // namespace velmora
