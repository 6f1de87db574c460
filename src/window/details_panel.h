#pragma once
// Options / "Color details": a dock on the right of the main window's content that shows the
// current color in every form people work in and edits it. HSV, HSL and OKLCH each have three
// spin boxes; an edit sets the color through the channel fields, as a slot click does, so the
// editor's chain runs unchanged. Beside them: the CSS texts with copy buttons, the color's CSS
// name (or the nearest), text samples against the background color with the contrast figure and
// its verdicts, the nearest colors that reach 4.5:1 and 7:1, and a row of tints and shades.
//
// A dock rather than a window of its own: Wayland lets no program place its windows, so a panel
// beside the window can only be a part of it. Its content scrolls where the window is shorter
// than the panel, so every control stays in reach on any screen.

#include "color/color_value.h"

#include <QDockWidget>

#include <array>
#include <vector>

class QAction;
class QDoubleSpinBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMainWindow;
class QScrollArea;
class QSpinBox;

namespace velmora {

class ColorBox;
class ColorEditor;

class DetailsPanel : public QDockWidget
{
    Q_OBJECT
public:
    // Follows the swatch (the current color) and the background band; opens and closes with the
    // checkable action, and unchecks it when the user closes the panel.
    DetailsPanel(QMainWindow* mainWindow, ColorEditor& editor, ColorBox* swatch,
                 ColorBox* backgroundBand, QAction* toggleAction);

    // Shows every figure for the current color and background; run on every change while open.
    void showColor();

    // The panel's width when its content is given at most `height` pixels of the window's
    // height and `width` of its width: the content's own width where it fits, a vertical scroll
    // bar beside it where it is taller, and no more than `width` (then it scrolls sideways too).
    int widthFor(QSize room) const;
    // Takes that width; the main window keeps its own content beside it.
    void setShownWidth(int width);

    // A part of the panel another controller owns (the stored colors as a list), below the rest.
    // The panel takes it over; it shows once the panel is first opened.
    void addSection(QWidget* section);
    // The same in a group box with the title.
    void addSection(const QString& title, QWidget* content);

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

    // The panel's controls, built the first time it opens.
    void buildContent();
    QWidget* buildSpaces();
    QWidget* buildCssTexts();
    QWidget* buildContrast();
    QWidget* buildScale();
    void addSpace(QGridLayout* grid, int row, const QString& title,
                  const std::array<QString, 3>& names, const std::array<double, 3>& maxima,
                  const std::array<int, 3>& decimals);
    ColorBox* newSwatch(const QString& label);
    // The tints and shades each way (1..9, 5 at start).
    void setSteps(int steps);
    void insertSection(QWidget* section);
    void freezeChangingTexts();
    void editIn(const Space& space);
    void showSpaces(ColorValue color);
    void showContrast(ColorValue color, ColorValue background);
    void showScale(ColorValue color);
    void copyVariables();

    ColorEditor& m_editor;
    ColorBox* m_swatch;
    ColorBox* m_backgroundBand;
    QAction* m_toggle;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    const Space* m_editing = nullptr; // the space being typed in keeps its figures as typed
    std::array<Space, 3> m_spaces;    // HSV, HSL, OKLCH
    QLabel* m_name = nullptr;
    std::array<QLineEdit*, 4> m_cssTexts{}; // hex, rgb(), hsl(), oklch()
    std::array<QLabel*, 2> m_samples{};     // the color on the background, and the reverse
    QLabel* m_ratio = nullptr;
    QLabel* m_simulatedRatio = nullptr;
    QLabel* m_normalVerdicts = nullptr;
    QLabel* m_largeVerdicts = nullptr;
    std::vector<PassingRow> m_passing;
    QHBoxLayout* m_scaleRow = nullptr;
    std::vector<ColorBox*> m_scale;
    QSpinBox* m_steps = nullptr;
    std::vector<QWidget*> m_waitingSections; // added before the panel was built
};

} // namespace velmora
