#pragma once
// The look shared by the window's controls and the program: font, caption fitting, icon, and the
// sliders' tick marks.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QProxyStyle>
#include <QSlider>

#include <thread>

class QLabel;
class QWidget;

namespace velmora {

// Reads the desktop's font configuration on a thread of its own: begun before the application
// connects to its display, it is done by the time the window asks for its first font, where
// reading it would be a third of all the work before the window shows. Joined on destruction.
std::jthread startReadingFontConfiguration();

// The font every text control uses: Tahoma 8.25 pt where installed, else the desktop's sans-serif.
QFont windowFont();
// The width a button's or label's caption needs to show whole.
int captionWidth(const QWidget* control);
// Narrows the font of each button and label under root whose caption would otherwise be clipped.
void fitCaptions(QWidget* root);
// Fixes the label at the size that the largest of `texts` needs, so that a label whose text
// changes shows each of them whole and never lays out its surroundings again. Leaves the label
// showing the last of them. Each text is one line of plain text.
void fixSizeForTexts(QLabel* label, const QStringList& texts);
// Widens the dialog so that a title bar shows its whole title beside its icon and buttons.
void fitTitle(QWidget* dialog);
// The program's icon in 16, 32 and 48 pixels.
QIcon appIcon();

// The desktop's style, with two of Fusion's pictures left unread before the first frame, where Qt
// reads a PNG by loading every image plugin and asking each whether it reads the file:
// - the icon of the overflow button of menu bars and tool bars, which this window's three menus
//   never need, but every QMenuBar asks for as it is built;
// - the picture Fusion draws a group box's frame from, read here with libpng instead and drawn
//   as Fusion draws it, in copies of a few rows at a time, so that Qt's painting shares none of
//   it out to a pool of threads, which would start with the first frame.
class StartupStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// Text in the hue of hue that reads on background at 5:1 or more, so that even its antialiased
// strokes reach 4.5:1: hue itself where it already does, else mixed with black (on a light
// background) or white (on a dark one) just enough. Unlike nearestPassingColor (contrast.h),
// which keeps a color's OKLCH hue and chroma for the user to pick from, this keeps the channel's
// own RGB hue: a caption naming red stays pure red, only darker or lighter.
QColor readableHue(QColor hue, QColor background);

// A slider whose tick marks look the same on every paint. Fusion paints the ticks with an outline
// color that its groove code darkens to the highlight's blue whenever it draws a groove picture
// anew for its cache: on the first paint of a slider in a new state (the first slider at start,
// one just given the focus) the ticks came out blue and stayed so until the next paint. Drawn in
// a call of their own they take the outline color of the slider's state alone: grey, or the
// focus color while the slider has the keyboard focus.
// No Q_OBJECT: to styles, style sheets and screen readers it stays a QSlider.
class EvenTicksSlider : public QSlider
{
public:
    using QSlider::QSlider;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
