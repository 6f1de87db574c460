#pragma once
// Typed handles on the window's controls. Each is found once, by its objectName from the layout
// table, right after the window is built.

#include "layout.h"
#include "widgets/color_box.h"
#include "widgets/picture_area.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <array>

namespace velmora {

struct Controls
{
    // Color editor
    QLineEdit* redField = nullptr;
    QLineEdit* greenField = nullptr;
    QLineEdit* blueField = nullptr;
    QLineEdit* hexField = nullptr;
    QSlider* redSlider = nullptr;
    QSlider* greenSlider = nullptr;
    QSlider* blueSlider = nullptr;
    PictureArea* redStrip = nullptr;
    PictureArea* greenStrip = nullptr;
    PictureArea* blueStrip = nullptr;
    QLabel* redLabel = nullptr;
    QLabel* greenLabel = nullptr;
    QLabel* blueLabel = nullptr;
    ColorBox* swatch = nullptr;
    ColorBox* backgroundBand = nullptr;

    // Stored colors
    QPushButton* storeButton = nullptr;
    std::array<ColorBox*, kStoredColorSlots> storedSlots{};

    // Buttons of the left column
    QPushButton* copyHexButton = nullptr;
    QPushButton* expandButton = nullptr;
    QPushButton* collapseButton = nullptr;

    // Image selector
    PictureArea* pictureArea = nullptr;
    QRadioButton* rgbSpectrumOption = nullptr;
    QRadioButton* palette256Option = nullptr;
    QRadioButton* twoColorOption = nullptr;
    QRadioButton* clipboardOption = nullptr;
    QRadioButton* loadImageOption = nullptr;
    QRadioButton* imagePaletteOption = nullptr;
    QRadioButton* mosaicOption = nullptr;
    ColorBox* firstColorBox = nullptr;
    ColorBox* secondColorBox = nullptr;
    QPushButton* greyRampButton = nullptr;
    QPushButton* refreshButton = nullptr;
    QPushButton* browseButton = nullptr;
    QLineEdit* imagePathField = nullptr;
    QComboBox* cellSizeBox = nullptr;

    // Menu items
    QAction* loadStoredAction = nullptr;
    QAction* saveStoredAction = nullptr;
    QAction* copyPictureAction = nullptr;
    QAction* mainColorsAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;
    QAction* pasteColorsAction = nullptr;
    QAction* clearRecentAction = nullptr;
    QAction* setBackgroundAction = nullptr;
    QAction* averageAction = nullptr;
    QAction* copyHexAction = nullptr;
    QAction* copyRgbAction = nullptr;
    QAction* copyCssRgbAction = nullptr;
    QAction* copyCssHslAction = nullptr;
    QAction* copyCssOklchAction = nullptr;
    QAction* detailsAction = nullptr;
    QAction* includeHashAction = nullptr;
    QAction* pickScreenAction = nullptr;
    QAction* loupeAction = nullptr;
    QAction* helpAction = nullptr;
};

} // namespace velmora
