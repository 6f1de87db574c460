// What the color-vision simulation and the hue and chroma plane cost: a repaint of the picture
// area (the RGB spectrum) under each simulation beside the same without, both when the picture
// is unchanged (the simulated picture kept) and right after it changed; and one move of a drag
// over the plane, and one change of lightness that redraws the plane, with the details panel
// open, each with everything it repaints.

#include "widgets/hue_chroma_plane.h"
#include "widgets/picture_area.h"
#include "widgets/simulated_vision.h"
#include "window/color_editor.h"
#include "window/controls.h"
#include "window/details_panel.h"
#include "window/main_window.h"

#include <QCoreApplication>
#include <QMouseEvent>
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
        window.expand();
        window.controls().detailsAction->setChecked(detailsOpen);
        if (!QTest::qWaitForWindowExposed(&window) ||
            (detailsOpen && !QTest::qWaitForWindowExposed(&window.detailsPanel())))
            qFatal("a window was never exposed");
        QCoreApplication::processEvents();
    }
    ~ShownWindow() { SimulatedVision::instance().set(VisionDeficiency::None, 1); }
    MainWindow window;
};

// state.range(0): the VisionDeficiency; range(1): 1 when the picture changes before each repaint.
void BM_PictureAreaRepaint(benchmark::State& state)
{
    ShownWindow shown(false);
    SimulatedVision::instance().set(VisionDeficiency(state.range(0)), 1);
    PictureArea* area = shown.window.controls().pictureArea;
    const bool changes = state.range(1) != 0;
    int i = 0;
    for (auto _ : state) {
        if (changes)
            area->surface().setPixel(0, 0, (i++ & 1) ? kWhite : kBlack);
        area->repaint();
    }
}
BENCHMARK(BM_PictureAreaRepaint)
    ->ArgNames({"deficiency", "changed"})
    ->ArgsProduct({{int(VisionDeficiency::None), int(VisionDeficiency::Protanopia),
                    int(VisionDeficiency::Deuteranopia), int(VisionDeficiency::Tritanopia),
                    int(VisionDeficiency::Achromatopsia)},
                   {0, 1}});

// One move of a drag across the plane: the color written through the editor, every view it
// updates (the panel among them) and the repaints that follow.
void BM_PlaneDragMove(benchmark::State& state)
{
    ShownWindow shown(true);
    SimulatedVision::instance().set(VisionDeficiency(state.range(0)), 1);
    HueChromaPlane& plane = shown.window.huePlane();
    const QPoint origin = HueChromaPlane::planeRect().topLeft();
    QTest::mousePress(&plane, Qt::LeftButton, {}, origin + QPoint(5, 95));
    int x = 0;
    for (auto _ : state) {
        x = (x + 7) % HueChromaPlane::kPlaneWidth;
        const QPointF at = origin + QPoint(x, 60);
        QMouseEvent move(QEvent::MouseMove, at, plane.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&plane, &move);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(&plane, Qt::LeftButton, {}, origin + QPoint(x, 60));
}
BENCHMARK(BM_PlaneDragMove)
    ->ArgName("deficiency")
    ->Arg(int(VisionDeficiency::None))
    ->Arg(int(VisionDeficiency::Deuteranopia));

// The plane alone, redrawn at a new lightness, beside a repaint at the same one.
void BM_PlaneRepaint(benchmark::State& state)
{
    ShownWindow shown(true);
    HueChromaPlane& plane = shown.window.huePlane();
    const bool newLightness = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        if (newLightness)
            plane.setColor((i++ & 1) ? ColorValue::fromRgbHex(0x804020)
                                     : ColorValue::fromRgbHex(0x905030));
        plane.repaint();
    }
}
BENCHMARK(BM_PlaneRepaint)->ArgName("newLightness")->Arg(0)->Arg(1);

// One slider move with the panel open: the plane redraws at the new lightness.
void BM_SliderMoveRedrawsThePlane(benchmark::State& state)
{
    ShownWindow shown(true);
    QSlider* slider = shown.window.controls().greenSlider;
    int value = 0;
    for (auto _ : state) {
        value = (value + 1) % 256;
        slider->setValue(value);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_SliderMoveRedrawsThePlane);

} // namespace
} // namespace velmora
