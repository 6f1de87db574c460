#pragma once
// What the loupe shows, for the tests that hold it against the window's own paint.

#include "widgets/loupe.h"

namespace velmora {

struct LoupeProbe
{
    // The surface pixel it shows.
    static QPoint shownPixel(const Loupe& loupe) { return loupe.m_pixel; }
    // The cells that show the pixel a press would take, outlined.
    static QRect outlinedCells(const Loupe& loupe) { return loupe.m_outlined; }
};

} // namespace velmora
