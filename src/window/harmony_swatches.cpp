#include "harmony_swatches.h"

#include "color/color_text.h"
#include "widgets/color_box.h"
#include "window/clipboard_commands.h"
#include "window/color_editor.h"
#include "window/stored_colors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace velmora {

namespace {
constexpr int kSwatchSize = 20;
constexpr std::array<Harmony, HarmonySwatches::kHarmonies> kOrder = {
    Harmony::Complementary,      Harmony::Analogous, Harmony::Triadic,
    Harmony::SplitComplementary, Harmony::Tetradic,  Harmony::Square};

// The custom properties' names: fixed words, whatever the language.
const char* cssName(Harmony harmony)
{
    switch (harmony) {
    case Harmony::Complementary:
        return "complementary";
    case Harmony::Analogous:
        return "analogous";
    case Harmony::Triadic:
        return "triadic";
    case Harmony::SplitComplementary:
        return "split-complementary";
    case Harmony::Tetradic:
        return "tetradic";
    case Harmony::Square:
        return "square";
    }
    return "";
}
} // namespace

QString HarmonySwatches::harmonyName(Harmony harmony)
{
    switch (harmony) {
    case Harmony::Complementary:
        return tr("Complementary");
    case Harmony::Analogous:
        return tr("Analogous");
    case Harmony::Triadic:
        return tr("Triadic");
    case Harmony::SplitComplementary:
        return tr("Split-complementary");
    case Harmony::Tetradic:
        return tr("Tetradic");
    case Harmony::Square:
        return tr("Square");
    }
    return {};
}

HarmonySwatches::HarmonySwatches(ColorEditor& editor, ColorBox* swatch, StoredColors& stored,
                                 QWidget* parent)
    : QWidget(parent), m_editor(editor), m_swatch(swatch), m_stored(stored)
{
    setObjectName(QStringLiteral("harmonies"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    m_angle = new QSpinBox(this);
    m_angle->setObjectName(QStringLiteral("harmony_angle"));
    m_angle->setRange(1, 90);
    m_angle->setValue(30);
    m_angle->setSuffix(QStringLiteral("°"));
    m_angle->setAccessibleName(tr("Angle of the analogous colors"));
    for (std::size_t r = 0; r < kOrder.size(); ++r) {
        Row& row = m_rows[r];
        row.harmony = kOrder[r];
        const QString name = harmonyName(row.harmony);
        const int gridRow = int(r);
        grid->addWidget(new QLabel(name, this), gridRow, 0);
        auto* boxes = new QHBoxLayout;
        boxes->setSpacing(2);
        const std::size_t count = harmonyTurns(row.harmony).size();
        for (std::size_t i = 0; i < count; ++i) {
            auto* box = new ColorBox(kWhite, ColorBox::Kind::Clickable, this);
            box->setObjectName(QStringLiteral("harmony_%1_%2")
                                   .arg(QLatin1String(cssName(row.harmony)))
                                   .arg(i + 1));
            box->setFixedSize(kSwatchSize, kSwatchSize);
            box->setLabel(tr("%1 color %2").arg(name).arg(i + 1));
            box->setColorDragAndDrop(true); // onto a slot or the swatch
            box->setAcceptDrops(false);     // its color follows the current one
            connect(box, &ColorBox::clicked, this,
                    [this, box] { m_editor.writeColor(box->color(), ColorStep::DetailsSwatch); });
            boxes->addWidget(box);
            row.swatches.push_back(box);
        }
        boxes->addStretch();
        grid->addLayout(boxes, gridRow, 1);
        if (row.harmony == Harmony::Analogous)
            grid->addWidget(m_angle, gridRow, 2);
        row.store = new QPushButton(tr("Store all"), this);
        row.store->setAccessibleName(tr("Store all %1 colors").arg(name));
        row.copy = new QPushButton(tr("Copy"), this);
        row.copy->setAccessibleName(tr("Copy the %1 colors as CSS variables").arg(name));
        const Harmony harmony = row.harmony;
        connect(row.store, &QPushButton::clicked, this, [this, harmony, name] {
            m_stored.storeColors(colors(harmony), {}, tr("Store %1 Colors").arg(name));
        });
        connect(row.copy, &QPushButton::clicked, this,
                [this, harmony] { copyToClipboard(cssVariables(harmony), std::nullopt); });
        grid->addWidget(row.store, gridRow, 3);
        grid->addWidget(row.copy, gridRow, 4);
    }
    grid->setColumnStretch(1, 1);
    connect(&editor, &ColorEditor::colorShown, this, [this] {
        if (isVisible())
            showHarmonies();
    });
    connect(m_angle, &QSpinBox::valueChanged, this, &HarmonySwatches::showHarmonies);
    showHarmonies();
}

std::vector<ColorValue> HarmonySwatches::colors(Harmony harmony) const
{
    std::vector<ColorValue> shown;
    for (const ColorBox* box : swatches(harmony))
        shown.push_back(box->color());
    return shown;
}

const std::vector<ColorBox*>& HarmonySwatches::swatches(Harmony harmony) const
{
    return m_rows[std::size_t(std::find(kOrder.begin(), kOrder.end(), harmony) - kOrder.begin())]
        .swatches;
}

QPushButton* HarmonySwatches::storeButton(Harmony harmony) const
{
    for (const Row& row : m_rows)
        if (row.harmony == harmony)
            return row.store;
    return nullptr;
}

QPushButton* HarmonySwatches::copyButton(Harmony harmony) const
{
    for (const Row& row : m_rows)
        if (row.harmony == harmony)
            return row.copy;
    return nullptr;
}

QString HarmonySwatches::cssVariables(Harmony harmony) const
{
    QStringList lines;
    const std::vector<ColorValue> shown = colors(harmony);
    for (std::size_t i = 0; i < shown.size(); ++i)
        lines << QStringLiteral("--%1-%2: %3;")
                     .arg(QLatin1String(cssName(harmony)))
                     .arg(i + 1)
                     .arg(QString::fromStdString(hexColorText(shown[i])));
    return lines.join(u'\n');
}

void HarmonySwatches::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showHarmonies();
}

void HarmonySwatches::showHarmonies()
{
    const ColorValue color = m_swatch->color();
    for (Row& row : m_rows) {
        const std::vector<ColorValue> set = harmonyColors(color, row.harmony, m_angle->value());
        for (std::size_t i = 0; i < row.swatches.size() && i < set.size(); ++i)
            row.swatches[i]->setColor(set[i]);
    }
}

} // namespace velmora
