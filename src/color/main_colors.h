#pragma once
// The main colors of a picture: a few colors that stand for all of its pixels, each with the
// share of the pixels it stands for, as a designer takes a palette from a photo.
//
// A picture of as many distinct colors as asked for, or fewer, gives exactly those. Otherwise
// the colors are chosen by k-means in OKLab, where distances follow what the eye sees: the
// pixels are first gathered into bins of 5 bits a channel (the mean of each bin and its pixel
// count stand for it), the first center is the fullest bin and each next one the bin farthest
// (by count times squared distance) from the centers so far, and then every bin goes to its
// nearest center and every center to the mean of its bins, until none moves. Each color is a
// center brought back to 8-bit sRGB. The same pixels always give the same colors.

#include "color_value.h"

#include <span>
#include <vector>

namespace velmora {

struct ColorShare
{
    ColorValue color;
    double share; // of all pixels, 0..1
};

// At most `count` colors (at least 1), the largest share first; none for no pixels.
std::vector<ColorShare> mainColors(std::span<const ColorValue> pixels, int count);

} // namespace velmora
