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

// The palette read from in, as the window's "Load Stored Colors..." reads it, written to out as
// "Save stored colors to file..." writes one, titled after out.
int convertPalette(const QString& in, const QString& out);

} // namespace velmora
