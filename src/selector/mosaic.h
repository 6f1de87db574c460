#pragma once
// Turns what a drawing surface shows into a mosaic of square or oblong cells, each painted in the
// average color of its pixels.

#include <cstdint>

namespace velmora {

class DrawSurface;

// Cells of cellWidth x cellHeight pixels from the top-left corner, laid on the fixed 300 x 255
// grid of the picture area (cells 0 to 300 / cellWidth + 1 across and 255 / cellHeight + 1
// down). A cell's average, truncated, comes from its pixels left of the last column and above the
// last row; it is painted over the cell's whole part inside the area, those two edges included. A
// cell with no sampled pixel keeps its colors. The result lies on the shown image only, until the
// drawing or the picture next changes. A block size of 0 does nothing.
void paintMosaic(DrawSurface& surface, std::uint8_t cellWidth, std::uint8_t cellHeight);

} // namespace velmora
