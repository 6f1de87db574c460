// How long the color editor takes for one updateColor pass and for one key typed into a channel
// field (the whole chain: QLineEdit, the pass, the hex field, its handler), beside a baseline
// measured in the same run: the three strips drawn with a QPainter line per column.

#include "window/color_editor.h"
#include "window/main_window.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>

namespace velmora {
namespace {

// The window as the user has it, on the offscreen platform.
struct ShownWindow
{
    ShownWindow()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was never exposed");
    }
    MainWindow window;
};

void BM_UpdateColorPass(benchmark::State& state)
{
    ShownWindow shown;
    ColorEditor& editor = shown.window.editor();
    int passes = 0;
    QObject::connect(&editor, &ColorEditor::colorShown, [&passes] { ++passes; });
    for (auto _ : state)
        editor.updateColor();
    if (passes != int(state.iterations()))
        state.SkipWithError("a call did not run exactly one pass");
}
BENCHMARK(BM_UpdateColorPass);

// Alternately types 2 after the 1 in redField and takes it back with Backspace: every key changes
// the red channel (01FFFF <-> 0CFFFF), so every key runs a full pass and a hex field round trip.
void BM_TypedKeyThroughTheChain(benchmark::State& state)
{
    ShownWindow shown;
    QLineEdit* redField = shown.window.controls().redField;
    redField->setFocus();
    redField->setText("1");
    redField->end(false);
    int passes = 0;
    QObject::connect(&shown.window.editor(), &ColorEditor::colorShown, [&passes] { ++passes; });
    bool typeTwo = true;
    for (auto _ : state) {
        if (typeTwo)
            QTest::keyClick(redField, '2');
        else
            QTest::keyClick(redField, Qt::Key_Backspace);
        typeTwo = !typeTwo;
    }
    if (passes != int(state.iterations()))
        state.SkipWithError("a key did not run exactly one pass");
}
BENCHMARK(BM_TypedKeyThroughTheChain);

// What a pass would cost painting its 768 columns the plain QPainter way.
void BM_Baseline_QPainterLinePerColumn(benchmark::State& state)
{
    std::array<QImage, 3> strips = {QImage(255, 13, QImage::Format_RGB32),
                                    QImage(252, 13, QImage::Format_RGB32),
                                    QImage(255, 13, QImage::Format_RGB32)};
    const std::array<int, 3> rgb = {12, 255, 255};
    for (auto _ : state) {
        std::array<QPainter, 3> painters;
        for (int k = 0; k < 3; ++k)
            painters[k].begin(&strips[k]);
        for (int i = 0; i < 256; ++i) {
            for (int k = 0; k < 3; ++k) {
                std::array<int, 3> column = rgb;
                column[k] = i;
                painters[k].setPen(QColor(column[0], column[1], column[2]));
                painters[k].drawLine(i, 0, i, 13);
            }
        }
        for (QPainter& painter : painters)
            painter.end();
        benchmark::DoNotOptimize(strips[0].constBits());
    }
}
BENCHMARK(BM_Baseline_QPainterLinePerColumn);

} // namespace
} // namespace velmora
