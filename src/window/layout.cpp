/*
 * Builds the window's control table once, on first use, and hands the same read-only rows to every
 * caller. Most rows are written out by hand; the stored-color boxes are computed in a loop and
 * appended at the end. MainWindow::buildControls() walks the rows in order to create the widgets,
 * then finds them again by name and type, so a renamed row or a changed kind stops the program at
 * start unless the lookup changes with it. MainWindow::setFocusOrder() walks the same rows sorted
 * by tabIndex, which is why row order and focus order can differ.
 */
#include "layout.h"

#include <QtGlobal>

namespace velmora {

// The table and the lookup in MainWindow::buildControls() both get slot names here, so the two
// must keep sharing it. The index counts from 0 and is neither padded nor checked: 0 gives
// "storage_0" and 31 gives "storage_31".
std::string storageSlotName(int index)
{
    return "storage_" + std::to_string(index);
}

namespace {

using K = ControlKind;

// Captions are marked for the translators (context kCaptionContext) and translated where the
// window builds its controls; numbers and symbols stay as they are.
std::vector<ControlSpec> buildTable()
{
    // A frame's row has to come before the rows that name it as container, because buildControls()
    // looks the container up among the widgets already made and throws when it is absent. Places
    // count from the container's corner: txtRed at 720, 720 with size 855 by 375 becomes pixel 48,
    // 48 and 57 by 25 inside Frame1. A text field's caption is its starting text.
    std::vector<ControlSpec> t = {
        {"Frame1", K::Frame, "", 120, 240, 6255, 3975,
         QT_TRANSLATE_NOOP("velmora::Layout", "RGB values"), 0},
        {"red_gradient", K::DrawingArea, "Frame1", 2040, 360, 3890, 255, "", 25},
        {"Label1", K::Label, "Frame1", 120, 840, 615, 255,
         QT_TRANSLATE_NOOP("velmora::Layout", "Red:"), 1},
        {"txtRed", K::TextField, "Frame1", 720, 720, 855, 375, "255", 4},
        {"red_slider", K::Slider, "Frame1", 1920, 720, 4095, 495, "", 17},
        {"Label2", K::Label, "Frame1", 120, 2040, 615, 255,
         QT_TRANSLATE_NOOP("velmora::Layout", "Green:"), 2},
        {"txtgreen", K::TextField, "Frame1", 720, 1920, 855, 375, "255", 5},
        {"green_slider", K::Slider, "Frame1", 1920, 1920, 4095, 495, "", 18},
        {"blue_gradient", K::DrawingArea, "Frame1", 2040, 2760, 3890, 255, "", 27},
        {"Label3", K::Label, "Frame1", 120, 3240, 495, 255,
         QT_TRANSLATE_NOOP("velmora::Layout", "Blue:"), 3},
        {"txtblue", K::TextField, "Frame1", 720, 3120, 855, 375, "255", 6},
        {"blue_slider", K::Slider, "Frame1", 1920, 3120, 4095, 495, "", 19},
        // Belongs to the window, not to the frame, and lies above it.
        {"green_gradient", K::DrawingArea, "", 2160, 1800, 3840, 255, "", 26},

        {"Frame2", K::Frame, "", 120, 4440, 2415, 1455,
         QT_TRANSLATE_NOOP("velmora::Layout", "Hexadecimal value"), 7},
        {"copyhex_btn", K::Button, "Frame2", 120, 360, 2055, 375,
         QT_TRANSLATE_NOOP("velmora::Layout", "Copy to clipboard"), 62},
        {"Label4", K::Label, "Frame2", 120, 960, 255, 255, "#", 23},
        {"hexvalue", K::TextField, "Frame2", 360, 840, 1815, 375, "FFFFFF", 8},

        {"Frame4", K::Frame, "", 2760, 4440, 3615, 2055,
         QT_TRANSLATE_NOOP("velmora::Layout", "Selected color"), 14},
        {"back_color", K::Shape, "Frame4", 240, 360, 3135, 1455, "", -1},
        {"selcolor", K::Shape, "Frame4", 480, 600, 2655, 975, "", -1},

        {"Command1", K::Button, "", 120, 6120, 2415, 375,
         QT_TRANSLATE_NOOP("velmora::Layout", "Store current color"), 29},
        {"Frame6", K::Frame, "", 120, 6720, 6255, 2535,
         QT_TRANSLATE_NOOP("velmora::Layout", "Stored Colors"), 28},
        {"expand", K::Button, "", 120, 9360, 735, 375, ">>", 63},

        {"Frame5", K::Frame, "", 6600, 240, 5055, 4455,
         QT_TRANSLATE_NOOP("velmora::Layout", "Image selector"), 15},
        {"picture_sel", K::DrawingArea, "Frame5", 240, 360, 4565, 3880, "", 16},

        {"Frame3", K::Frame, "", 6600, 4920, 5055, 4335,
         QT_TRANSLATE_NOOP("velmora::Layout", "Image selector options"), 9},
        {"RGB_spec", K::OptionButton, "Frame3", 120, 360, 2775, 375,
         QT_TRANSLATE_NOOP("velmora::Layout", "Show RGB spectrum"), 10},
        {"spec_256", K::OptionButton, "Frame3", 2520, 360, 2055, 375,
         QT_TRANSLATE_NOOP("velmora::Layout", "Show 256 color palette"), 11},
        {"spec_2c", K::OptionButton, "Frame3", 120, 720, 2175, 375,
         QT_TRANSLATE_NOOP("velmora::Layout", "Show 2 colors spectrum:"), 12},
        {"pic_color1", K::ColorBox, "Frame3", 2520, 840, 1095, 615, "", 66},
        {"pic_color2", K::ColorBox, "Frame3", 3720, 840, 1095, 615, "", 67},
        {"grey_spec", K::Button, "Frame3", 360, 1080, 1815, 375,
         QT_TRANSLATE_NOOP("velmora::Layout", "Black && White"), 69},
        {"Option1", K::OptionButton, "Frame3", 120, 1560, 2295, 375,
         QT_TRANSLATE_NOOP("velmora::Layout", "Show image from clipboard"), 24},
        {"picrefresh", K::Button, "Frame3", 3600, 1560, 1215, 375,
         QT_TRANSLATE_NOOP("velmora::Layout", "Refresh"), 65},
        {"load_image", K::OptionButton, "Frame3", 120, 1920, 2295, 375,
         QT_TRANSLATE_NOOP("velmora::Layout", "Load image:"), 13},
        {"image_address", K::TextField, "Frame3", 120, 2400, 3375, 375, "", 68},
        {"browse", K::Button, "Frame3", 3600, 2400, 1215, 375,
         QT_TRANSLATE_NOOP("velmora::Layout", "Browse..."), 20},
        {"image_palette", K::OptionButton, "Frame3", 120, 3000, 4455, 375,
         QT_TRANSLATE_NOOP("velmora::Layout",
                           "Show the above image's colors as a 256 color palette"),
         22},
        {"image2palette", K::OptionButton, "Frame3", 120, 3360, 4095, 375,
         QT_TRANSLATE_NOOP("velmora::Layout", "Show the above image as a palette"), 21},
        {"Label5", K::Label, "Frame3", 2400, 3840, 735, 255,
         QT_TRANSLATE_NOOP("velmora::Layout", "Cell size:"), 70},
        {"size", K::DropDown, "Frame3", 3240, 3720, 1575, 315, "", 71},

        {"collapse", K::Button, "", 10920, 9360, 735, 375, "<<", 64},
    };
    // Eight boxes a row, filled left to right: slot 10 is column 2 of row 1, so left is 240 + 1440
    // = 1680, top is 480 + 480 = 960 and its focus index is 40. The 32 slots take focus indexes 30
    // to 61 and copyhex_btn has 62, so a 33rd slot would share that index and also start a fifth
    // row reaching below Frame6's height of 2535.
    for (int i = 0; i < kStoredColorSlots; ++i) {
        t.push_back({storageSlotName(i), K::ColorBox, "Frame6", 240 + 720 * (i % 8),
                     480 + 480 * (i / 8), 615, 375, "", 30 + i});
    }
    return t;
}

} // namespace

// The reference and pointers to its rows stay valid until the program ends; setFocusOrder() relies
// on this when it sorts pointers instead of copies.
const std::vector<ControlSpec>& controlTable()
{
    // Built at the first call, and initialized just once even if several threads arrive together.
    static const std::vector<ControlSpec> table = buildTable();
    return table;
}

} // namespace velmora
