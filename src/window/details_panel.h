#pragma once
// Options / "Color details": a tool window docked to the right of the main window that shows the
// current color in every form people work in and edits it. HSV, HSL and OKLCH each have three
// spin boxes; an edit sets the color through the channel fields, as a slot click does, so the
// editor's chain runs unchanged. Beside them: the CSS texts with copy buttons, the color's CSS
// name (or the nearest), text samples against the background color with the contrast figure and
// its verdicts, the nearest colors that reach 4.5:1 and 7:1, and a row of tints and shades.
//
// The main window itself is never touched, so with the panel closed it is exactly as before.

#include "color/color_value.h"

#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QDoubleSpinBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace velmora {

class ColorBox;
class ColorEditor;

class DetailsPanel : public QWidget
{
    Q_OBJECT
public:
    // Follows the swatch (the current color) and the background band; opens and closes with the
    // checkable action, and unchecks it when the user closes the panel.
    DetailsPanel(QWidget* mainWindow, ColorEditor& editor, ColorBox* swatch,
                 ColorBox* backgroundBand, QAction* toggleAction);

    // Shows every figure for the current color and background; run on every change while open.
    void showColor();

    // The tints and shades each way (1..9, 5 at start).
    void setSteps(int steps);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One of HSV, HSL and OKLCH: three spin boxes and how to turn them into a color.
    struct Space
    {
        std::array<QDoubleSpinBox*, 3> boxes{};
        ColorValue (*toColor)(const std::array<double, 3>&) = nullptr;
        std::array<double, 3> (*fromColor)(ColorValue) = nullptr;
    };
    // The nearest color that reaches one ratio.
    struct PassingRow
    {
        double ratio;
        ColorBox* swatch;
        QLabel* text;
    };

    QWidget* buildSpaces();
    QWidget* buildCssTexts();
    QWidget* buildContrast();
    QWidget* buildScale();
    void addSpace(QGridLayout* grid, int row, const QString& title,
                  const std::array<QString, 3>& names, const std::array<double, 3>& maxima,
                  const std::array<int, 3>& decimals);
    ColorBox* newSwatch(const QString& label);
    void freezeChangingTexts();
    void setOpen(bool open);
    void placeBesideMainWindow();
    void editIn(const Space& space);
    void showSpaces(ColorValue color);
    void showContrast(ColorValue color, ColorValue background);
    void showScale(ColorValue color);
    void copyVariables();

    QWidget* m_mainWindow;
    ColorEditor& m_editor;
    ColorBox* m_swatch;
    ColorBox* m_backgroundBand;
    QAction* m_toggle;
    bool m_open = false;
    const Space* m_editing = nullptr; // the space being typed in keeps its figures as typed
    std::array<Space, 3> m_spaces;    // HSV, HSL, OKLCH
    QLabel* m_name = nullptr;
    std::array<QLineEdit*, 4> m_cssTexts{}; // hex, rgb(), hsl(), oklch()
    std::array<QLabel*, 2> m_samples{};     // the color on the background, and the reverse
    QLabel* m_ratio = nullptr;
    QLabel* m_normalVerdicts = nullptr;
    QLabel* m_largeVerdicts = nullptr;
    std::vector<PassingRow> m_passing;
    QHBoxLayout* m_scaleRow = nullptr;
    std::vector<ColorBox*> m_scale;
    QSpinBox* m_steps = nullptr;
};

} // namespace velmora
