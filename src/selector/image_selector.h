#pragma once
// The image selector: the options that fill the picture area (ramps, pictures from a file or the
// clipboard, the mosaic), the two swatches of the two-color ramp, and picking colors with the
// mouse.

#include "color/color_value.h"

#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace velmora {

class ColorBox;
class PictureArea;

class ImageSelector : public QObject
{
    Q_OBJECT
public:
    struct Widgets
    {
        PictureArea* picture_sel;
        QRadioButton* RGB_spec;
        QRadioButton* spec_256;
        QRadioButton* spec_2c;
        QRadioButton* Option1;
        QRadioButton* load_image;
        QRadioButton* image_palette;
        QRadioButton* image2palette;
        ColorBox* pic_color1;
        ColorBox* pic_color2;
        QPushButton* grey_spec;
        QPushButton* picrefresh;
        QPushButton* browse;
        QLineEdit* image_address;
        QComboBox* size;
    };

    ImageSelector(const Widgets& widgets, QObject* parent = nullptr);

signals:
    // The user picked a color from the shown image.
    void colorPicked(ColorValue color);
    // Something the user asked for failed; one sentence saying what.
    void problem(const QString& sentence);

private:
    Widgets m_w;
};

} // namespace velmora
