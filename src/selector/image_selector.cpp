#include "image_selector.h"

#include "mosaic.h"
#include "picture_area.h"
#include "picture_source.h"
#include "spectra.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>

namespace velmora {

ImageSelector::ImageSelector(const Widgets& widgets, QObject* parent)
    : QObject(parent), m_w(widgets)
{
    connect(m_w.grey_spec, &QPushButton::clicked, this, &ImageSelector::grey_spec_Click);
    connect(m_w.spec_2c, &QRadioButton::clicked, this, &ImageSelector::spec_2c_Click);
    connect(m_w.RGB_spec, &QRadioButton::clicked, this, &ImageSelector::RGB_spec_Click);
    connect(m_w.spec_256, &QRadioButton::clicked, this, &ImageSelector::spec_256_Click);
    connect(m_w.Option1, &QRadioButton::clicked, this, &ImageSelector::Option1_Click);
    connect(m_w.load_image, &QRadioButton::clicked, this, &ImageSelector::load_image_Click);
    connect(m_w.image2palette, &QRadioButton::clicked, this, &ImageSelector::image2palette_Click);
    // image_palette has no handler: selecting it only deselects the others.
    connect(m_w.pic_color1, &ColorBox::clicked, this, &ImageSelector::pic_color1_Click);
    connect(m_w.pic_color2, &ColorBox::clicked, this, &ImageSelector::pic_color2_Click);
    connect(m_w.picrefresh, &QPushButton::clicked, this, &ImageSelector::picrefresh_Click);
    connect(m_w.browse, &QPushButton::clicked, this, &ImageSelector::browse_Click);

    PictureArea* area = m_w.picture_sel;
    connect(area, &PictureArea::mousePressed, this, &ImageSelector::picture_sel_MouseDown);
    connect(area, &PictureArea::mouseMoved, this, &ImageSelector::picture_sel_MouseMove);
    connect(area, &PictureArea::mouseReleased, this, &ImageSelector::picture_sel_MouseUp);
}

void ImageSelector::grey_spec_Click()
{
    m_w.picrefresh->setEnabled(false);
    paintGreyRamp(m_w.picture_sel->surface());
    showChanges();
}

void ImageSelector::spec_2c_Click()
{
    paintTwoColorSpectrum();
    m_w.picrefresh->setEnabled(false);
}

void ImageSelector::pic_color1_Click()
{
    chooseColor(m_w.pic_color1);
}

void ImageSelector::pic_color2_Click()
{
    chooseColor(m_w.pic_color2);
}

void ImageSelector::chooseColor(ColorBox* swatch)
{
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(toRgb(swatch->backColor())),
                                                 m_w.picture_sel->window());
    if (!chosen.isValid()) // cancelled
        return;
    swatch->setBackColor(fromRgb(chosen.rgb()));
    if (m_w.spec_2c->isChecked())
        paintTwoColorSpectrum();
}

void ImageSelector::RGB_spec_Click()
{
    m_w.picrefresh->setEnabled(false);
}

void ImageSelector::spec_256_Click()
{
    m_w.picrefresh->setEnabled(false);
}

void ImageSelector::browse_Click()
{
    const QString path = QFileDialog::getOpenFileName(
        m_w.picture_sel->window(), QStringLiteral("Open picture"), m_w.image_address->text(),
        QStringLiteral("Images (*.bmp *.gif *.jpg *.dib *.ico *.png);;All files (*)"));
    if (path.isEmpty()) // cancelled: keep what the user typed
        return;
    m_w.image_address->setText(path);
    if (m_w.load_image->isChecked())
        load_image_Click();
}

void ImageSelector::load_image_Click()
{
    m_w.picrefresh->setEnabled(false);
    const QString path = m_w.image_address->text();
    if (path.isEmpty()) {
        // Corner to corner of the picture's rectangle; a shown picture stays on top of it.
        DrawSurface& surface = m_w.picture_sel->surface();
        surface.Line(0, 0, 300, 255);
        surface.Line(300, 0, 0, 255);
        showChanges();
        return;
    }
    const LoadedPicture loaded = loadPicture(path);
    if (loaded.image.isNull())
        emit problem(loaded.problem);
    else
        showPicture(loaded.image);
}

void ImageSelector::Option1_Click()
{
    showPicture(clipboardPicture());
    m_w.picrefresh->setEnabled(true);
}

void ImageSelector::picrefresh_Click()
{
    showPicture(clipboardPicture());
}

void ImageSelector::image2palette_Click()
{
    // No size chosen yet reads as no number: nothing to do.
    const auto size = ParseInt16(m_w.size->currentText().toStdString());
    if (!size || *size < 1 || *size > 255)
        return;
    const auto n = static_cast<std::uint8_t>(*size);
    MosaicFilter(m_w.picture_sel->surface(), n, n);
    showChanges();
}

void ImageSelector::picture_sel_MouseDown(QPoint position)
{
    pick(position);
}

void ImageSelector::picture_sel_MouseMove(QPoint position, Qt::MouseButtons held)
{
    // Hovering must not replace the user's color whenever the pointer crosses the selector.
    if (held != Qt::NoButton)
        pick({std::abs(position.x()), std::abs(position.y())});
}

void ImageSelector::picture_sel_MouseUp(QPoint position)
{
    pick(position);
}

void ImageSelector::pick(QPoint position)
{
    const std::int32_t color = m_w.picture_sel->surface().pixel(position.x(), position.y());
    if (color != -1)
        emit colorPicked(color);
}

void ImageSelector::paintTwoColorSpectrum()
{
    TwoColorSpectrum(m_w.picture_sel->surface(), m_w.pic_color1->backColor(),
                     m_w.pic_color2->backColor());
    showChanges();
}

void ImageSelector::showPicture(const QImage& picture)
{
    // A clipboard without a picture leaves the selector as it was.
    if (picture.isNull())
        return;
    m_w.picture_sel->surface().setPicture(picture);
    showChanges();
}

void ImageSelector::showChanges()
{
    m_w.picture_sel->update();
}

} // namespace velmora
