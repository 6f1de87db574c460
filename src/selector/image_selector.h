#pragma once
// The image selector: the options that fill the picture area (ramps, pictures from a file or the
// clipboard, the mosaic), the two swatches of the two-color ramp, and picking colors with the
// mouse.
//
// Options run their handler on QRadioButton::clicked, so clicking the selected option again runs
// it again (a new cell size for the mosaic, a changed file for "Load image:").

#include "color/color_value.h"

#include <QObject>
#include <QPoint>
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

    void grey_spec_Click();
    void spec_2c_Click();
    void pic_color1_Click();
    void pic_color2_Click();
    void RGB_spec_Click();
    void spec_256_Click();
    void browse_Click();
    void load_image_Click();
    void Option1_Click();
    void picrefresh_Click();
    void image2palette_Click();

    // Picking: each makes the shown color under the pointer the current color. A move picks only
    // while a button is held, at the mirrored point (|x|, |y|). A point outside the area, after
    // that rule, picks nothing.
    void picture_sel_MouseDown(QPoint position);
    void picture_sel_MouseMove(QPoint position, Qt::MouseButtons held);
    void picture_sel_MouseUp(QPoint position);

signals:
    // The user picked a color from the shown image.
    void colorPicked(ColorValue color);
    // Something the user asked for failed; one sentence saying what.
    void problem(const QString& sentence);

private:
    void pick(QPoint position);
    void chooseColor(ColorBox* swatch);
    void paintTwoColorSpectrum();
    void showPicture(const QImage& picture);
    void showChanges();

    Widgets m_w;
};

} // namespace velmora
