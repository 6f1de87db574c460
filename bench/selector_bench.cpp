// How long the mosaic takes on the full 300 x 255 picture area, beside a baseline in the same run
// that reads and writes each pixel through QImage::pixel and QImage::setPixel; how long one
// pick takes: a mouse press on the picture area through to the editor's passes; the RGB
// spectrum, the 256-color grid and the image palette beside straightforward ways to the same
// result; one step of the screen pick's preview; and a hover with the loupe beside the area.

#include "pick/screen_picker.h"
#include "selector/image_palette.h"
#include "selector/mosaic.h"
#include "selector/spectra.h"
#include "widgets/draw_surface.h"
#include "window/color_editor.h"
#include "window/main_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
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
    DrawSurface surface({300, 255}, ColorValue::fromRgbHex(0xD4D0C8));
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

// ---- Spectrum and palettes ----

void BM_RgbSpectrum(benchmark::State& state)
{
    DrawSurface surface({300, 255}, ColorValue::fromRgbHex(0xD4D0C8));
    for (auto _ : state) {
        paintRgbSpectrum(surface);
        benchmark::DoNotOptimize(surface.shownImage().constBits());
    }
}
BENCHMARK(BM_RgbSpectrum)->Unit(benchmark::kMicrosecond);

// The same picture through QColor's own HSL conversion, one QImage::setPixel per pixel.
void BM_Baseline_QColorHslSpectrum(benchmark::State& state)
{
    QImage image(300, 255, QImage::Format_RGB32);
    for (auto _ : state) {
        for (int y = 0; y < 255; ++y)
            for (int x = 0; x < 300; ++x)
                image.setPixel(x, y, QColor::fromHslF(x / 300.0f, 1.0f, 1.0f - y / 254.0f).rgb());
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Baseline_QColorHslSpectrum)->Unit(benchmark::kMicrosecond);

void BM_TerminalPaletteGrid(benchmark::State& state)
{
    DrawSurface surface({300, 255}, ColorValue::fromRgbHex(0xD4D0C8));
    const auto colors = terminalPalette();
    for (auto _ : state) {
        paintColorGrid(surface, colors);
        benchmark::DoNotOptimize(surface.shownImage().constBits());
    }
}
BENCHMARK(BM_TerminalPaletteGrid)->Unit(benchmark::kMicrosecond);

// The same cells through QPainter::fillRect.
void BM_Baseline_QPainterGrid(benchmark::State& state)
{
    QImage image(300, 255, QImage::Format_RGB32);
    const auto colors = terminalPalette();
    for (auto _ : state) {
        QPainter painter(&image);
        for (int i = 0; i < 256; ++i) {
            const int c = i % 16, r = i / 16;
            painter.fillRect(QRect(QPoint(300 * c / 16, 255 * r / 16),
                                   QPoint(300 * (c + 1) / 16 - 1, 255 * (r + 1) / 16 - 1)),
                             toQColor(colors[i]));
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Baseline_QPainterGrid)->Unit(benchmark::kMicrosecond);

// A stand-in for a 300 x 255 photo: smooth light across the frame, fine texture, some noise.
QImage photo()
{
    QImage image(300, 255, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < 255; ++y)
        for (int x = 0; x < 300; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = static_cast<int>(seed >> 28) - 8;
            const double light = 0.5 + 0.5 * std::sin(x / 40.0) * std::cos(y / 55.0);
            image.setPixel(
                x, y,
                qRgb(std::clamp(int(60 + 170 * light) + noise, 0, 255),
                     std::clamp(int(90 + 120 * light * y / 255.0) + noise, 0, 255),
                     std::clamp(int(40 + 200 * (1 - light) * x / 300.0) + noise, 0, 255)));
        }
    return image;
}

// 200 colors in blocks of different sizes.
QImage twoHundredColors()
{
    QImage image(300, 255, QImage::Format_RGB32);
    for (int y = 0; y < 255; ++y)
        for (int x = 0; x < 300; ++x) {
            const int i = (x / 15 + 20 * (y / 26)) % 200;
            image.setPixel(x, y, qRgb(i, 255 - i, (i * 37) % 256));
        }
    return image;
}

void BM_ImagePalette(benchmark::State& state, QImage (*make)())
{
    const QImage image = make();
    state.counters["colors"] = static_cast<double>(imagePalette(image).size());
    for (auto _ : state)
        benchmark::DoNotOptimize(imagePalette(image).data());
}
BENCHMARK_CAPTURE(BM_ImagePalette, photo_quantized, photo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImagePalette, 200_colors_exact, twoHundredColors)
    ->Unit(benchmark::kMicrosecond);

// Qt's own way to 256 colors: convertToFormat(Indexed8), its palette counted by the pixels.
void BM_Baseline_QtIndexed8Palette(benchmark::State& state)
{
    const QImage image = photo();
    for (auto _ : state) {
        const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
        std::vector<int> counts(static_cast<std::size_t>(indexed.colorCount()));
        for (int y = 0; y < indexed.height(); ++y)
            for (int x = 0; x < indexed.width(); ++x)
                ++counts[indexed.constScanLine(y)[x]];
        benchmark::DoNotOptimize(counts.data());
    }
}
BENCHMARK(BM_Baseline_QtIndexed8Palette)->Unit(benchmark::kMillisecond);

// The exact colors counted in a std::map, then sorted by count.
void BM_Baseline_MapCountedColors(benchmark::State& state)
{
    const QImage image = twoHundredColors();
    for (auto _ : state) {
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        std::vector<std::pair<int, QRgb>> sorted;
        for (const auto& [color, n] : counts)
            sorted.emplace_back(-n, color);
        std::sort(sorted.begin(), sorted.end());
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_Baseline_MapCountedColors)->Unit(benchmark::kMicrosecond);

// ---- One step of the screen pick's preview ----

// A pointer move during a screen pick: the color read from the screen image taken at the start,
// the swatch and the magnifier updated and repainted. Alternates between two points.
void BM_ScreenPickPreviewStep(benchmark::State& state)
{
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    auto* picker = &window.screenPicker();
    picker->previewOver(photo());
    const QPointF points[] = {{40, 30}, {250, 200}};
    int k = 0;
    for (auto _ : state) {
        picker->previewAt(points[k]);
        QApplication::processEvents(); // the swatch's and the magnifier's repaint
        k = 1 - k;
    }
    picker->cancel();
}
BENCHMARK(BM_ScreenPickPreviewStep)->Unit(benchmark::kMicrosecond);

// The way that reads the screen afresh on every move: a 1 x 1 grab at the pointer, then the
// same swatch repaint.
void BM_Baseline_GrabPixelPerMove(benchmark::State& state)
{
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    ColorBox* swatch = window.controls().swatch;
    const QPoint points[] = {{40, 30}, {250, 200}};
    int k = 0;
    for (auto _ : state) {
        const QImage pixel = screen->grabWindow(0, points[k].x(), points[k].y(), 1, 1).toImage();
        swatch->setColor(pixel.isNull() ? kBlack : fromQRgb(pixel.pixel(0, 0)));
        QApplication::processEvents();
        k = 1 - k;
    }
}
BENCHMARK(BM_Baseline_GrabPixelPerMove)->Unit(benchmark::kMicrosecond);

// ---- The loupe ----

// A hover over the picture area with the loupe on: the loupe's device pixels read from the
// surface, the window moved beside the area and repainted. Alternates between two points.
void hoverSteps(benchmark::State& state, bool loupeOn)
{
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window was never exposed");
        return;
    }
    PictureArea* area = window.controls().pictureArea;
    area->surface().setPicture(busyPicture());
    window.controls().loupeAction->setChecked(loupeOn);
    const QPoint inside(PictureArea::kBorder, PictureArea::kBorder);
    const QPoint points[] = {inside + QPoint(10, 20), inside + QPoint(200, 100)};
    int k = 0;
    for (auto _ : state) {
        const QPoint p = points[k];
        QMouseEvent move(QEvent::MouseMove, p, area->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(area, &move);
        QApplication::processEvents(); // the loupe's repaint
        k = 1 - k;
    }
}

void BM_HoverWithLoupe(benchmark::State& state)
{
    hoverSteps(state, true);
}
BENCHMARK(BM_HoverWithLoupe)->Unit(benchmark::kMicrosecond);

// The same hover with the loupe switched off: what the move costs without it.
void BM_Baseline_HoverWithoutLoupe(benchmark::State& state)
{
    hoverSteps(state, false);
}
BENCHMARK(BM_Baseline_HoverWithoutLoupe)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
