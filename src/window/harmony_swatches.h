#pragma once
// The harmonies of the current color, a row each: complementary, analogous (at an angle the user
// chooses, 30 degrees at first), triadic, split-complementary, tetradic and square, turned in
// OKLCH. A swatch's click makes its color current and a drag carries it onto a slot; each row's
// "Store all" stores its colors from the store cursor on as one step, and "Copy" puts them on
// the clipboard as CSS custom properties.

#include "color/color_value.h"
#include "color/harmonies.h"

#include <QWidget>

#include <array>
#include <vector>

class QSpinBox;
class QPushButton;

namespace velmora {

class ColorBox;
class ColorEditor;
class StoredColors;

class HarmonySwatches : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHarmonies = 6;

    HarmonySwatches(ColorEditor& editor, ColorBox* swatch, StoredColors& stored,
                    QWidget* parent = nullptr);

    // The colors each row shows, the current color first.
    std::vector<ColorValue> colors(Harmony harmony) const;
    const std::vector<ColorBox*>& swatches(Harmony harmony) const;
    QPushButton* storeButton(Harmony harmony) const;
    QPushButton* copyButton(Harmony harmony) const;
    QSpinBox* angleBox() const { return m_angle; }

    // The CSS text "Copy" puts on the clipboard: "--triadic-1: #1A2B3C;" a line each.
    QString cssVariables(Harmony harmony) const;

    static QString harmonyName(Harmony harmony);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Row
    {
        Harmony harmony;
        std::vector<ColorBox*> swatches;
        QPushButton* store = nullptr;
        QPushButton* copy = nullptr;
    };

    void showHarmonies();

    ColorEditor& m_editor;
    ColorBox* m_swatch;
    StoredColors& m_stored;
    std::array<Row, kHarmonies> m_rows;
    QSpinBox* m_angle = nullptr;
};

} // namespace velmora
