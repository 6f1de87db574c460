#pragma once
// Typed handles on the window's controls, looked up once by name after the window is built.

#include "rectangle_shape.h"
#include "selector/picture_area.h"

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
    QLineEdit* txtRed = nullptr;
    QLineEdit* txtgreen = nullptr;
    QLineEdit* txtblue = nullptr;
    QLineEdit* hexvalue = nullptr;
    QSlider* red_slider = nullptr;
    QSlider* green_slider = nullptr;
    QSlider* blue_slider = nullptr;
    PictureArea* red_gradient = nullptr;
    PictureArea* green_gradient = nullptr;
    PictureArea* blue_gradient = nullptr;
    RectangleShape* selcolor = nullptr;
    RectangleShape* back_color = nullptr;

    // Stored colors
    QPushButton* Command1 = nullptr;
    std::array<ColorBox*, 32> storage{};

    // Buttons of the left column
    QPushButton* copyhex_btn = nullptr;
    QPushButton* expand = nullptr;
    QPushButton* collapse = nullptr;

    // Image selector
    PictureArea* picture_sel = nullptr;
    QRadioButton* RGB_spec = nullptr;
    QRadioButton* spec_256 = nullptr;
    QRadioButton* spec_2c = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* load_image = nullptr;
    QRadioButton* image_palette = nullptr;
    QRadioButton* image2palette = nullptr;
    ColorBox* pic_color1 = nullptr;
    ColorBox* pic_color2 = nullptr;
    QPushButton* grey_spec = nullptr;
    QPushButton* picrefresh = nullptr;
    QPushButton* browse = nullptr;
    QLineEdit* image_address = nullptr;
    QComboBox* size = nullptr;

    // Menu items
    QAction* loadstored = nullptr;
    QAction* savestored = nullptr;
    QAction* copy_sel = nullptr;
    QAction* exit = nullptr;
    QAction* setback = nullptr;
    QAction* get_average = nullptr;
    QAction* copyhex = nullptr;
    QAction* copy_RGB = nullptr;
    QAction* idiesh = nullptr;
    QAction* help = nullptr;
};

} // namespace velmora
