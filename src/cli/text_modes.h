#pragma once
// The command-line modes that only read and print: no display, no QGuiApplication. Every number
// they write comes from the color-text writers, the same whatever the user's locale.

#include "color_forms.h"

#include <QString>
#include <QStringList>

namespace velmora {

// Each text on a line of its own in the form; "-", or no text at all, stands for the lines of
// standard input. A text that names no color prints nothing and is named on standard error;
// the others still print. The exit status: 1 when any text named no color.
int convertColors(const QStringList& texts, ColorForm form);

// The WCAG 2.x ratio of the two colors, cut to two decimals, then its four verdicts.
int printContrast(const QString& first, const QString& second);

// The palette read from in and written to out, each in the format its extension names (a GIMP
// palette where it names none), as the window's File menu takes them: at most
// kLargestPaletteFile bytes read, names cut as a load cuts them, out titled after its name and
// replaced whole. Every color is kept, however many.
int convertPalette(const QString& in, const QString& out);

} // namespace velmora
