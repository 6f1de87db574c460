#pragma once
// The forms the command line writes a color in, by the names its options take them.

#include "color/color_value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace velmora {

enum class ColorForm { Hex, Rgb, Hsl, Oklch, Triple };

// "hex", "rgb", "hsl", "oklch", "triple", in any case.
std::optional<ColorForm> colorFormNamed(const QString& name);
QStringList colorFormNames();

// As the window copies it: "#1A2B3C" ("1A2B3C" without the mark), "rgb(26, 43, 60)",
// "hsl(210, 39.5%, 16.9%)", "oklch(28.26% 0.03883 249.34)", "(26,43,60)".
std::string colorInForm(ColorValue color, ColorForm form, bool withHashMark = true);

} // namespace velmora
