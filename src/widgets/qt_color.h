#pragma once
// Colors to and from Qt's forms. A QRgb is 0xAARRGGBB, a QImage::Format_RGB32 pixel 0xFFRRGGBB;
// both ways are spelled out so that a pixel is never taken for a color or the other way round.

#include "color/color_value.h"

#include <QColor>
#include <QRgb>

namespace velmora {

// The opaque pixel of the color.
constexpr QRgb toQRgb(ColorValue color)
{
    return 0xFF000000u | color.rgbHex();
}

// The pixel's red, green and blue; its alpha is left out, as every pixel read here is opaque or
// already laid over its background.
constexpr ColorValue fromQRgb(QRgb pixel)
{
    return ColorValue::fromRgbHex(pixel & 0xFFFFFFu);
}

inline QColor toQColor(ColorValue color)
{
    return QColor::fromRgb(toQRgb(color));
}

inline ColorValue fromQColor(const QColor& color)
{
    return fromQRgb(color.rgb());
}

} // namespace velmora
