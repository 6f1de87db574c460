// What the details panel adds to an edit: one panel update (every figure, name, contrast search
// and the tints and shades) beside one updateColor pass, and one slider move with everything it
// repaints, with the panel open and closed, measured in the same run.

#include "window/color_editor.h"
#include "window/controls.h"
#include "window/details_panel.h"
#include "window/main_window.h"

#include <QCoreApplication>
#include <QSlider>
#include <QTest>

#include <benchmark/benchmark.h>

namespace velmora {
namespace {

struct ShownWindow
{
    explicit ShownWindow(bool detailsOpen)
    {
        window.show();
        window.controls().detailsAction->setChecked(detailsOpen);
        if (!QTest::qWaitForWindowExposed(&window) ||
            (detailsOpen && !QTest::qWaitForWindowExposed(&window.detailsPanel())))
            qFatal("a window was never exposed");
    }
    MainWindow window;
};

void BM_UpdateColorPass(benchmark::State& state)
{
    ShownWindow shown(false);
    for (auto _ : state)
        shown.window.editor().updateColor();
}
BENCHMARK(BM_UpdateColorPass);

// Alternates between two colors so that every text of the panel changes each time; on red
// #EF0000 over the start's background both contrast searches run.
void BM_DetailsPanelUpdate(benchmark::State& state)
{
    ShownWindow shown(true);
    const std::array<ColorValue, 2> colors = {ColorValue::fromRgbHex(0xEF0000),
                                              ColorValue::fromRgbHex(0x1A2B3C)};
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.window.controls().swatch->setColor(colors[std::size_t(i++ % 2)]);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        shown.window.detailsPanel().showColor();
    }
}
BENCHMARK(BM_DetailsPanelUpdate);

// One move of the red slider as a drag makes it (the field, a pass, the panel) and the repaint
// that follows, with the panel open or closed.
void sliderMoves(benchmark::State& state, bool detailsOpen)
{
    ShownWindow shown(detailsOpen);
    QSlider* slider = shown.window.controls().redSlider;
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 256;
        slider->setValue(value);
        QCoreApplication::processEvents();
    }
}
void BM_SliderMoveWithDetailsOpen(benchmark::State& state)
{
    sliderMoves(state, true);
}
void BM_SliderMoveWithDetailsClosed(benchmark::State& state)
{
    sliderMoves(state, false);
}
BENCHMARK(BM_SliderMoveWithDetailsOpen);
BENCHMARK(BM_SliderMoveWithDetailsClosed);

} // namespace
} // namespace velmora
