// A screen pick's start under X11 until the magnifier's first frame, beside the same start of
// Qt's own QColorDialog "Pick Screen Color" in the same run: the time from the start to the end
// of the first paint that shows the color under the pointer, and the rise of the process's peak
// resident size meanwhile (Linux resets the peak when "5" is written to /proc/self/clear_refs).
// Then one move of the pointer during each pick: Velmora reads the pixels around it from the X
// server and repaints the swatch and the magnifier, the dialog reads its pixel and repaints.
// Needs an X server: bench/screen_pick.sh runs it on Xvfb screens of 1280 x 1024 and 3840 x 2160.

#include "pick/screen_picker.h"
#include "window/main_window.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <string>

#include <malloc.h>

namespace velmora {
namespace {

qint64 statusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stoll(line.substr(field.size() + 1));
    return -1;
}

// Notes the first paint of a widget that isFrame() accepts.
class FrameWatch : public QObject
{
public:
    explicit FrameWatch(std::function<bool(QWidget*)> isFrame) : m_isFrame(std::move(isFrame))
    {
        qApp->installEventFilter(this);
    }
    ~FrameWatch() override { qApp->removeEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            m_isFrame(static_cast<QWidget*>(watched)))
            painted = true;
        return false;
    }

private:
    std::function<bool(QWidget*)> m_isFrame;
};

// Runs start(), then the event loop until the paint that isFrame() accepts is done; stop() ends
// the pick before the next run. start() says whether the pick began.
void firstFrame(benchmark::State& state, const std::function<bool()>& start,
                const std::function<bool(QWidget*)>& isFrame, const std::function<void()>& stop)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server: run bench/screen_pick.sh");
        return;
    }
    // Freed large blocks go back to the system, so that each run's peak counts its own.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    double peakRise = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const qint64 before = statusKilobytes("VmRSS");
        FrameWatch watch(isFrame);
        QElapsedTimer elapsed;
        elapsed.start();
        if (!start()) {
            state.SkipWithError("the pick did not start");
            return;
        }
        while (!watch.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(double(elapsed.nsecsElapsed()) / 1e9);
        peakRise = std::max(peakRise, double(statusKilobytes("VmHWM") - before) / 1024);
        stop();
        QTest::qWait(20); // the pick's end settles
    }
    state.counters["peak_rise_MiB"] = peakRise;
}

bool isMagnifier(QWidget* widget)
{
    return widget->windowType() == Qt::ToolTip;
}

QPushButton* pickButton(QColorDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().remove(QLatin1Char('&')) == QLatin1String("Pick Screen Color"))
            return button;
    return nullptr;
}

void BM_ScreenPickFirstFrame(benchmark::State& state)
{
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window never showed");
        return;
    }
    ScreenPicker& picker = window.screenPicker();
    firstFrame(
        state,
        [&] {
            picker.start();
            return picker.isPicking();
        },
        isMagnifier, [&] { picker.cancel(); });
}
BENCHMARK(BM_ScreenPickFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();

// As from the command line: no window, the magnifier holds the pointer.
void BM_ScreenPickWithoutWindowFirstFrame(benchmark::State& state)
{
    ScreenPicker picker;
    firstFrame(
        state,
        [&] {
            picker.start();
            return picker.isPicking();
        },
        isMagnifier, [&] { picker.cancel(); });
}
BENCHMARK(BM_ScreenPickWithoutWindowFirstFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();

void BM_Baseline_QColorDialogPickScreenColor(benchmark::State& state)
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the dialog never showed");
        return;
    }
    QPushButton* pick = pickButton(dialog);
    if (!pick) {
        state.SkipWithError("no Pick Screen Color button");
        return;
    }
    firstFrame(
        state,
        [&] {
            pick->click();
            return true;
        },
        [&](QWidget* widget) { return widget->window() == &dialog; },
        [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
}
BENCHMARK(BM_Baseline_QColorDialogPickScreenColor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->UseManualTime();

// Moves the pointer between two points, each move handled and repainted; move(point) sends
// the move.
void moves(benchmark::State& state, const std::function<void(QPoint)>& move)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server: run bench/screen_pick.sh");
        return;
    }
    const QPoint points[] = {{300, 200}, {340, 230}};
    int k = 0;
    for (auto _ : state) {
        QCursor::setPos(points[k]); // where the X server reads the pointer
        move(points[k]);
        QApplication::processEvents(); // the repaints
        k = 1 - k;
    }
}

void BM_ScreenPickMove(benchmark::State& state)
{
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window never showed");
        return;
    }
    ScreenPicker& picker = window.screenPicker();
    picker.start();
    moves(state, [&](QPoint at) { picker.previewAt(at); });
    picker.cancel();
}
BENCHMARK(BM_ScreenPickMove)->Unit(benchmark::kMicrosecond);

void BM_Baseline_QColorDialogPickMove(benchmark::State& state)
{
    QColorDialog dialog;
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    dialog.show();
    QPushButton* pick = pickButton(dialog);
    if (!QTest::qWaitForWindowExposed(&dialog) || !pick) {
        state.SkipWithError("no dialog with a Pick Screen Color button");
        return;
    }
    pick->click();
    moves(state, [&](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, dialog.mapFromGlobal(QPointF(at)), QPointF(at),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
    });
    QTest::keyClick(&dialog, Qt::Key_Escape);
}
BENCHMARK(BM_Baseline_QColorDialogPickMove)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora
