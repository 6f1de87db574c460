#pragma once
// The window's layout as data: every control with its kind, container, place and size in twips
// (1/1440 inch), caption and focus index. The window is built from this table and the layout test
// walks it, so the two cannot drift apart.

#include <string>
#include <vector>

namespace velmora {

enum class ControlKind {
    Frame,        // QGroupBox
    Button,       // QPushButton
    TextField,    // QLineEdit
    Label,        // QLabel
    OptionButton, // QRadioButton
    DropDown,     // QComboBox
    Slider,       // QSlider
    DrawingArea,  // PictureArea: a pixel drawing surface
    ColorBox,     // ColorBox: a picture area that shows its back color
    Shape,        // ColorBox
};

struct ControlSpec
{
    std::string name;
    ControlKind kind;
    std::string container;        // empty: placed directly on the window's client area
    int left, top, width, height; // twips, relative to the container's outer top-left
    std::string caption; // the English widget text (Qt shows "&&" as one "&"); may be empty
    int tabIndex;        // -1: takes no place in the focus order
};

// The translation context of the captions.
inline constexpr char kCaptionContext[] = "velmora::Layout";

inline constexpr int kTwipsPerPixel = 15;
// Twips to device-independent pixels, rounded to the nearest pixel.
constexpr int twipsToPixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// The window's client area below the menu bar in the wide state, and the two outer widths.
inline constexpr int kClientWidthTwips = 11820;
inline constexpr int kClientHeightTwips = 9855;
inline constexpr int kWideOuterWidthTwips = 11850;
inline constexpr int kNarrowOuterWidthTwips = 6570;

inline constexpr int kStoredColorSlots = 32;
std::string storageSlotName(int index);

// In creation order: where controls overlap, the later one lies on top.
const std::vector<ControlSpec>& controlTable();

} // namespace velmora
