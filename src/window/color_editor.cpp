#include "color_editor.h"

#include "color/color_text.h"
#include "color_field_input.h"
#include "widgets/color_box.h"
#include "widgets/picture_area.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QUndoStack>

namespace velmora {

// One change of the current color. Changes of one kind and one gesture (a typing burst, a slider
// drag, one press on the picture) merge into a single step.
class ColorChange : public QUndoCommand
{
public:
    ColorChange(ColorEditor& editor, ColorValue before, ColorValue after, ColorStep step,
                int gesture)
        : QUndoCommand(stepName(step)), m_editor(editor), m_before(before), m_after(after),
          m_step(step), m_gesture(gesture)
    {
    }

    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* command) override
    {
        const auto* next = static_cast<const ColorChange*>(command);
        if (next->m_step != m_step || next->m_gesture != m_gesture)
            return false;
        m_after = next->m_after;
        setObsolete(m_after == m_before); // typed back to where it began: no step at all
        return true;
    }
    void undo() override { m_editor.replay(m_before); }
    void redo() override
    {
        // Pushed after the change was made: only a redo writes.
        if (m_done)
            m_editor.replay(m_after);
        m_done = true;
    }

private:
    static QString stepName(ColorStep step)
    {
        switch (step) {
        case ColorStep::Typing:
            return ColorEditor::tr("Typing");
        case ColorStep::Slider:
            return ColorEditor::tr("Slider");
        case ColorStep::Pick:
            return ColorEditor::tr("Pick");
        case ColorStep::Paste:
            return ColorEditor::tr("Paste");
        case ColorStep::Drop:
            return ColorEditor::tr("Drop");
        case ColorStep::StoredColor:
            return ColorEditor::tr("Stored Color Click");
        case ColorStep::ScreenPick:
            return ColorEditor::tr("Screen Pick");
        case ColorStep::Details:
        case ColorStep::DetailsSwatch:
            return ColorEditor::tr("Color Details");
        case ColorStep::RecentColor:
            return ColorEditor::tr("Recent Color Click");
        case ColorStep::Plane:
            return ColorEditor::tr("Hue and Chroma");
        }
        return {};
    }

    ColorEditor& m_editor;
    ColorValue m_before;
    ColorValue m_after;
    ColorStep m_step;
    int m_gesture;
    bool m_done = false;
};

namespace {
// QLineEdit emits nothing for a write of the text it already holds, yet still lays the text out
// again and moves the caret to the end. Skipping such writes keeps the user's caret where it was
// and saves that work, which the feedback chain would otherwise pay several times per edit.
void writeText(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}
} // namespace

ColorEditor::ColorEditor(const Widgets& widgets, QUndoStack& history, QObject* parent)
    : QObject(parent), m_w(widgets), m_history(history), m_recorded(widgets.swatch->color())
{
    for (QLineEdit* field : m_w.channelFields)
        connect(field, &QLineEdit::textChanged, this, &ColorEditor::updateColor);
    connect(m_w.hexField, &QLineEdit::textChanged, this, &ColorEditor::onHexChanged);
    for (int i = 0; i < 3; ++i) {
        // Program writes are made under a QSignalBlocker, so valueChanged here is always the
        // user: a click, a drag, the wheel or the keyboard.
        connect(m_w.sliders[i], &QSlider::valueChanged, this, [this, i] { onSliderMoved(i); });
        beginStepsOn(m_w.sliders[i]);
    }
    for (QLineEdit* field : m_w.channelFields)
        field->installEventFilter(this);
    m_w.hexField->installEventFilter(this);
    new ColorFieldInput(m_w.channelFields, m_w.hexField, *this, this);

    m_w.swatch->setLabel(tr("Current color"));
    m_w.swatch->setColorDragAndDrop(true);
    connect(m_w.swatch, &ColorBox::colorDropped, this,
            [this](ColorValue color) { writeColor(color, ColorStep::Drop); });
}

void ColorEditor::beginStepsOn(QWidget* widget)
{
    widget->installEventFilter(this);
}

bool ColorEditor::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
        m_keyRepeating = static_cast<QKeyEvent*>(event)->isAutoRepeat();
    // A typing burst ends where the focus moves or a click in the field begins another edit.
    const bool beginsStep =
        qobject_cast<QLineEdit*>(watched)
            ? type == QEvent::FocusIn || type == QEvent::FocusOut ||
                  type == QEvent::MouseButtonPress
            : type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel;
    if (beginsStep)
        ++m_gesture;
    return false;
}

bool ColorEditor::followsInput() const
{
    return QGuiApplication::mouseButtons() != Qt::NoButton || m_keyRepeating;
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
    const ColorValue color = *composeColor((*rgb)[0], (*rgb)[1], (*rgb)[2]);
    m_w.swatch->setColor(color);

    // May run onHexChanged, and through it nested passes, before it returns.
    writeText(m_w.hexField, QString::fromStdString(hexDigits(color)));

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
    record(m_sliderMoving ? ColorStep::Slider : ColorStep::Typing);
}

void ColorEditor::record(ColorStep step)
{
    if (m_grouping || m_replaying)
        return;
    const auto rgb = channels();
    if (!rgb)
        return;
    const ColorValue now = *composeColor((*rgb)[0], (*rgb)[1], (*rgb)[2]);
    if (now == m_recorded)
        return;
    m_history.push(new ColorChange(*this, m_recorded, now, step, m_gesture));
    m_recorded = now;
    emit stepRecorded(now, step, m_gesture);
}

void ColorEditor::replay(ColorValue color)
{
    m_replaying = true;
    writeFields(color);
    m_replaying = false;
    m_recorded = color;
    ++m_gesture; // what is typed next is a step of its own, not part of an undone one
}

void ColorEditor::changeAsOneStep(ColorStep step, const std::function<void()>& change)
{
    if (m_grouping) {
        change();
        return;
    }
    // The picks of one press go on as one step, and so do the moves of one drag on the plane;
    // beginStepsOn marks where a new one begins.
    const bool ownStep = step != ColorStep::Pick && step != ColorStep::Plane;
    if (ownStep)
        ++m_gesture;
    m_grouping = true;
    change();
    m_grouping = false;
    record(step);
    if (ownStep)
        ++m_gesture;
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
            writeText(field, QString::fromStdString(formatDecimal(*value)));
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
        writeText(m_w.channelFields[i], QString::fromStdString(formatDecimal(rgb[i])));
}

void ColorEditor::onSliderMoved(int channel)
{
    m_sliderMoving = true;
    writeText(m_w.channelFields[channel],
              QString::fromStdString(formatDecimal(m_w.sliders[channel]->value())));
    m_sliderMoving = false;
}

void ColorEditor::writeColor(ColorValue color, ColorStep step)
{
    changeAsOneStep(step, [this, color] { writeFields(color); });
}

void ColorEditor::writeFields(ColorValue color)
{
    const Channels rgb = color.channels();
    for (int i = 0; i < 3; ++i)
        writeText(m_w.channelFields[i], QString::fromStdString(formatDecimal(rgb[i])));
}

} // namespace velmora
