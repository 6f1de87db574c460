// A pick drag over the picture area at 1,000 moves a second, a rate gaming mice report at, beside
// the same drag over the hue and saturation field of Qt's own QColorDialog in the same run: how
// many widgets paint a second, how many frames the window draws, and the process's CPU time as
// a share of the drag's wall time. The moves come from a precise 1 ms timer in the event loop, so
// the loop sleeps between them as it would between the pointer's reports.

#include "widgets/draw_surface.h"
#include "window/main_window.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

namespace velmora {
namespace {

constexpr int kMoves = 500; // half a second at 1 kHz

// Counts widget paints, and the frames the window draws.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;
    int frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        else if (event->type() == QEvent::UpdateRequest && watched == m_window)
            ++frames;
        return false;
    }

private:
    QWidget* m_window;
};

QImage busyPicture()
{
    QImage picture(300, 255, QImage::Format_RGB32);
    for (int y = 0; y < 255; ++y)
        for (int x = 0; x < 300; ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * x + y) % 256, (y * 11) % 256));
    return picture;
}

double processSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Presses in the field, moves back and forth across it once a millisecond, releases.
void drag(benchmark::State& state, QWidget* field)
{
    const QRect inside = field->rect().adjusted(4, 4, -4, -4);
    double paints = 0, frames = 0, cpu = 0, wall = 0;
    for (auto _ : state) {
        QTest::mousePress(field, Qt::LeftButton, {}, inside.topLeft());
        QApplication::processEvents();
        PaintCounter counter(field->window());
        QEventLoop loop;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        int moves = 0;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            const int x = inside.left() + (moves * 7) % inside.width();
            const int y = inside.top() + (moves * 3) % inside.height();
            QTest::mouseMove(field, QPoint(x, y));
            if (++moves == kMoves)
                loop.quit();
        });
        QElapsedTimer elapsed;
        elapsed.start();
        const double cpuBefore = processSeconds();
        tick.start(1);
        loop.exec();
        QTest::mouseRelease(field, Qt::LeftButton, {}, inside.center());
        QApplication::processEvents();
        cpu += processSeconds() - cpuBefore;
        wall += double(elapsed.nsecsElapsed()) / 1e9;
        paints += counter.paints;
        frames += counter.frames;
    }
    state.counters["moves_per_s"] = kMoves * double(state.iterations()) / wall;
    state.counters["paints_per_s"] = paints / wall;
    state.counters["frames_per_s"] = frames / wall;
    state.counters["cpu_pct"] = 100 * cpu / wall;
}

void BM_PickDrag1kHz(benchmark::State& state)
{
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window never showed");
        return;
    }
    window.controls().pictureArea->surface().setPicture(busyPicture());
    drag(state, window.controls().pictureArea);
}
BENCHMARK(BM_PickDrag1kHz)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();

void BM_Baseline_QColorDialogFieldDrag1kHz(benchmark::State& state)
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the dialog never showed");
        return;
    }
    QWidget* field = nullptr;
    for (QWidget* child : dialog.findChildren<QWidget*>())
        if (qstrcmp(child->metaObject()->className(), "QColorPicker") == 0)
            field = child;
    if (!field) {
        state.SkipWithError("no hue and saturation field in this Qt");
        return;
    }
    drag(state, field);
}
BENCHMARK(BM_Baseline_QColorDialogFieldDrag1kHz)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4)
    ->UseRealTime();

} // namespace
} // namespace velmora
