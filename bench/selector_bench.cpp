// How long the mosaic takes on the full 300 x 255 picture area, beside a baseline in the same run
// that reads and writes each pixel through QImage::pixel and QImage::setPixel; and how long one
// pick takes: a mouse press on the picture area through to the editor's passes.

#include "selector/draw_surface.h"
#include "selector/mosaic.h"
#include "window/color_editor.h"
#include "window/main_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <vector>

namespace velmora {
namespace {

QImage busyPicture()
{
    QImage picture(300, 255, QImage::Format_RGB32);
    for (int y = 0; y < 255; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * x + y) % 256, (y * 11) % 256));
    return picture;
}

// Each run starts from the picture itself, as after a fresh load, so that every iteration also
// pays for taking the shown image into direct access.
void BM_MosaicFilter(benchmark::State& state)
{
    const auto size = static_cast<std::uint8_t>(state.range(0));
    const QImage picture = busyPicture();
    DrawSurface surface({300, 255}, 0x00C8D0D4);
    for (auto _ : state) {
        state.PauseTiming();
        surface.setPicture(picture);
        state.ResumeTiming();
        paintMosaic(surface, size, size);
        benchmark::DoNotOptimize(surface.shownImage().constBits());
    }
}
BENCHMARK(BM_MosaicFilter)->Arg(2)->Arg(20)->Unit(benchmark::kMicrosecond);

// The same cells, sampling and painting, one QImage::pixel per read and one QImage::setPixel per
// write.
void BM_Baseline_PixelCallsMosaic(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const QImage picture = busyPicture();
    for (auto _ : state) {
        state.PauseTiming();
        QImage image = picture.copy();
        state.ResumeTiming();
        const int w = image.width(), h = image.height();
        std::vector<QRgb> pixels(static_cast<std::size_t>(w) * h);
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                pixels[static_cast<std::size_t>(y) * w + x] = image.pixel(x, y);
        for (int cx = 0; cx <= 300 / n + 1; ++cx) {
            for (int cy = 0; cy <= 255 / n + 1; ++cy) {
                int r = 0, g = 0, b = 0, count = 0;
                for (int x = n * cx; x < n * (cx + 1); ++x)
                    for (int y = n * cy; y < n * (cy + 1); ++y)
                        if (x < w - 1 && y < h - 1) {
                            const QRgb p = pixels[static_cast<std::size_t>(y) * w + x];
                            r += qRed(p), g += qGreen(p), b += qBlue(p), ++count;
                        }
                if (count == 0)
                    continue;
                const QRgb average = qRgb(r / count, g / count, b / count);
                for (int x = n * cx; x < n * (cx + 1); ++x)
                    for (int y = n * cy; y < n * (cy + 1); ++y)
                        if (x < w && y < h)
                            image.setPixel(x, y, average);
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Baseline_PixelCallsMosaic)->Arg(2)->Arg(20)->Unit(benchmark::kMicrosecond);

// A press on the shown window's picture area, delivered as Qt delivers it, alternating between two
// pixels of different colors so that every press changes all three channels: three field writes,
// each with its own editor pass.
void BM_PickOnPress(benchmark::State& state)
{
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    PictureArea* area = window.controls().pictureArea;
    area->surface().setPicture(busyPicture());
    const QPoint inside(PictureArea::kBorder, PictureArea::kBorder);
    const QPoint points[] = {inside + QPoint(10, 20), inside + QPoint(200, 100)};
    int passCount = 0;
    QObject::connect(&window.editor(), &ColorEditor::colorShown, [&passCount] { ++passCount; });
    int k = 0;
    for (auto _ : state) {
        const QPoint p = points[k];
        QMouseEvent press(QEvent::MouseButtonPress, p, area->mapToGlobal(p), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area, &press);
        k = 1 - k;
    }
    const double passes = passCount;
    state.counters["passes per pick"] = passes / static_cast<double>(state.iterations());
    if (passes < 3.0 * static_cast<double>(state.iterations()))
        state.SkipWithError("a pick did not run a pass for each channel");
}
BENCHMARK(BM_PickOnPress)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
