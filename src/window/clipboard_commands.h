#pragma once
// Hands the current color to other programs on the system clipboard: as text, exactly as the
// fields hold it, with the color itself beside it (application/x-color) whenever the text names
// one; as CSS rgb(), hsl() and oklch() texts of the swatch's color; and copies the image selector's
// picture.

#include "color/color_value.h"

#include <QObject>

#include <array>
#include <optional>

class QAction;
class QLineEdit;
class QPushButton;

namespace velmora {

class ColorBox;
class PictureArea;

// Replaces whatever the clipboard held with the text and, when given, the color beside it
// (application/x-color), for programs that take colors rather than text.
void copyToClipboard(const QString& text, std::optional<ColorValue> color);

class ClipboardCommands : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        QLineEdit* hexField;
        std::array<QLineEdit*, 3> channelFields; // red, green, blue
        ColorBox* swatch;
        QAction* includeHashAction; // "Include # when copying the hexadecimal value"
        PictureArea* pictureArea;
        QPushButton* copyHexButton;  // "Copy to clipboard"
        QAction* copyHexAction;      // "Copy hexadecimal value to clipboard"
        QAction* copyRgbAction;      // "Copy RGB values to clipboard as (R,G,B)"
        QAction* copyCssRgbAction;   // "Copy as CSS rgb(R, G, B) to clipboard"
        QAction* copyCssHslAction;   // "Copy as CSS hsl(H, S%, L%) to clipboard"
        QAction* copyCssOklchAction; // "Copy as CSS oklch() to clipboard"
        QAction* copyPictureAction;  // "Copy Image Selector picture"
    };

    ClipboardCommands(const Widgets& widgets, QObject* parent = nullptr);

    void copyHex();      // the hex field's text, with "#" while the menu item is checked
    void copyRgb();      // "(R,G,B)" from the channel fields' texts
    void copyCssRgb();   // "rgb(26, 43, 60)"
    void copyCssHsl();   // "hsl(210, 39.5%, 16.9%)"
    void copyCssOklch(); // "oklch(28.26% 0.03883 249.34)"
    void copyPicture();  // what the image selector shows

private:
    Widgets m_w;
};

} // namespace velmora
