#include "window_controls.h"

#include "appearance.h"
#include "main_window.h"
#include "stored_colors.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace velmora {

namespace {

QRect pixelRect(const ControlSpec& s)
{
    return {twipsToPixels(s.left), twipsToPixels(s.top), twipsToPixels(s.width),
            twipsToPixels(s.height)};
}

QWidget* createControl(const ControlSpec& s, QWidget* container)
{
    const QString caption = s.caption.empty()
                                ? QString()
                                : QCoreApplication::translate(kCaptionContext, s.caption.c_str());
    const QRect r = pixelRect(s);
    const QSize inner = r.size() - QSize(2 * PictureArea::kBorder, 2 * PictureArea::kBorder);
    switch (s.kind) {
    case ControlKind::Frame:
        return new QGroupBox(caption, container);
    case ControlKind::Button:
        return new QPushButton(caption, container);
    case ControlKind::TextField:
        return new QLineEdit(caption, container);
    case ControlKind::Label: {
        auto* label = new QLabel(caption, container);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::OptionButton:
        return new QRadioButton(caption, container);
    case ControlKind::DropDown:
        return new QComboBox(container);
    case ControlKind::Slider:
        return new EvenTicksSlider(Qt::Horizontal, container);
    case ControlKind::DrawingArea:
        return new PictureArea(inner, container);
    case ControlKind::ColorBox:
        return new ColorBox(kWhite, ColorBox::Kind::Clickable, container);
    case ControlKind::Shape:
        return new ColorBox(kWhite, ColorBox::Kind::Shape, container);
    }
    return nullptr;
}

bool takesFocus(ControlKind kind)
{
    return kind != ControlKind::Frame && kind != ControlKind::Label && kind != ControlKind::Shape;
}

void setTextColor(QLabel* label, QColor color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

// The control of the table with that name and type. A mismatch between the table and the code is
// a programming error that no user input can cause: stop at once, in every build.
template <typename T> T* control(const QWidget* client, const char* name)
{
    T* found = client->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("the layout table has no %s of the expected type", name);
    return found;
}

void configureChannelControls(const Controls& c)
{
    for (QLineEdit* field : {c.redField, c.greenField, c.blueField})
        field->setMaxLength(3);
    c.hexField->setMaxLength(6);
    for (QSlider* slider : {c.redSlider, c.greenSlider, c.blueSlider}) {
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(10);
        slider->setValue(0);
    }
}

void configureImageSelectorControls(const Controls& c)
{
    c.pictureArea->setKeyboardPicking(true); // the strips take no focus
    c.rgbSpectrumOption->setChecked(true);
    c.refreshButton->setEnabled(false);
    for (const int size : {2, 3, 4, 5, 10, 15, 20})
        c.cellSizeBox->addItem(QString::number(size), size);
    c.cellSizeBox->setCurrentIndex(-1);
}

void setStartingColors(const Controls& c)
{
    c.swatch->setColor(kWhite);
    c.backgroundBand->setColor(StoredColors::startState().background);
    c.firstColorBox->setColor(kBlack);
    c.secondColorBox->setColor(kWhite);
}

} // namespace

Controls buildControls(QWidget* client)
{
    std::map<std::string, QWidget*> byName;
    for (const ControlSpec& s : controlTable()) {
        QWidget* container = s.container.empty() ? client : byName.at(s.container);
        QWidget* w = createControl(s, container);
        w->setObjectName(QString::fromStdString(s.name));
        w->setGeometry(pixelRect(s));
        byName[s.name] = w;
    }

    Controls c;
    c.redField = control<QLineEdit>(client, "txtRed");
    c.greenField = control<QLineEdit>(client, "txtgreen");
    c.blueField = control<QLineEdit>(client, "txtblue");
    c.hexField = control<QLineEdit>(client, "hexvalue");
    c.redSlider = control<QSlider>(client, "red_slider");
    c.greenSlider = control<QSlider>(client, "green_slider");
    c.blueSlider = control<QSlider>(client, "blue_slider");
    c.redStrip = control<PictureArea>(client, "red_gradient");
    c.greenStrip = control<PictureArea>(client, "green_gradient");
    c.blueStrip = control<PictureArea>(client, "blue_gradient");
    c.redLabel = control<QLabel>(client, "Label1");
    c.greenLabel = control<QLabel>(client, "Label2");
    c.blueLabel = control<QLabel>(client, "Label3");
    c.swatch = control<ColorBox>(client, "selcolor");
    c.backgroundBand = control<ColorBox>(client, "back_color");
    c.storeButton = control<QPushButton>(client, "Command1");
    for (int i = 0; i < kStoredColorSlots; ++i)
        c.storedSlots[i] = control<ColorBox>(client, storageSlotName(i).c_str());
    c.copyHexButton = control<QPushButton>(client, "copyhex_btn");
    c.expandButton = control<QPushButton>(client, "expand");
    c.collapseButton = control<QPushButton>(client, "collapse");
    c.pictureArea = control<PictureArea>(client, "picture_sel");
    c.rgbSpectrumOption = control<QRadioButton>(client, "RGB_spec");
    c.palette256Option = control<QRadioButton>(client, "spec_256");
    c.twoColorOption = control<QRadioButton>(client, "spec_2c");
    c.clipboardOption = control<QRadioButton>(client, "Option1");
    c.loadImageOption = control<QRadioButton>(client, "load_image");
    c.imagePaletteOption = control<QRadioButton>(client, "image_palette");
    c.mosaicOption = control<QRadioButton>(client, "image2palette");
    c.firstColorBox = control<ColorBox>(client, "pic_color1");
    c.secondColorBox = control<ColorBox>(client, "pic_color2");
    c.greyRampButton = control<QPushButton>(client, "grey_spec");
    c.refreshButton = control<QPushButton>(client, "picrefresh");
    c.browseButton = control<QPushButton>(client, "browse");
    c.imagePathField = control<QLineEdit>(client, "image_address");
    c.cellSizeBox = control<QComboBox>(client, "size");
    return c;
}

void configureControls(const Controls& c)
{
    configureChannelControls(c);
    configureImageSelectorControls(c);
    setStartingColors(c);
}

void colorChannelLabels(const Controls& c, QColor background)
{
    setTextColor(c.redLabel, readableHue(Qt::red, background));
    setTextColor(c.greenLabel, readableHue(Qt::green, background));
    setTextColor(c.blueLabel, readableHue(Qt::blue, background));
}

void setFocusOrder(QWidget* client)
{
    std::vector<const ControlSpec*> focusable;
    for (const ControlSpec& s : controlTable())
        if (takesFocus(s.kind))
            focusable.push_back(&s);
    std::sort(focusable.begin(), focusable.end(),
              [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
    QWidget* previous = nullptr;
    for (const ControlSpec* s : focusable) {
        QWidget* w = client->findChild<QWidget*>(QString::fromStdString(s->name));
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void nameControls(const Controls& c, QWidget* client)
{
    // Captioned controls are named by their captions. These have none of their own, or one that a
    // screen reader would read as symbols, or their frame's title would be read for all of them.
    const std::pair<QWidget*, QString> names[] = {
        {c.redField, MainWindow::tr("Red")},
        {c.greenField, MainWindow::tr("Green")},
        {c.blueField, MainWindow::tr("Blue")},
        {c.hexField, MainWindow::tr("Hexadecimal value")},
        {c.redSlider, MainWindow::tr("Red slider")},
        {c.greenSlider, MainWindow::tr("Green slider")},
        {c.blueSlider, MainWindow::tr("Blue slider")},
        {c.redStrip, MainWindow::tr("Red gradient")},
        {c.greenStrip, MainWindow::tr("Green gradient")},
        {c.blueStrip, MainWindow::tr("Blue gradient")},
        {c.pictureArea, MainWindow::tr("Image selector picture")},
        {c.imagePathField, MainWindow::tr("Image file path")},
        {c.cellSizeBox, MainWindow::tr("Cell size")},
        {c.expandButton, MainWindow::tr("Widen the window")},
        {c.collapseButton, MainWindow::tr("Narrow the window")},
    };
    for (const auto& [control, name] : names)
        control->setAccessibleName(name);
    c.redStrip->setAccessibleDescription(
        MainWindow::tr("The current color with red running from 0 to 255"));
    c.greenStrip->setAccessibleDescription(
        MainWindow::tr("The current color with green running from 0 to 255"));
    c.blueStrip->setAccessibleDescription(
        MainWindow::tr("The current color with blue running from 0 to 255"));
    c.pictureArea->setAccessibleDescription(MainWindow::tr(
        "The ramp, picture or mosaic chosen in the image selector options; a mouse button "
        "pressed over it makes the color under the pointer current"));
    c.expandButton->setAccessibleDescription(MainWindow::tr("Shows the image selector"));
    c.collapseButton->setAccessibleDescription(MainWindow::tr("Hides the image selector"));

    // A caption tells what the control beside it is for.
    c.redLabel->setBuddy(c.redField);
    c.greenLabel->setBuddy(c.greenField);
    c.blueLabel->setBuddy(c.blueField);
    control<QLabel>(client, "Label4")->setBuddy(c.hexField);
    control<QLabel>(client, "Label5")->setBuddy(c.cellSizeBox);
}

} // namespace velmora
