#pragma once
// The swatch's tooltip, which screen readers meet as its description: the color as hex, rgb()
// and hsl() and its WCAG 2.x contrast with the background color, with the AA and AAA verdicts
// for normal and large text, one line each.

#include "color/color_value.h"

#include <QCoreApplication>
#include <QString>

namespace velmora {

class ColorBox;

class SwatchTooltip
{
    Q_DECLARE_TR_FUNCTIONS(velmora::SwatchTooltip)
public:
    // Describes the swatch now and again whenever it or the background band changes color.
    static void follow(ColorBox* swatch, ColorBox* backgroundBand);
    static QString text(ColorValue color, ColorValue background);
};

} // namespace velmora
