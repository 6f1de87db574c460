#pragma once
// The look shared by the window's controls and the program: font, caption fitting, icon.

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

namespace velmora {

// The font every text control uses: Tahoma 8.25 pt where installed, else the desktop's sans-serif.
QFont windowFont();
// The width a button's or label's caption needs to show whole.
int captionWidth(const QWidget* control);
// Narrows the font of each button and label under root whose caption would otherwise be clipped.
void fitCaptions(QWidget* root);
// The program's icon in 16, 32 and 48 pixels.
QIcon appIcon();

// The contrast ratio of two opaque colors, 1 to 21, from their relative luminance (WCAG 2).
double contrastRatio(QColor a, QColor b);
// Text in the hue of hue that reads on background at 5:1 or more, so that even its antialiased
// strokes reach 4.5:1: hue itself where it already does, else mixed with black (on a light
// background) or white (on a dark one) just enough.
QColor readableHue(QColor hue, QColor background);

} // namespace velmora
