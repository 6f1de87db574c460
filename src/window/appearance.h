#pragma once
// The look shared by the window's controls and the program: font, caption fitting, icon.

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

} // namespace velmora
