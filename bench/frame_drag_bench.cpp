// Drags at 2,000 moves a second, the rate fast gaming mice report at: the red slider with the
// details panel closed and open, and the picture area with the loupe off and on, beside the same
// drag over the hue and saturation field of Qt's own QColorDialog in the same run. Reported: the
// UI thread's CPU time as a share of the drag's wall time, the moves it took a second, the repaint
// passes (window updates that painted something) and the widget paints a second.
//
// A thread of its own sleeps until each move is due and hands it to the UI thread's event loop,
// which sends it through the window system as a pointer's report would come; the loop sleeps in
// between. A loop that falls behind takes fewer moves a second than were sent. The loupe shows
// only where the screen has room beside the window: run on a large screen, such as
// QT_QPA_PLATFORM=offscreen:configfile=tests/data/screen_3840x2160.json.

#include "widgets/loupe.h"
#include "window/controls.h"
#include "window/details_panel.h"
#include "window/main_window.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <thread>

namespace velmora {
namespace {

constexpr int kMoves = 1000;               // half a second at 2 kHz
constexpr long kMoveInterval = 500 * 1000; // ns

// Counts widget paints and the repaint passes of every window: an update request that is
// followed by paints. A request held back for a later frame paints nothing and is no pass.
class PaintCounter : public QObject
{
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;
    int passes = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            m_requested = true;
        } else if (event->type() == QEvent::Paint) {
            ++paints;
            if (m_requested)
                ++passes;
            m_requested = false;
        }
        return false;
    }

private:
    bool m_requested = false;
};

double threadSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Presses at along(0), moves to along(1), along(2) ... at 2 kHz, releases at the last place;
// `prepare` runs before each press.
void drag(benchmark::State& state, QWidget* target, const std::function<QPoint(int)>& along,
          const std::function<void()>& prepare)
{
    double paints = 0, passes = 0, cpu = 0, wall = 0;
    for (auto _ : state) {
        prepare();
        QTest::mousePress(target, Qt::LeftButton, {}, along(0));
        QTest::qWait(50); // the press's own frame
        PaintCounter counter;
        QEventLoop loop;
        int moved = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        const double cpuBefore = threadSeconds();
        std::thread mover([&] {
            timespec due = {};
            clock_gettime(CLOCK_MONOTONIC, &due);
            for (int i = 1; i <= kMoves; ++i) {
                due.tv_nsec += kMoveInterval;
                if (due.tv_nsec >= 1000 * 1000 * 1000) {
                    due.tv_nsec -= 1000 * 1000 * 1000;
                    ++due.tv_sec;
                }
                clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
                QMetaObject::invokeMethod(
                    &loop,
                    [&, i] {
                        QTest::mouseMove(target, along(i));
                        if (++moved == kMoves)
                            loop.quit();
                    },
                    Qt::QueuedConnection);
            }
        });
        loop.exec();
        cpu += threadSeconds() - cpuBefore;
        wall += double(elapsed.nsecsElapsed()) / 1e9;
        paints += counter.paints;
        passes += counter.passes;
        mover.join();
        QTest::mouseRelease(target, Qt::LeftButton, {}, along(kMoves));
        QTest::qWait(50);
    }
    state.counters["cpu_pct"] = 100 * cpu / wall;
    state.counters["moves_per_s"] = kMoves * double(state.iterations()) / wall;
    state.counters["passes_per_s"] = passes / wall;
    state.counters["paints_per_s"] = paints / wall;
}

// Back and forth across a span of `width` pixels, one pixel a move.
int triangle(int i, int width)
{
    const int period = 2 * (width - 1);
    const int at = i % period;
    return at < width ? at : period - at;
}

struct ShownWindow
{
    ShownWindow(bool detailsOpen, bool loupeOn)
    {
        window.controls().loupeAction->setChecked(loupeOn);
        window.show();
        window.controls().detailsAction->setChecked(detailsOpen);
        if (!QTest::qWaitForWindowExposed(&window) ||
            (detailsOpen && !QTest::qWaitForWindowExposed(&window.detailsPanel())))
            qFatal("a window was never exposed");
    }
    MainWindow window;
};

void sliderDrag(benchmark::State& state, bool detailsOpen)
{
    ShownWindow shown(detailsOpen, false);
    QSlider* slider = shown.window.controls().redSlider;
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = 0;
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, slider);
    const int span = slider->width() - handle.width();
    // From the handle at 0, so that the press takes the handle.
    drag(
        state, slider,
        [&](int i) { return QPoint(handle.center().x() + triangle(i, span), handle.center().y()); },
        [&] { slider->setValue(0); });
}

void BM_SliderDrag2kHz_DetailsClosed(benchmark::State& state)
{
    sliderDrag(state, false);
}
void BM_SliderDrag2kHz_DetailsOpen(benchmark::State& state)
{
    sliderDrag(state, true);
}

void pictureDrag(benchmark::State& state, bool loupeOn, bool detailsOpen = false)
{
    ShownWindow shown(detailsOpen, loupeOn);
    QWidget* area = shown.window.controls().pictureArea;
    const QRect inside = area->rect().adjusted(4, 4, -4, -4);
    if (loupeOn) {
        QTest::mouseMove(area, inside.center());
        const auto* loupe = shown.window.findChild<Loupe*>();
        if (!loupe || !loupe->isVisible()) {
            state.SkipWithError("no room for the loupe beside the window: run on a larger screen");
            return;
        }
    }
    drag(
        state, area,
        [&](int i) {
            return QPoint(inside.left() + triangle(i, inside.width()),
                          inside.top() + triangle(i / 3, inside.height()));
        },
        [] {});
}

void BM_PictureDrag2kHz_LoupeOff(benchmark::State& state)
{
    pictureDrag(state, false);
}
void BM_PictureDrag2kHz_LoupeOn(benchmark::State& state)
{
    pictureDrag(state, true);
}
void BM_PictureDrag2kHz_LoupeOnDetailsOpen(benchmark::State& state)
{
    pictureDrag(state, true, true);
}

void BM_Baseline_QColorDialogFieldDrag2kHz(benchmark::State& state)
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
    const QRect inside = field->rect().adjusted(4, 4, -4, -4);
    drag(
        state, field,
        [&](int i) {
            return QPoint(inside.left() + triangle(i, inside.width()),
                          inside.top() + triangle(i / 3, inside.height()));
        },
        [] {});
}

BENCHMARK(BM_Baseline_QColorDialogFieldDrag2kHz)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SliderDrag2kHz_DetailsClosed)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SliderDrag2kHz_DetailsOpen)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PictureDrag2kHz_LoupeOff)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PictureDrag2kHz_LoupeOn)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PictureDrag2kHz_LoupeOnDetailsOpen)->Iterations(3)->UseRealTime();

} // namespace
} // namespace velmora
