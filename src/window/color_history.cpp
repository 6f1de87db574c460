#include "color_history.h"

#include "color/color_text.h"
#include "widgets/color_box.h"
#include "window/color_editor.h"
#include "window/kept_settings.h"

#include <QHBoxLayout>

#include <algorithm>

namespace velmora {

namespace {
const QString kKey = QStringLiteral("history/colors");
constexpr int kBoxSize = 18;

// "#rrggbb" texts between commas, newest first.
QString keptText(const std::vector<ColorValue>& colors)
{
    QStringList texts;
    for (ColorValue color : colors)
        texts << QString::fromStdString(hexColorText(color));
    return texts.join(QLatin1Char(','));
}

std::vector<ColorValue> readColors(const QString& text)
{
    std::vector<ColorValue> colors;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const auto color = readColorText(part.trimmed().toStdString());
        if (color && std::find(colors.begin(), colors.end(), *color) == colors.end())
            colors.push_back(*color);
        if (int(colors.size()) == ColorHistory::kLength)
            break;
    }
    return colors;
}
} // namespace

ColorHistory::ColorHistory(ColorEditor& editor, KeptSettings& settings, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_settings(settings)
{
    setObjectName(QStringLiteral("recent_colors"));
    setAccessibleName(tr("Recent colors"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (int i = 0; i < kLength; ++i) {
        auto* box = new ColorBox(kWhite, ColorBox::Kind::Clickable, this);
        box->setObjectName(QStringLiteral("recent_%1").arg(i + 1));
        box->setFixedSize(kBoxSize, kBoxSize);
        box->setLabel(tr("Recent color %1").arg(i + 1));
        box->setColorDragAndDrop(true); // onto a slot or the swatch
        box->setAcceptDrops(false);     // the row holds what was made current, nothing dropped
        connect(box, &ColorBox::clicked, this,
                [this, box] { m_editor.writeColor(box->color(), ColorStep::RecentColor); });
        row->addWidget(box);
        m_boxes.push_back(box);
    }
    row->addStretch();
    connect(&editor, &ColorEditor::stepRecorded, this, &ColorHistory::add);
    connect(&settings, &KeptSettings::changed, this, &ColorHistory::readKept);
    readKept();
    showColors();
}

bool ColorHistory::enters(ColorStep step)
{
    switch (step) {
    case ColorStep::Pick:
    case ColorStep::ScreenPick:
    case ColorStep::Paste:
    case ColorStep::Drop:
    case ColorStep::StoredColor:
    case ColorStep::DetailsSwatch:
        return true;
    case ColorStep::Typing:
    case ColorStep::Slider:
    case ColorStep::Details:
    case ColorStep::RecentColor:
    case ColorStep::Plane:
        return false;
    }
    return false;
}

void ColorHistory::add(ColorValue color, ColorStep step, int gesture)
{
    if (!enters(step))
        return;
    std::vector<ColorValue> colors = m_colors;
    // A drag over the picture picks on every move: only where it ends counts.
    if (step == ColorStep::Pick && gesture == m_pickGesture && !colors.empty())
        colors.erase(colors.begin());
    m_pickGesture = step == ColorStep::Pick ? gesture : -1;
    std::erase(colors, color);
    colors.insert(colors.begin(), color);
    if (int(colors.size()) > kLength)
        colors.resize(kLength);
    setColors(std::move(colors));
}

void ColorHistory::clear()
{
    m_pickGesture = -1;
    setColors({});
}

void ColorHistory::setColors(std::vector<ColorValue> colors)
{
    if (colors == m_colors)
        return;
    m_colors = std::move(colors);
    m_settings.setText(kKey, keptText(m_colors));
    showColors();
    emit colorsChanged();
}

// At start, and when another running copy saved its own row.
void ColorHistory::readKept()
{
    std::vector<ColorValue> colors = readColors(m_settings.text(kKey));
    if (colors == m_colors)
        return;
    m_colors = std::move(colors);
    m_pickGesture = -1;
    showColors();
    emit colorsChanged();
}

void ColorHistory::showColors()
{
    for (int i = 0; i < kLength; ++i) {
        const bool shown = i < int(m_colors.size());
        if (shown)
            m_boxes[std::size_t(i)]->setColor(m_colors[std::size_t(i)]);
        m_boxes[std::size_t(i)]->setVisible(shown);
    }
}

} // namespace velmora
