#include "color_editor.h"

#include "color_field_input.h"
#include "widgets/color_box.h"
#include "widgets/picture_area.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

namespace velmora {

namespace {
QString toQString(const std::string& s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// QLineEdit emits nothing for a write of the text it already holds, yet still lays the text out
// again and moves the caret to the end. Skipping such writes keeps the user's caret where it was
// and saves that work, which the feedback chain would otherwise pay several times per edit.
void writeText(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}
} // namespace

ColorEditor::ColorEditor(const Widgets& widgets, QObject* parent) : QObject(parent), m_w(widgets)
{
    for (QLineEdit* field : m_w.channelFields)
        connect(field, &QLineEdit::textChanged, this, &ColorEditor::updateColor);
    connect(m_w.hexField, &QLineEdit::textChanged, this, &ColorEditor::onHexChanged);
    for (int i = 0; i < 3; ++i) {
        // Program writes are made under a QSignalBlocker, so valueChanged here is always the
        // user: a click, a drag, the wheel or the keyboard.
        connect(m_w.sliders[i], &QSlider::valueChanged, this, [this, i] { onSliderMoved(i); });
    }
    new ColorFieldInput(m_w.channelFields, m_w.hexField, *this, this);

    m_w.swatch->setLabel(tr("Current color"));
    m_w.swatch->setColorDragAndDrop(true);
    connect(m_w.swatch, &ColorBox::colorDropped, this, &ColorEditor::writeColor);
}

std::optional<std::array<Channel, 3>> ColorEditor::channels() const
{
    std::array<Channel, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        const auto value = readChannel(m_w.channelFields[i]->text().toStdString());
        if (!value)
            return std::nullopt;
        rgb[i] = *value;
    }
    return rgb;
}

void ColorEditor::updateColor()
{
    const auto rgb = channels();
    if (!rgb)
        return;
    m_w.swatch->setColor(*composeColor((*rgb)[0], (*rgb)[1], (*rgb)[2]));

    // May run onHexChanged, and through it nested passes, before it returns.
    writeText(m_w.hexField,
              toQString(hexByte((*rgb)[0]) + hexByte((*rgb)[1]) + hexByte((*rgb)[2])));

    showClampedValues();

    // Nested passes may have rewritten the fields: read them again.
    const auto now = channels();
    if (!now)
        return;
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker quiet(m_w.sliders[i]);
        m_w.sliders[i]->setValue((*now)[i]);
    }
    paintStrips(*now);
    emit colorShown(m_w.swatch->color());
}

// A field whose number lies outside 0..255 shows the value it is read as. Typing such a number
// changes the hex text, and the chain then rewrites the field; a paste of 300 over 255 leaves the
// hex text as it was, so without this the field would go on showing 300 (and copy it).
void ColorEditor::showClampedValues()
{
    for (QLineEdit* field : m_w.channelFields) {
        const std::string text = field->text().toStdString();
        const auto value = readChannel(text);
        if (value && parseInt16(text) != value)
            writeText(field, toQString(formatDecimal(*value)));
    }
}

// Column i of strip k shows the current color with channel k set to i, a one-pixel line from
// (i, 0) to (i, 13); columns past a strip's width are clipped.
void ColorEditor::paintStrips(const std::array<Channel, 3>& rgb)
{
    for (int k = 0; k < 3; ++k) {
        std::array<ColorValue, 256> columns;
        std::array<Channel, 3> column = rgb;
        for (int i = 0; i < 256; ++i) {
            column[k] = static_cast<Channel>(i);
            columns[i] = *composeColor(column[0], column[1], column[2]);
        }
        m_w.strips[k]->surface().drawColumns(columns, 13);
        m_w.strips[k]->update();
    }
}

void ColorEditor::onHexChanged()
{
    const QString text = m_w.hexField->text();
    if (text.size() != 6)
        return;
    // All three pairs are checked before the first write, so no field is left half-updated.
    std::array<Channel, 3> rgb{};
    for (int i = 0; i < 3; ++i) {
        const auto value = parseHexPair(text.mid(2 * i, 2).toStdString());
        if (!value)
            return;
        rgb[i] = *value;
    }
    for (int i = 0; i < 3; ++i)
        writeText(m_w.channelFields[i], toQString(formatDecimal(rgb[i])));
}

void ColorEditor::onSliderMoved(int channel)
{
    writeText(m_w.channelFields[channel], toQString(formatDecimal(m_w.sliders[channel]->value())));
}

void ColorEditor::writeColor(ColorValue color)
{
    // Only a ColorValue has a green channel; anything else (-1 from outside a surface) would
    // put a color into the fields that nobody chose.
    const auto green = greenOf(color);
    if (!green)
        return;
    const std::array<Channel, 3> rgb = {redOf(color), *green, blueOf(color)};
    for (int i = 0; i < 3; ++i)
        writeText(m_w.channelFields[i], toQString(formatDecimal(rgb[i])));
}

} // namespace velmora
